// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordTable.h"

#include <QStringList>

#include <memory>
#include <span>
#include <vector>

/**
 * One word's answer from an open thesaurus: the synonyms of each of its
 * meanings, as ids into the thesaurus's word table. Made once per distinct
 * word and shared by every later lookup of it.
 */
class SynonymAnswer {
public:
    using Id = WordTable::Id;

    /** No meaning at all. */
    explicit SynonymAnswer(std::shared_ptr<WordTable> table)
        : m_table(std::move(table)) {}
    /**
     * ends holds one past each meaning's last position in ids; merged is a
     * subsequence of ids, as merged() tells.
     */
    SynonymAnswer(std::shared_ptr<WordTable> table, std::span<const Id> ids,
                  std::span<const quint32> ends, std::span<const Id> merged)
        : m_table(std::move(table))
        , m_meanings(int(ends.size()))
        , m_idCount(ids.size()) {
        // One block for all three: an answer is one allocation besides
        // itself. Mostly no word repeats, and merged is ids itself.
        const bool same = merged.size() == ids.size();
        m_data.reserve(ends.size() + ids.size() + (same ? 0 : merged.size()));
        m_data.insert(m_data.end(), ends.begin(), ends.end());
        m_data.insert(m_data.end(), ids.begin(), ids.end());
        if (!same)
            m_data.insert(m_data.end(), merged.begin(), merged.end());
        m_mergedStart = same ? ends.size() : ends.size() + ids.size();
    }

    const std::shared_ptr<WordTable>& table() const { return m_table; }
    int meaningCount() const { return m_meanings; }
    /** The ids of meaning 1..meaningCount(), in file order. */
    const Id* begin(int meaning) const { return ids() + (meaning > 1 ? m_data[meaning - 2] : 0); }
    const Id* end(int meaning) const { return ids() + m_data[meaning - 1]; }
    QStringList meaning(int meaning) const {
        QStringList words;
        for (const Id* id = begin(meaning); id != end(meaning); ++id)
            words.append(m_table->text(*id));
        return words;
    }

    /** Every meaning's ids in order, each word once ignoring case, first form kept. */
    std::span<const Id> merged() const {
        const std::size_t end =
            m_mergedStart == std::size_t(m_meanings) ? m_mergedStart + m_idCount : m_data.size();
        return {m_data.data() + m_mergedStart, end - m_mergedStart};
    }

private:
    const Id* ids() const { return m_data.data() + m_meanings; }

    std::shared_ptr<WordTable> m_table;
    int m_meanings = 0;
    std::size_t m_idCount = 0;
    std::size_t m_mergedStart = 0;
    std::vector<quint32> m_data; // meanings' ends, ids, merged ids
};
