#pragma once

#include "text/WordTable.h"

#include <QStringList>

#include <memory>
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
    /** ends holds one past each meaning's last position in ids; merged as merged() tells. */
    SynonymAnswer(std::shared_ptr<WordTable> table, std::vector<Id> ids, std::vector<quint32> ends,
                  std::vector<Id> merged)
        : m_table(std::move(table))
        , m_ids(std::move(ids))
        , m_ends(std::move(ends))
        , m_merged(std::move(merged)) {}

    const std::shared_ptr<WordTable>& table() const { return m_table; }
    int meaningCount() const { return int(m_ends.size()); }
    /** The ids of meaning 1..meaningCount(), in file order. */
    const Id* begin(int meaning) const {
        return m_ids.data() + (meaning > 1 ? m_ends[meaning - 2] : 0);
    }
    const Id* end(int meaning) const { return m_ids.data() + m_ends[meaning - 1]; }
    QStringList meaning(int meaning) const {
        QStringList words;
        for (const Id* id = begin(meaning); id != end(meaning); ++id)
            words.append(m_table->text(*id));
        return words;
    }

    /** Every meaning's ids in order, each word once ignoring case, first form kept. */
    const std::vector<Id>& merged() const { return m_merged; }

private:
    std::shared_ptr<WordTable> m_table;
    std::vector<Id> m_ids;
    std::vector<quint32> m_ends; // one past each meaning's last id
    std::vector<Id> m_merged;
};
