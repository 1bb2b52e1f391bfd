// SPDX-License-Identifier: MIT
#include "thesaurus/mythes/TermIds.h"

#include <QRandomGenerator>
#include <QString>

#include <cstring>

namespace {

// 64 by 64 to 128-bit multiply, folded: the mixing step of the hash.
inline quint64 mix(quint64 a, quint64 b) {
    __extension__ using Wide = unsigned __int128;
    const Wide product = Wide(a) * b;
    return quint64(product) ^ quint64(product >> 64);
}

constexpr quint64 k1 = 0xa0761d6478bd642full;
constexpr quint64 k2 = 0xe7037ed1a0b428dbull;

// Whether size bytes at a and b are alike; short runs without a call.
inline bool sameBytes(const char* a, const char* b, std::size_t size) {
    if (size >= 8 && size <= 16) { // two words that may overlap
        quint64 a0, a1, b0, b1;
        std::memcpy(&a0, a, 8);
        std::memcpy(&b0, b, 8);
        std::memcpy(&a1, a + size - 8, 8);
        std::memcpy(&b1, b + size - 8, 8);
        return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    }
    if (size < 8) {
        for (std::size_t i = 0; i < size; ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }
    return std::memcmp(a, b, size) == 0;
}

bool isAscii(std::string_view bytes) {
    unsigned char any = 0;
    for (char c : bytes)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

} // namespace

TermIds::TermIds(WordTable& table, bool utf8, std::size_t expectedTerms)
    : m_table(table)
    , m_utf8(utf8)
    , m_seed(QRandomGenerator::system()->generate64() | 1)
    // The bytes start with a word of nothing, so that no term starts at 0.
    , m_bytes(sizeof(quint32), '\0') {
    std::size_t slotCount = 1024;
    while (slotCount < expectedTerms * 2)
        slotCount *= 2;
    m_slots = ZeroedArray<Slot>(slotCount);
}

// Every step mixes in the secret seed. Terms are short: one of up to 16
// bytes is two loads and one step.
quint64 TermIds::hashOf(std::string_view bytes) const {
    const char* p = bytes.data();
    std::size_t size = bytes.size();
    quint64 h = m_seed ^ quint64(size);
    while (size > 16) {
        quint64 a;
        quint64 b;
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + 8, 8);
        h = mix(a ^ k1 ^ h, b ^ k2 ^ m_seed);
        p += 16;
        size -= 16;
    }
    quint64 a = 0;
    quint64 b = 0;
    if (size >= 8) { // two words that may overlap
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + size - 8, 8);
    } else if (size >= 4) {
        quint32 lo;
        quint32 hi;
        std::memcpy(&lo, p, 4);
        std::memcpy(&hi, p + size - 4, 4);
        a = lo;
        b = hi;
    } else if (size > 0) {
        a = quint64(static_cast<unsigned char>(p[0])) << 16 |
            quint64(static_cast<unsigned char>(p[size / 2])) << 8 |
            quint64(static_cast<unsigned char>(p[size - 1]));
    }
    return mix(mix(a ^ k1 ^ h, b ^ k2 ^ m_seed), quint64(bytes.size()) ^ k1 ^ m_seed);
}

TermIds::Term TermIds::idOf(std::string_view bytes, quint64 hash) {
    const quint32 tag = quint32(hash >> 32);
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = std::size_t(hash) & mask;
    for (;; slot = (slot + 1) & mask) {
        const Slot& held = m_slots[slot];
        if (held.start == 0)
            break;
        if (held.tag != tag)
            continue;
        const char* at = m_bytes.data() + held.start;
        quint32 size;
        std::memcpy(&size, at, sizeof size);
        if (size == bytes.size() && sameBytes(at + sizeof size, bytes.data(), bytes.size()))
            return held.term;
    }
    const Term term = decode(bytes);
    const quint32 size = quint32(bytes.size());
    m_slots[slot] = {tag, quint32(m_bytes.size()), term};
    m_bytes.append(reinterpret_cast<const char*>(&size), sizeof size);
    m_bytes.append(bytes);
    if (++m_count * 2 > m_slots.size())
        grow();
    return term;
}

TermIds::Term TermIds::decode(std::string_view bytes) {
    QStringView text;
    QString decoded;
    if (!m_utf8 || isAscii(bytes)) {
        m_wide.resize(bytes.size());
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
    ZeroedArray<Slot> grown(m_slots.size() * 2);
    const std::size_t mask = grown.size() - 1;
    for (const Slot& held : m_slots) {
        if (held.start == 0)
            continue;
        quint32 size;
        std::memcpy(&size, m_bytes.data() + held.start, sizeof size);
        const quint64 hash =
            hashOf(std::string_view(m_bytes).substr(held.start + sizeof size, size));
        std::size_t slot = std::size_t(hash) & mask;
        while (grown[slot].start != 0)
            slot = (slot + 1) & mask;
        grown[slot] = held;
    }
    m_slots = std::move(grown);
}
