// SPDX-License-Identifier: MIT
#include "text/MeaningMerger.h"

#include <algorithm>

void MeaningMerger::merge(const WordTable& table, std::span<const Id> ids,
                          std::vector<Id>& merged) {
    const std::size_t words = std::size_t(table.size());
    if (m_seen.size() * bitsPerWord < words)
        m_seen.resize((words + words / 2) / bitsPerWord + 1, 0);
    merged.clear();
    for (const Id id : ids) {
        const Id folded = table.foldedId(id);
        quint64& bits = m_seen[folded / bitsPerWord];
        const quint64 bit = quint64(1) << (folded % bitsPerWord);
        if ((bits & bit) == 0) {
            bits |= bit;
            merged.push_back(id);
        }
    }
    // Every bit set is a word merged: cleared through them, the bits are
    // ready for the next list.
    for (const Id id : merged) {
        const Id folded = table.foldedId(id);
        m_seen[folded / bitsPerWord] &= ~(quint64(1) << (folded % bitsPerWord));
    }
}
