// SPDX-License-Identifier: MIT
#include "thesaurus/mythes/HeadwordTable.h"

HeadwordTable::HeadwordTable()
    : m_set(0, KeyHash{this}, KeyEqual{this}) {}

void HeadwordTable::add(std::string_view headword, quint64 offset, qint64 indexLine) {
    m_set.lazy_emplace(headword, [&](const auto& construct) {
        const quint32 entry = quint32(m_entries.size());
        m_entries.push_back({quint32(m_keys.size()), quint32(headword.size()), offset, indexLine});
        m_keys.append(headword);
        construct(entry);
    });
}

std::optional<EntryLocation> HeadwordTable::find(std::string_view headword) const {
    const auto found = m_set.find(headword);
    if (found == m_set.end())
        return std::nullopt;
    const Entry& held = m_entries[*found];
    return EntryLocation{held.offset, held.indexLine};
}
