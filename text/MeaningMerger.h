// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordTable.h"

#include <span>
#include <vector>

/**
 * Merges a word's meanings into the list of its synonyms: every word once,
 * ignoring case, in the form first met. Words are compared by the ids of
 * their case-folded forms, so no text is compared or made.
 */
class MeaningMerger {
public:
    using Id = WordTable::Id;

    /** The words of ids (of table), merged, replacing what merged held. */
    void merge(const WordTable& table, std::span<const Id> ids, std::vector<Id>& merged);

private:
    // A stamp per folded id, set when met while merging one list: the
    // next list takes a new stamp instead of clearing.
    std::vector<quint32> m_seen;
    quint32 m_stamp = 0;
};
