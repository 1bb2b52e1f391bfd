// SPDX-License-Identifier: MIT
#include "text/WordTable.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t chunkSize = 32 * 1024; // characters
constexpr quint64 idMask = 0xffffffffull;

// word's case-folded form; a null string when word is its own folded form.
// Most words are ASCII, which skips the Unicode tables.
QString foldedForm(QStringView word) {
    bool hasUpper = false;
    for (QChar c : word) {
        const char16_t u = c.unicode();
        if (u >= 0x80) {
            QString folded = word.toString().toCaseFolded();
            return folded == word ? QString() : folded;
        }
        hasUpper |= u >= u'A' && u <= u'Z';
    }
    if (!hasUpper)
        return QString();
    QString folded(word.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t u = word[i].unicode();
        folded[i] = QChar(char16_t(u >= u'A' && u <= u'Z' ? u + (u'a' - u'A') : u));
    }
    return folded;
}

// Whether word is ASCII without capitals, and so its own folded form: most
// words are, and need no string made to know it.
bool isLowerAscii(QStringView word) {
    for (QChar c : word) {
        const char16_t u = c.unicode();
        if (u >= 0x80 || (u >= u'A' && u <= u'Z'))
            return false;
    }
    return true;
}

// 64 by 64 to 128-bit multiply, folded: the mixing step of the hash.
inline quint64 mix(quint64 a, quint64 b) {
    __extension__ using Wide = unsigned __int128;
    const Wide product = Wide(a) * b;
    return quint64(product) ^ quint64(product >> 64);
}

} // namespace

WordTable::WordTable(std::size_t expectedWords)
    : m_seed(size_t(QRandomGenerator::system()->generate64()) | 1) {
    std::size_t slotCount = 1024;
    while (slotCount < expectedWords * 2)
        slotCount *= 2;
    m_slots = ZeroedArray<quint64>(slotCount);
    // Reserved, not touched: the pages come as the words do, and no word is copied by growing.
    m_words.reserve(expectedWords);
    m_folded.reserve(expectedWords);
}

// Every step mixes in the secret seed, so which words collide cannot be
// known from outside the process; a file cannot aim words at one slot.
size_t WordTable::hashOf(QStringView word) const {
    constexpr quint64 k1 = 0xa0761d6478bd642full;
    constexpr quint64 k2 = 0xe7037ed1a0b428dbull;
    const char* bytes = reinterpret_cast<const char*>(word.utf16());
    std::size_t size = std::size_t(word.size()) * sizeof(char16_t);
    quint64 h = m_seed ^ mix(quint64(size) ^ k1, m_seed ^ k2);
    for (; size >= 8; size -= 8, bytes += 8) {
        quint64 chunk;
        std::memcpy(&chunk, bytes, 8);
        h = mix(h ^ chunk ^ k1, m_seed ^ k2);
    }
    quint64 tail = 0;
    if (size > 0)
        std::memcpy(&tail, bytes, size);
    return size_t(mix(h ^ tail ^ k2, m_seed ^ k1));
}

size_t WordTable::slotOf(QStringView word, size_t hash) const {
    const size_t mask = m_slots.size() - 1;
    const quint64 tag = quint64(hash) & ~idMask;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const quint64 taken = m_slots[slot];
        if (taken == 0)
            return slot;
        if ((taken & ~idMask) != tag)
            continue;
        const Word& held = m_words[size_t(taken & idMask) - 1];
        if (held.size == size_t(word.size()) &&
            (held.size == 0 ||
             std::memcmp(held.text, word.utf16(), held.size * sizeof(char16_t)) == 0))
            return slot;
    }
}

std::optional<WordTable::Id> WordTable::find(QStringView word) const {
    const quint64 taken = m_slots[slotOf(word, hashOf(word))];
    if (taken == 0)
        return std::nullopt;
    return Id(taken & idMask) - 1;
}

std::optional<WordTable::Id> WordTable::findFolded(QStringView word) const {
    const QString folded = foldedForm(word);
    return find(folded.isNull() ? word : QStringView(folded));
}

WordTable::Id WordTable::intern(QStringView word) {
    const size_t hash = hashOf(word);
    const size_t slot = slotOf(word, hash);
    if (m_slots[slot] != 0)
        return Id(m_slots[slot] & idMask) - 1;
    return add(word, hash, slot);
}

WordTable::Id WordTable::add(QStringView word, size_t hash, size_t slot) {
    const Id id = Id(m_words.size());
    m_words.push_back({store(word), quint32(word.size())});
    m_folded.push_back(id);
    m_slots[slot] = (quint64(hash) & ~idMask) | (id + 1);
    if (m_words.size() * 2 > m_slots.size())
        grow();
    if (!isLowerAscii(word)) {
        const QString folded = foldedForm(word);
        if (!folded.isNull())
            m_folded[id] = intern(folded);
    }
    return id;
}

const char16_t* WordTable::store(QStringView word) {
    const size_t size = size_t(word.size());
    if (size > m_freeSize) {
        const size_t chunk = std::max(chunkSize, size);
        m_chunks.push_back(std::make_unique_for_overwrite<char16_t[]>(chunk));
        m_free = m_chunks.back().get();
        m_freeSize = chunk;
    }
    char16_t* text = m_free;
    if (size > 0)
        std::copy_n(word.utf16(), size, text);
    m_free += size;
    m_freeSize -= size;
    return text;
}

void WordTable::grow() {
    ZeroedArray<quint64> grown(m_slots.size() * 2);
    const size_t mask = grown.size() - 1;
    for (Id id = 0; id < Id(m_words.size()); ++id) {
        const size_t hash = hashOf(view(id));
        size_t slot = hash & mask;
        while (grown[slot] != 0)
            slot = (slot + 1) & mask;
        grown[slot] = (quint64(hash) & ~idMask) | (id + 1);
    }
    m_slots = std::move(grown);
}
