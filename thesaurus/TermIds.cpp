/*
 * Maps the raw bytes of a term to its word-table ids through an open-addressed hash table with
 * linear probing. idOf hashes the bytes and walks m_slots until it meets the same term or a free
 * slot; at a free slot, decode makes the ids and the term is remembered. A slot refers to its
 * entry by number and an entry to its bytes by offset, so both stay valid when the vectors and the
 * string reallocate. grow rebuilds only the slots.
 */
#include "thesaurus/TermIds.h"

#include <QRandomGenerator>
#include <QString>

#include <cstring>

namespace {

// 64 by 64 to 128-bit multiply, folded: the mixing step of the hash.
inline quint64 mix(quint64 a, quint64 b) {
    __extension__ using Wide = unsigned __int128;
    // Both halves of the product count: for a = 2^63 and b = 6 the low half is 0 and the high half
    // 3, so the result is 3.
    const Wide product = Wide(a) * b;
    return quint64(product) ^ quint64(product >> 64);
}

constexpr quint64 k1 = 0xa0761d6478bd642full;
constexpr quint64 k2 = 0xe7037ed1a0b428dbull;
constexpr quint64 idMask = 0xffffffffull;

bool isAscii(std::string_view bytes) {
    unsigned char any = 0;
    for (char c : bytes)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

} // namespace

TermIds::TermIds(WordTable& table, bool utf8)
    : m_table(table)
    , m_utf8(utf8)
    , m_seed(QRandomGenerator::system()->generate64() | 1)
    , m_slots(1024, 0) {}

// Every step mixes in the secret seed; terms are short, so most take one or two steps.
quint64 TermIds::hashOf(std::string_view bytes) const {
    const char* p = bytes.data();
    std::size_t size = bytes.size();
    // The size goes in first because the tail is padded with zeros: without it, "a" and "a"
    // followed by a zero byte would hash alike.
    quint64 h = mix(m_seed ^ quint64(size) ^ k1, m_seed ^ k2);
    for (; size >= 8; size -= 8, p += 8) {
        quint64 chunk;
        std::memcpy(&chunk, p, 8);
        h = mix(h ^ chunk ^ k1, m_seed ^ k2);
    }
    quint64 tail = 0;
    if (size > 0)
        std::memcpy(&tail, p, size);
    return mix(h ^ tail ^ k2, m_seed ^ k1);
}

TermIds::Term TermIds::idOf(std::string_view bytes) {
    const quint64 hash = hashOf(bytes);
    const quint64 tag = hash & ~idMask;
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = std::size_t(hash) & mask;
    for (;; slot = (slot + 1) & mask) {
        const quint64 taken = m_slots[slot];
        if (taken == 0)
            break;
        // The upper half of the hash is compared before the entry is touched; equal halves can
        // still belong to different terms, so the bytes decide.
        if ((taken & ~idMask) != tag)
            continue;
        const Entry& held = m_entries[std::size_t(taken & idMask) - 1];
        if (held.size == bytes.size() &&
            std::memcmp(m_bytes.data() + held.start, bytes.data(), bytes.size()) == 0)
            return held.term;
    }
    const Term term = decode(bytes);
    m_slots[slot] = tag | quint64(m_entries.size() + 1);
    m_entries.push_back({quint32(m_bytes.size()), quint32(bytes.size()), term});
    m_bytes.append(bytes);
    // At most half the slots stay taken, so a probe always reaches a free one and ends. With 1024
    // slots, the 513th term doubles them, which keeps the size a power of two, as the mask
    // requires.
    if (m_entries.size() * 2 > m_slots.size())
        grow();
    return term;
}

TermIds::Term TermIds::decode(std::string_view bytes) {
    QStringView text;
    QString decoded;
    if (!m_utf8 || isAscii(bytes)) {
        m_wide.resize(bytes.size());
        // ISO 8859-1 bytes are their own code points, as ASCII is in UTF-8, so widening suffices.
        // The unsigned cast keeps 0xE9 at U+00E9 where a signed char would extend to 0xFFE9.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            m_wide[i] = char16_t(static_cast<unsigned char>(bytes[i]));
        text = QStringView(m_wide.data(), qsizetype(m_wide.size()));
    } else {
        decoded = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
        text = decoded;
        // UTF-8 decoding drops a leading byte-order mark: one alone leaves
        // nothing, which is no word.
        if (text.isEmpty() || text == u"\uFEFF")
            return {none, none};
    }
    const Id id = m_table.intern(text);
    return {id, m_table.foldedId(id)};
}

void TermIds::grow() {
    std::vector<quint64> grown(m_slots.size() * 2, 0);
    const std::size_t mask = grown.size() - 1;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries[i];
        const quint64 hash = hashOf(std::string_view(m_bytes).substr(entry.start, entry.size));
        std::size_t slot = std::size_t(hash) & mask;
        while (grown[slot] != 0)
            slot = (slot + 1) & mask;
        grown[slot] = (hash & ~idMask) | quint64(i + 1);
    }
    m_slots = std::move(grown);
}
