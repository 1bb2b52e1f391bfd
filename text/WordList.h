#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <vector>

/**
 * An ordered list of words that may hold duplicates.
 *
 * indexOf() compares without regard to letter case (Unicode case folding) and
 * answers from a folded-key hash index, so merging large lists stays linear.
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
    /** appendIfAbsent(source.at(index)), reusing the folding source has done. */
    bool appendIfAbsent(const WordList& source, qsizetype index);
    void reserve(qsizetype size);

    const QStringList& words() const { return m_words; }
    QStringList::const_iterator begin() const { return m_words.cbegin(); }
    QStringList::const_iterator end() const { return m_words.cend(); }

    friend bool operator==(const WordList& a, const WordList& b) { return a.m_words == b.m_words; }

private:
    // word's folded form; null when word is its own folded form.
    static QString foldedKey(const QString& word);
    static std::size_t hashKey(const QString& key);
    // The slot holding key's first position, or the free slot where it would go.
    std::size_t findSlot(const QString& key, std::size_t hash) const;
    bool claimSlot(const QString& key, std::size_t hash);
    void appendWord(const QString& word, const QString& folded, std::size_t hash);
    void growSlots(std::size_t minimumDistinct);

    // Folding of one word: its hash, and its folded form when that differs
    // from the word (null otherwise, which saves a copy per word).
    struct Key {
        std::size_t hash;
        QString folded;
    };
    const QString& keyAt(qsizetype index) const {
        const QString& folded = m_keys[std::size_t(index)].folded;
        return folded.isNull() ? m_words.at(index) : folded;
    }

    QStringList m_words;
    std::vector<Key> m_keys;
    // Open addressing: the first position of a key (-1 when free) and a tag
    // from its hash, which rules most other keys out without touching them.
    struct Slot {
        qint32 position;
        quint32 tag;
    };
    std::vector<Slot> m_slots;
    qsizetype m_distinct = 0; // number of distinct keys
};
