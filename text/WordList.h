#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

/**
 * An ordered list of words that may hold duplicates.
 *
 * indexOf() compares without regard to letter case (Unicode case folding) and
 * answers from a folded-key index, so merging large lists stays linear.
 */
class WordList {
public:
    WordList() = default;
    WordList(std::initializer_list<QString> words);

    /** Appends a word; duplicates are allowed. */
    void append(const QString& word);
    qsizetype count() const { return m_words.size(); }
    bool isEmpty() const { return m_words.isEmpty(); }
    /** The word at a zero-based position. */
    const QString& at(qsizetype index) const { return m_words.at(index); }
    void clear();
    /** First position of a word, ignoring case; -1 when absent. */
    qsizetype indexOf(const QString& word) const;
    bool contains(const QString& word) const { return indexOf(word) >= 0; }
    /** Appends the word unless an equal word (ignoring case) is already held. */
    bool appendIfAbsent(const QString& word);
    void reserve(qsizetype size);

    const QStringList& words() const { return m_words; }
    QStringList::const_iterator begin() const { return m_words.cbegin(); }
    QStringList::const_iterator end() const { return m_words.cend(); }

    friend bool operator==(const WordList& a, const WordList& b) { return a.m_words == b.m_words; }

private:
    bool insertKey(const QString& key);

    QStringList m_words;
    QHash<QString, qsizetype> m_firstIndex; // case-folded word -> first position
};
