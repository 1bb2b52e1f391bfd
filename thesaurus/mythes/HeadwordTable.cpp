// SPDX-License-Identifier: MIT
#include "thesaurus/mythes/HeadwordTable.h"

#include <algorithm>
#include <cstring>

namespace {
// Short keys share a chunk of this size; a longer key gets a chunk of exactly its own length.
constexpr std::size_t chunkSize = 64 * 1024;
} // namespace

// The set's hash and equality keep this table's address and read its entries through it, so the
// table must stay where it was built.
HeadwordTable::HeadwordTable()
    : m_set(0, KeyHash{this}, KeyEqual{this}) {}

std::string_view HeadwordTable::keep(std::string_view bytes) {
    // What is left of the old chunk is given up: with 10 bytes free, a 12-byte key starts a new
    // chunk.
    if (bytes.size() > m_freeSize) {
        const std::size_t size = std::max(chunkSize, bytes.size());
        m_chunks.push_back(std::make_unique_for_overwrite<char[]>(size));
        m_free = m_chunks.back().get();
        m_freeSize = size;
    }
    // Before the first chunk m_free is null, which memcpy may not be given even for no bytes.
    if (!bytes.empty())
        std::memcpy(m_free, bytes.data(), bytes.size());
    const std::string_view kept(m_free, bytes.size());
    m_free += bytes.size();
    m_freeSize -= bytes.size();
    return kept;
}

void HeadwordTable::add(std::string_view folded, std::string_view headword, quint64 offset,
                        qint64 indexLine) {
    const quint32 entry = quint32(m_entries.size());
    // The callback runs only for a folded form not yet held. The entry goes in before its number,
    // since the set reads keys through m_entries.
    const auto first = m_set.lazy_emplace(folded, [&](const auto& construct) {
        const std::string_view keptFolded = keep(folded);
        m_entries.push_back(
            {keptFolded, headword == folded ? keptFolded : keep(headword), offset, indexLine});
        m_lastSame.push_back(entry);
        construct(entry);
    });
    // Earlier entries have smaller numbers, so equality means the callback has just added this
    // one.
    if (*first == entry)
        return;
    const Entry& firstEntry = m_entries[*first];
    // The new entry is built before push_back can move the others; firstEntry must not be used
    // after it.
    m_entries.push_back({firstEntry.folded,
                         headword == firstEntry.folded ? firstEntry.folded : keep(headword), offset,
                         indexLine});
    m_lastSame.push_back(entry);
    // With entries 0 and 3 of one form, adding 5 links 3 to 5 and makes 5 the last of 0, so find()
    // yields them in the order added.
    m_entries[m_lastSame[*first]].nextSame = entry;
    m_lastSame[*first] = entry;
}

void HeadwordTable::find(std::string_view folded, std::vector<EntryLocation>& found) const {
    const auto first = m_set.find(folded);
    if (first == m_set.end())
        return;
    for (quint32 at = *first; at != noEntry; at = m_entries[at].nextSame) {
        const Entry& held = m_entries[at];
        found.push_back({held.offset, held.indexLine, 0, 0, held.headword});
    }
}
