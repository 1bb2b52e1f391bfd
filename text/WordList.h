// SPDX-License-Identifier: MIT
// Words as the engine holds them: ids in a word table, lists of them, the
// seed-word splitter and the rows of ticked words.
#pragma once

#include "text/WordTable.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

/**
 * An ordered list of words that may hold duplicates.
 *
 * The words are ids into a shared WordTable: copying a list copies integers,
 * and text is made only when a word is asked for. indexOf() compares without
 * regard to letter case (Unicode case folding) through the table's folded ids.
 * A list made empty takes the table of the first list merged into it; words
 * from a list on another table are carried over by their text.
 */
class WordList {
public:
    using Id = WordTable::Id;

    WordList() = default;
    explicit WordList(std::shared_ptr<WordTable> table);
    /**
     * A list that reads ids kept elsewhere, which lender keeps alive, until
     * it is first changed and takes a copy. The ids must hold no two words
     * equal but for case.
     */
    static WordList borrowing(std::shared_ptr<WordTable> table, std::span<const Id> ids,
                              std::shared_ptr<const void> lender);
    WordList(std::initializer_list<QString> words);

    /** Appends a word; duplicates are allowed. */
    void append(QStringView word);
    /** Appends the word held as id in table(). */
    void appendId(Id id);
    /**
     * Appends the words held as ids in table(), no two of them equal but for
     * case and none held yet (a merged answer's), without looking for them.
     */
    void appendDistinct(std::span<const Id> ids);
    qsizetype count() const { return qsizetype(ids().size()); }
    bool isEmpty() const { return ids().empty(); }
    /** The word at a zero-based position. */
    QString at(qsizetype index) const { return m_table->text(idAt(index)); }
    QStringView viewAt(qsizetype index) const { return m_table->view(idAt(index)); }
    /** The word's text in UTF-8 where its table holds it so (a compiled thesaurus's). */
    std::optional<std::string_view> utf8At(qsizetype index) const {
        return m_table->utf8(idAt(index));
    }
    Id idAt(qsizetype index) const { return ids()[size_t(index)]; }
    /** The table the ids belong to; null until the first word. */
    const std::shared_ptr<WordTable>& table() const { return m_table; }
    void clear();
    /** First position of a word, ignoring case; -1 when absent. */
    qsizetype indexOf(QStringView word) const;
    bool contains(QStringView word) const { return indexOf(word) >= 0; }
    /** Appends the word unless an equal word (ignoring case) is already held. */
    bool appendIfAbsent(QStringView word);
    /** appendIfAbsent(source.at(index)), by id when both share a table. */
    bool appendIfAbsent(const WordList& source, qsizetype index);
    /** appendIfAbsent of the word held as id in table(). */
    bool appendIdIfAbsent(Id id);
    /**
     * appendIfAbsent(source, i) for every word of source, in order; the
     * positions in source of the words appended go to appendedFrom when given.
     */
    void appendAllIfAbsent(const WordList& source, std::vector<quint32>* appendedFrom = nullptr);
    void reserve(qsizetype size) {
        own();
        m_ids.reserve(size_t(size));
    }

    QStringList words() const;
    /** The words' ids in order, valid until the list changes. */
    std::span<const Id> ids() const { return m_lender ? m_lent : std::span<const Id>(m_ids); }

    friend bool operator==(const WordList& a, const WordList& b) { return a.words() == b.words(); }

private:
    // Copies borrowed ids into the list's own, before it changes.
    void own();
    WordTable& ensureTable();
    // Whether a word whose folded id is folded is held.
    bool holds(Id folded) const;
    void markLast();
    void buildIndex() const;

    std::shared_ptr<WordTable> m_table;
    std::vector<Id> m_ids;
    std::shared_ptr<const void> m_lender; // set while the ids are borrowed
    std::span<const Id> m_lent;
    // A bit per folded id of the table, set when the list holds that word;
    // made when a list that has outgrown a scan is first searched, so that a
    // list that is only read (a lookup's answer, a pass) never pays for one.
    // A bit, not a position: the set of a long column stays in the cache.
    mutable std::vector<quint64> m_present;
};
