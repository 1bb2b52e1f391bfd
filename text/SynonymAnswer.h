// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordTable.h"

#include <QStringList>

#include <memory>
#include <span>

/**
 * One word's answer from an open thesaurus: the synonyms of each of its
 * meanings, as ids into the thesaurus's word table. Made once per distinct
 * word and shared by every later lookup of it. Its ids live in the store of
 * answers that made it (SynonymAnswerStore), which a shared pointer to the
 * answer keeps alive.
 */
class SynonymAnswer {
public:
    using Id = WordTable::Id;

    /**
     * An answer over data laid out as each meaning's end in the ids, then
     * the ids, then the merged ids when they are not the ids themselves.
     * table and data outlive the answer.
     */
    SynonymAnswer(const std::shared_ptr<WordTable>& table, const quint32* data = nullptr,
                  int meanings = 0, std::size_t idCount = 0, std::size_t mergedCount = 0)
        : m_table(&table)
        , m_data(data)
        , m_meanings(meanings)
        , m_idCount(idCount)
        , m_mergedCount(mergedCount) {}

    const std::shared_ptr<WordTable>& table() const { return *m_table; }
    int meaningCount() const { return m_meanings; }
    /** The ids of meaning 1..meaningCount(), in file order. */
    const Id* begin(int meaning) const { return ids() + (meaning > 1 ? m_data[meaning - 2] : 0); }
    const Id* end(int meaning) const { return ids() + m_data[meaning - 1]; }
    QStringList meaning(int meaning) const {
        QStringList words;
        for (const Id* id = begin(meaning); id != end(meaning); ++id)
            words.append(table()->text(*id));
        return words;
    }

    /** Every meaning's ids in order, each word once ignoring case, first form kept. */
    std::span<const Id> merged() const {
        if (m_mergedCount == m_idCount)
            return {ids(), m_idCount}; // mostly no word repeats
        return {ids() + m_idCount, m_mergedCount};
    }

private:
    const Id* ids() const { return m_data + m_meanings; }

    const std::shared_ptr<WordTable>* m_table;
    const quint32* m_data;
    int m_meanings;
    std::size_t m_idCount;
    std::size_t m_mergedCount;
};
