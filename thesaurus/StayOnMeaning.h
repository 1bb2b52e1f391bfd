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
        return folded / 64 < m_bits.size() && (m_bits[folded / 64] >> (folded % 64) & 1) != 0;
    }
    // takes() for an answer whose words are not the reference set's table's:
    // by their folded text.
    bool takesByText(const WordTable& table, std::span<const WordTable::Id> terms) const;

    std::shared_ptr<WordTable> m_table;
    // A bit for each word of m_table, set for the set's, made for every
    // seed. Against the set's ids sorted behind a filter of sixteen bits a
    // word (a third fewer instructions in batch (b)), W at level 3 took
    // 0.932 of the CPU time (quartiles 0.851 to 1.026) and batch (b) 0.956
    // (0.897 to 1.020), 60 pairs, `script/bench --meanings --before` that
    // build; the ids alone were slower still.
    std::vector<quint64> m_bits;
    std::vector<WordTable::Id> m_folded; // the same words' folded ids
    mutable QSet<QString> m_texts;       // their texts, made when first needed
    std::optional<WordTable::Id> m_word; // w's folded id in m_table
    const WordList* m_words = nullptr;   // w is m_words->at(m_index)
    qsizetype m_index = 0;
};
