#include "text/WordList.h"

WordList::WordList(std::initializer_list<QString> words) {
    for (const QString& word : words)
        append(word);
}

void WordList::append(const QString& word) {
    insertKey(word.toCaseFolded());
    m_words.append(word);
}

bool WordList::insertKey(const QString& key) {
    // One hash probe: operator[] adds the key only when it is new.
    const qsizetype before = m_firstIndex.size();
    qsizetype& position = m_firstIndex[key];
    if (m_firstIndex.size() == before)
        return false;
    position = m_words.size();
    return true;
}

void WordList::clear() {
    m_words.clear();
    m_firstIndex.clear();
}

qsizetype WordList::indexOf(const QString& word) const {
    return m_firstIndex.value(word.toCaseFolded(), -1);
}

bool WordList::appendIfAbsent(const QString& word) {
    if (!insertKey(word.toCaseFolded()))
        return false;
    m_words.append(word);
    return true;
}

void WordList::reserve(qsizetype size) {
    m_words.reserve(size);
    m_firstIndex.reserve(size);
}
