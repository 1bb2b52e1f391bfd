// SPDX-License-Identifier: MIT
#include "thesaurus/compiled/CompiledSections.h"

#include "thesaurus/compiled/CompiledCheck.h"

#include <cstring>

using namespace CompiledFormat;

namespace {

// Zeros for the gaps between sections. Rounding up to a multiple of 8 leaves at most 7 bytes, so
// these 8 cover the largest gap.
constexpr std::array<char, 8> padding{};

} // namespace

void CompiledSections::putU32(Section section, quint32 value) {
    const char* bytes = reinterpret_cast<const char*>(&value);
    m_bytes[section].insert(m_bytes[section].end(), bytes, bytes + 4);
}

void CompiledSections::putBytes(Section section, const QByteArray& text) {
    m_bytes[section].insert(m_bytes[section].end(), text.begin(), text.end());
}

// Drops the bytes put in before, so that a section has one kind of content: size() adds both
// kinds, while pieces() writes the values alone when there are any.
void CompiledSections::take(Section section, std::vector<quint32>&& values) {
    m_bytes[section].clear();
    m_values[section] = std::move(values);
}

std::size_t CompiledSections::size(Section section) const {
    return m_bytes[section].size() + 4 * m_values[section].size();
}

void CompiledSections::finish(const CompiledHeader& header) {
    m_header = header;
    quint64 offset = sizeof(CompiledHeader);
    for (std::size_t s = 0; s < SectionCount; ++s) {
        // Rounds up to the next multiple of 8: 13 gives 20 / 8 * 8 = 16, and 16 stays 16.
        offset = (offset + 7) / 8 * 8;
        m_header.sections[s] = {offset, size(Section(s))};
        offset += m_header.sections[s].size;
    }
    // pieces() reads the places set above, so it comes after them. The body's checksum skips the
    // first piece, the header, and is set before the header's own, which covers it.
    const std::vector<std::span<const char>> file = pieces();
    m_header.bodyDigest = CompiledCheck::bodyDigest(std::span(file).subspan(1));
    m_header.headerDigest = CompiledCheck::headerDigest(m_header);
}

// The pieces point into this object, so they hold only while it lives and its sections stay as
// they are.
std::vector<std::span<const char>> CompiledSections::pieces() const {
    std::vector<std::span<const char>> pieces;
    pieces.emplace_back(reinterpret_cast<const char*>(&m_header), sizeof m_header);
    quint64 at = sizeof m_header;
    for (std::size_t s = 0; s < SectionCount; ++s) {
        // The gap is a piece of its own, so the padding is both written and part of the body's
        // checksum.
        if (const quint64 gap = m_header.sections[s].offset - at; gap > 0)
            pieces.emplace_back(padding.data(), std::size_t(gap));
        if (!m_values[s].empty())
            pieces.emplace_back(reinterpret_cast<const char*>(m_values[s].data()),
                                4 * m_values[s].size());
        else if (!m_bytes[s].empty())
            pieces.emplace_back(m_bytes[s].data(), m_bytes[s].size());
        at = m_header.sections[s].offset + m_header.sections[s].size;
    }
    return pieces;
}
