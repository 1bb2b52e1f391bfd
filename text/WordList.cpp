#include "text/WordList.h"

#include <cstring>
#include <functional>
#include <string_view>

WordList::WordList(std::initializer_list<QString> words) {
    for (const QString& word : words)
        append(word);
}

// Most words are plain lower-case ASCII, which folds to itself: that case and
// ASCII with capitals skip the Unicode tables.
QString WordList::foldedKey(const QString& word) {
    bool hasUpper = false;
    for (QChar c : word) {
        const char16_t u = c.unicode();
        if (u >= 0x80) {
            QString folded = word.toCaseFolded();
            return folded == word ? QString() : folded;
        }
        hasUpper |= (u >= u'A' && u <= u'Z');
    }
    if (!hasUpper)
        return QString();
    QString folded = word;
    for (QChar& c : folded) {
        if (c.unicode() >= u'A' && c.unicode() <= u'Z')
            c = QChar(char16_t(c.unicode() + (u'a' - u'A')));
    }
    return folded;
}

std::size_t WordList::hashKey(const QString& key) {
    const std::u16string_view units(reinterpret_cast<const char16_t*>(key.constData()),
                                    std::size_t(key.size()));
    return std::hash<std::u16string_view>{}(units);
}

std::size_t WordList::findSlot(const QString& key, std::size_t hash) const {
    const std::size_t mask = m_slots.size() - 1;
    const quint32 tag = quint32(hash >> 32);
    std::size_t slot = hash & mask;
    for (;;) {
        const qint32 position = m_slots[slot].position;
        if (position < 0)
            return slot;
        if (m_slots[slot].tag == tag && m_keys[std::size_t(position)].hash == hash) {
            const QString& held = keyAt(position);
            if (held.size() == key.size() &&
                (key.isEmpty() || std::memcmp(held.constData(), key.constData(),
                                              std::size_t(key.size()) * sizeof(QChar)) == 0))
                return slot;
        }
        slot = (slot + 1) & mask;
    }
}

void WordList::growSlots(std::size_t minimumDistinct) {
    // Most lists are one word's synonyms, a few dozen: one table serves them.
    std::size_t size = m_slots.empty() ? 64 : m_slots.size() * 2;
    while (minimumDistinct * 2 > size)
        size *= 2;
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(size, Slot{-1, 0});
    const std::size_t mask = size - 1;
    for (const Slot& taken : old) {
        if (taken.position < 0)
            continue;
        std::size_t slot = m_keys[std::size_t(taken.position)].hash & mask;
        while (m_slots[slot].position >= 0)
            slot = (slot + 1) & mask;
        m_slots[slot] = taken;
    }
}

void WordList::appendWord(const QString& word, const QString& folded, std::size_t hash) {
    m_words.append(word);
    m_keys.push_back({hash, folded});
}

// The slot of key, claimed for the word about to be appended when the key
// is new. False when an equal word is held already.
bool WordList::claimSlot(const QString& key, std::size_t hash) {
    if (std::size_t(m_distinct + 1) * 2 > m_slots.size())
        growSlots(std::size_t(m_distinct + 1));
    const std::size_t slot = findSlot(key, hash);
    if (m_slots[slot].position >= 0)
        return false;
    m_slots[slot] = {qint32(m_words.size()), quint32(hash >> 32)};
    ++m_distinct;
    return true;
}

void WordList::append(const QString& word) {
    const QString folded = foldedKey(word);
    const QString& key = folded.isNull() ? word : folded;
    const std::size_t hash = hashKey(key);
    claimSlot(key, hash);
    appendWord(word, folded, hash);
}

bool WordList::appendIfAbsent(const QString& word) {
    const QString folded = foldedKey(word);
    const QString& key = folded.isNull() ? word : folded;
    const std::size_t hash = hashKey(key);
    if (!claimSlot(key, hash))
        return false;
    appendWord(word, folded, hash);
    return true;
}

bool WordList::appendIfAbsent(const WordList& source, qsizetype index) {
    const Key& sourceKey = source.m_keys[std::size_t(index)];
    if (!claimSlot(source.keyAt(index), sourceKey.hash))
        return false;
    appendWord(source.m_words.at(index), sourceKey.folded, sourceKey.hash);
    return true;
}

void WordList::clear() {
    m_words.clear();
    m_keys.clear();
    m_slots.clear();
    m_distinct = 0;
}

qsizetype WordList::indexOf(const QString& word) const {
    if (m_slots.empty())
        return -1;
    const QString folded = foldedKey(word);
    const QString& key = folded.isNull() ? word : folded;
    return m_slots[findSlot(key, hashKey(key))].position;
}

void WordList::reserve(qsizetype size) {
    m_words.reserve(size);
    m_keys.reserve(std::size_t(size));
    if (std::size_t(size) * 2 > m_slots.size())
        growSlots(std::size_t(size));
}
