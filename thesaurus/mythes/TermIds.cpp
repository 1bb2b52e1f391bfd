// SPDX-License-Identifier: MIT
#include "thesaurus/mythes/TermIds.h"

#include "thesaurus/mythes/FileEncoding.h"

#include <QString>

#include <cstring>

// Maps a term's file bytes to its word-table id, decoding them only when they are new. idOf()
// looks the bytes up by a hash already worked out; on a miss, decode() makes the id and the bytes
// are appended to m_bytes, where the map's keys point. The map's hash and equality reach m_bytes
// through a pointer to this object, so it has to stay where it was built.
TermIds::TermIds(WordTable& table, const FileEncoding& encoding, std::size_t expectedTerms)
    : m_table(table)
    , m_encoding(encoding)
    , m_terms(0, TermHash{this}, TermEqual{this}) {
    reserve(expectedTerms);
}

void TermIds::reserve(std::size_t terms) {
    m_terms.reserve(terms);
}

TermIds::Id TermIds::idOf(const Hashed& term) {
    const std::string_view bytes = term.bytes;
    // The lambda runs only for a new term. The bytes must be in m_bytes by the end of it, since
    // later hashes and comparisons of this slot read them from start. A result of none is stored
    // too, so such bytes aren't decoded twice.
    const auto held = m_terms.lazy_emplace(term, [&](const auto& construct) {
        const Id id = decode(bytes);
        const Start start = Start(m_bytes.size());
        // 254 bytes take one size byte; 255 take the longSize mark and a four-byte size, 260 bytes
        // in all.
        if (bytes.size() < longSize) {
            m_bytes.push_back(char(bytes.size()));
        } else {
            const quint32 size = quint32(bytes.size());
            const char* const sizeBytes = reinterpret_cast<const char*>(&size);
            m_bytes.push_back(char(longSize));
            m_bytes.insert(m_bytes.end(), sizeBytes, sizeBytes + sizeof size);
        }
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        construct(start, id);
    });
    return held->second;
}

TermIds::Id TermIds::decode(std::string_view bytes) {
    const TextCodec& codec = m_encoding.codec();
    QStringView text;
    // Declared outside the branches because text may view it until intern() is called.
    QString decoded;
    if (FileEncoding::isAscii(bytes)) { // read alike in every encoding
        m_wide.resize(bytes.size());
        for (std::size_t i = 0; i < bytes.size(); ++i)
            m_wide[i] = char16_t(bytes[i]);
        text = QStringView(m_wide.data(), qsizetype(m_wide.size()));
    } else if (codec.isSingleByte()) {
        m_wide.resize(bytes.size());
        for (std::size_t i = 0; i < bytes.size(); ++i)
            m_wide[i] = codec.charOf(static_cast<unsigned char>(bytes[i]));
        text = QStringView(m_wide.data(), qsizetype(m_wide.size()));
    } else {
        decoded = codec.decode(bytes);
        text = decoded;
        // UTF-8 decoding drops a leading byte-order mark: one alone leaves
        // nothing, which is no word.
        if (text == u"\uFEFF")
            return none;
    }
    // Spaces of every kind go from the ends ("minet" and a no-break space).
    text = text.trimmed();
    if (text.isEmpty())
        return none;
    return m_table.intern(text);
}
