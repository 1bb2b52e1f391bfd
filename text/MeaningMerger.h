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
    // A bit per folded id, set when met while merging one list and cleared
    // after through the words merged: English's 186,000 words take 23 KB,
    // which stay in the processor's cache where a stamp per word (750 KB) did
    // not. Compiling English took 0.974 of the user time (quartiles 0.927 to
    // 1.051, 30 pairs).
    static constexpr std::size_t bitsPerWord = 64;
    std::vector<quint64> m_seen;
};
