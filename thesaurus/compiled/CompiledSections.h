// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/compiled/CompiledFormat.h"

#include <QByteArray>

#include <span>
#include <vector>

/**
 * A compiled file as it is built: its header and the bytes of each section,
 * handed out as pieces to write one after the other, never put together in
 * memory. A section is either bytes put in, or u32s built elsewhere and taken
 * whole: the largest are, and a copy of them would cost the compile time and
 * memory.
 */
class CompiledSections {
public:
    void putU32(CompiledFormat::Section section, quint32 value);
    void putBytes(CompiledFormat::Section section, const QByteArray& text);
    /** The section's bytes, to append to. */
    std::vector<char>& bytes(CompiledFormat::Section section) { return m_bytes[section]; }
    /** Takes values as the section's content, which is then no longer appended to. */
    void take(CompiledFormat::Section section, std::vector<quint32>&& values);
    /** The section's size in bytes so far. */
    std::size_t size(CompiledFormat::Section section) const;

    /**
     * Places the sections after header, each on an 8-byte boundary, and keeps
     * header with the checksums of the body and of itself.
     */
    void finish(const CompiledFormat::CompiledHeader& header);
    /** After finish(): the file's bytes in order, the header first. */
    std::vector<std::span<const char>> pieces() const;

private:
    std::array<std::vector<char>, CompiledFormat::SectionCount> m_bytes;
    std::array<std::vector<quint32>, CompiledFormat::SectionCount> m_values;
    CompiledFormat::CompiledHeader m_header;
};
