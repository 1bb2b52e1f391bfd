// SPDX-License-Identifier: MIT
#include "text/MappedWords.h"

#include <algorithm>

#define XXH_INLINE_ALL
#include <xxhash.h>

// Looks words up in spans that the caller must keep alive. The count is limited by both tables, so
// offsets[id + 1] exists for each valid id: 3 offsets and 5 folded ids give 2 words. find() hashes
// a text to a slot, then walks the index and compares texts through utf8().
MappedWords::MappedWords(const Data& data)
    : m_data(data)
    , m_count(quint32(std::min<std::size_t>(data.folded.size(),
                                            data.offsets.empty() ? 0 : data.offsets.size() - 1))) {}

std::string_view MappedWords::utf8(Id id) const {
    const quint32 begin = m_data.offsets[id];
    const quint32 end = m_data.offsets[id + 1];
    if (begin > end || end > m_data.bytes.size())
        return {};
    return {m_data.bytes.data() + begin, end - begin};
}

quint64 MappedWords::hash(std::string_view utf8, quint64 seed) {
    return XXH3_64bits_withSeed(utf8.data(), utf8.size(), seed);
}

std::optional<MappedWords::Id> MappedWords::find(std::string_view text) const {
    if (!indexUsable())
        return std::nullopt;
    const std::size_t slotCount = m_data.index.size();
    std::size_t at = firstSlot(text);
    // Both bounds end the search even when a damaged index has no empty slot.
    for (quint32 probe = 0; probe < m_data.maxProbes && probe < slotCount; ++probe) {
        const quint32 held = m_data.index[at];
        if (held == 0)
            return std::nullopt;
        if (held - 1 < m_count && utf8(held - 1) == text)
            return held - 1;
        // Wraps at the end: with 8 slots, 7 is followed by 0.
        at = (at + 1) & (slotCount - 1);
    }
    return std::nullopt;
}

void MappedWords::prefetchSlot(std::string_view utf8) const {
    if (indexUsable())
        __builtin_prefetch(&m_data.index[firstSlot(utf8)]);
}

// Reads one slot without comparing texts, so a collision yields another word's id.
std::optional<MappedWords::Id> MappedWords::slotHolder(std::string_view utf8) const {
    if (!indexUsable())
        return std::nullopt;
    const quint32 held = m_data.index[firstSlot(utf8)];
    if (held == 0 || held - 1 >= m_count)
        return std::nullopt;
    return held - 1;
}
