// SPDX-License-Identifier: MIT
#pragma once

#include "text/MeaningGate.h"
#include "text/WordList.h"

#include <QSet>
#include <QString>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

/**
 * The rule that keeps levels 2 and 3 on the seed's meanings. The reference
 * set of a seed holds its headword and every word of its level-1 column.
 * When the answer of a word w is merged, a meaning of w gives its words only
 * when, of its n words other than w itself, at least min(2, n - 1) are in
 * the reference set: a meaning with one word besides w always does, one with
 * two needs one of them there, one with three or more needs two. Words are
 * compared ignoring case; a meaning's words are those the filter's relations
 * keep.
 */
class StayOnMeaning : public MeaningGate {
public:
    /**
     * The reference set of a seed whose level-1 column is levelOne, taken
     * as the filter and the chosen meanings leave it, and whose entry's
     * headword is headword. headword joins levelOne's word table.
     */
    StayOnMeaning(const WordList& levelOne, const QString& headword);

    /** The word whose answer is asked next: words.at(index), the w of the rule. */
    void lookingUp(const WordList& words, qsizetype index);

    bool takes(int meaning, const WordTable& table,
               std::span<const WordTable::Id> terms) const override;

    /** How many of a meaning's n words besides w must be in the reference set. */
    static int needed(int others) { return std::min(2, others - 1); }

private:
    bool holds(WordTable::Id folded) const {
        const quint32 bit = (folded * 0x9e3779b1U) >> m_shift;
        return (m_filter[bit / 64] >> (bit % 64) & 1) != 0 &&
               std::ranges::binary_search(m_folded, folded);
    }
    // takes() for an answer whose words are not the reference set's table's:
    // by their folded text.
    bool takesByText(const WordTable& table, std::span<const WordTable::Id> terms) const;

    std::shared_ptr<WordTable> m_table;
    // The set's folded ids in m_table, sorted, and a bit for each hash of
    // one, sixteen bits a word: most words a meaning holds are not in the
    // set, and one bit says so. Against the ids alone, batch (b) on meaning
    // took 0.808 of the CPU time (quartiles 0.754 to 0.874) and W at level 3
    // 0.771 (0.709 to 0.808), 40 pairs, `script/bench --meanings --before`
    // that build.
    std::vector<WordTable::Id> m_folded;
    std::vector<quint64> m_filter;
    int m_shift = 0;
    mutable QSet<QString> m_texts;       // their texts, made when first needed
    std::optional<WordTable::Id> m_word; // w's folded id in m_table
    const WordList* m_words = nullptr;   // w is m_words->at(m_index)
    qsizetype m_index = 0;
};
