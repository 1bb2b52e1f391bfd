// SPDX-License-Identifier: MIT
#pragma once

#include "text/MeaningFilter.h"
#include "text/SenseTable.h"
#include "text/WordTable.h"

#include <QStringList>

#include <memory>
#include <span>
#include <vector>

/**
 * One word's answer from an open thesaurus: each of its meanings, with its
 * label, and the meaning's terms as ids into the thesaurus's word table, each
 * with its notes. Made once per distinct word and shared by every later
 * lookup of it. Its data live in the store of answers that made it
 * (SynonymAnswerStore), which a shared pointer to the answer keeps alive.
 */
class SynonymAnswer {
public:
    using Id = WordTable::Id;

    /**
     * An answer over data laid out as each meaning's end in the ids, each
     * meaning's label, the ids, each id's notes, then the merged ids when
     * they are not the ids themselves. table, senses and data outlive the
     * answer.
     */
    SynonymAnswer(const std::shared_ptr<WordTable>& table, const SenseTable* senses,
                  const quint32* data = nullptr, int meanings = 0, std::size_t idCount = 0,
                  std::size_t mergedCount = 0)
        : m_table(&table)
        , m_senses(senses)
        , m_data(data)
        , m_meanings(meanings)
        , m_idCount(idCount)
        , m_mergedCount(mergedCount) {}

    const std::shared_ptr<WordTable>& table() const { return *m_table; }
    /** What tells two answers apart: the same for every copy of one answer. */
    const void* identity() const { return m_data; }
    const SenseTable& senses() const { return *m_senses; }
    int meaningCount() const { return m_meanings; }
    /** The ids of meaning 1..meaningCount(), in file order. */
    const Id* begin(int meaning) const { return ids() + (meaning > 1 ? m_data[meaning - 2] : 0); }
    const Id* end(int meaning) const { return ids() + m_data[meaning - 1]; }
    /** The number of meaning's label in senses(). */
    quint32 label(int meaning) const { return m_data[m_meanings + meaning - 1]; }
    /** The number in senses() of the notes of the term at term, an id of this answer. */
    quint32 notes(const Id* term) const { return notesData()[term - ids()]; }
    Relation relation(int meaning, const Id* term) const {
        return m_senses->relation(label(meaning), notes(term));
    }
    /** The words of meaning that filter takes, in file order. */
    QStringList meaning(int meaning, const MeaningFilter& filter = {}) const {
        QStringList words;
        if (!filter.takesMeaning(m_senses->kinds(label(meaning))))
            return words;
        for (const Id* id = begin(meaning); id != end(meaning); ++id) {
            if (filter.relations.testFlag(relation(meaning, id)))
                words.append(table()->text(*id));
        }
        return words;
    }

    /**
     * Every meaning's ids in order, as MeaningFilter's default takes them,
     * each word once ignoring case, first form kept.
     */
    std::span<const Id> merged() const {
        if (m_mergedCount == m_idCount)
            return {ids(), m_idCount}; // mostly no word repeats and none is an antonym
        return {ids() + 2 * m_idCount, m_mergedCount};
    }
    /** Its data as the constructor takes them, laid out as it says. */
    std::span<const quint32> data() const {
        const std::size_t merged = m_mergedCount != m_idCount ? m_mergedCount : 0;
        return {m_data, 2 * std::size_t(m_meanings) + 2 * m_idCount + merged};
    }
    /**
     * Appends to taken the ids filter takes, in order, repeats and all;
     * returns how many meanings were left out for naming no kind of word.
     */
    int take(const MeaningFilter& filter, std::vector<Id>& taken) const;

private:
    const Id* ids() const { return m_data + 2 * std::size_t(m_meanings); }
    const quint32* notesData() const { return ids() + m_idCount; }

    const std::shared_ptr<WordTable>* m_table;
    const SenseTable* m_senses;
    const quint32* m_data;
    int m_meanings;
    std::size_t m_idCount;
    std::size_t m_mergedCount;
};

/**
 * An answer lent out as it is, with what keeps its data alive: handed over
 * without an allocation, where a shared answer would need one.
 */
struct LentAnswer {
    SynonymAnswer answer;
    std::shared_ptr<const void> lender;
};
