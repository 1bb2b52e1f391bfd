// SPDX-License-Identifier: MIT
#include "text/MeaningMerger.h"

#include <algorithm>

void MeaningMerger::merge(const WordTable& table, std::span<const Id> ids,
                          std::vector<Id>& merged) {
    const std::size_t words = std::size_t(table.size());
    if (m_seen.size() < words)
        m_seen.resize(words + words / 2, 0);
    if (++m_stamp == 0) {
        std::fill(m_seen.begin(), m_seen.end(), 0);
        m_stamp = 1;
    }
    merged.clear();
    for (const Id id : ids) {
        quint32& seen = m_seen[table.foldedId(id)];
        if (seen != m_stamp) {
            seen = m_stamp;
            merged.push_back(id);
        }
    }
}
