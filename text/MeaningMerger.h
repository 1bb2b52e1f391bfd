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
    // which stay in the processor's cache where a stamp per word (750 KB)
    // would not. Against a stamp per word, compiling English took 0.943 and
    // 1.019 of the CPU time (quartiles 0.822 to 1.078 and 0.906 to 1.161, 300
    // and 150 pairs of `script/bench --compile --before` such a build): no
    // gain to tell.
    static constexpr std::size_t bitsPerWord = 64;
    std::vector<quint64> m_seen;
};
