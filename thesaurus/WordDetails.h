// SPDX-License-Identifier: MIT
#pragma once

#include "text/MeaningFilter.h"
#include "text/SenseTable.h"
#include "text/WordTable.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

#include <memory>
#include <optional>
#include <vector>

class MeaningGate;
class MeaningNumbers;
class StayOnMeaning;
class SynonymAnswer;
class ThesaurusClient;
struct SeedColumn;

/**
 * Why a word is in its column: what the answer that brought it in says of
 * it. Its views and numbers are valid while the ColumnDetails that gave it
 * lives.
 */
struct WordDetails {
    /** 1 for the seed's own answer, one more for each pass. */
    int level = 1;
    /** The word whose answer brought it in: the seed's headword at level 1. */
    QStringView via;
    /** via's id in the column's word table, beyond level 1. */
    std::optional<WordTable::Id> viaId;
    /**
     * The first meaning of that answer that holds the word, numbered from 1
     * across all of a headword's entries, before any filter; 0 when the
     * answer came meaning by meaning and told nothing more.
     */
    int meaning = 0;
    /** Every meaning of that answer that holds it, as the filter took them. */
    QVarLengthArray<int, 4> meanings;
    /** The kinds the first meaning's label names. */
    WordKinds kinds;
    Relation relation = Relation::Synonym;
    /** Where the label and notes are; null when the answer told none. */
    const SenseTable* senses = nullptr;
    /** The first meaning's label, and the word's notes there, in senses. */
    quint32 label = 0;
    quint32 notes = 0;

    /** The notes as written. */
    QStringList noteTexts() const { return senses ? senses->notes(notes).notes : QStringList(); }
};

/**
 * The details of the words of a column made with its trail kept, read from
 * the answers that brought them in. The words one word's answer brought in
 * come one after another: its answer is read once for all of them.
 */
class ColumnDetails {
public:
    /**
     * column, made with filter, outlives this. Its meanings are read as
     * they were taken: the chosen ones at level 1, those that stayed on the
     * seed's beyond it.
     */
    ColumnDetails(ThesaurusClient& thesaurus, const SeedColumn& column,
                  const MeaningFilter& filter);
    ~ColumnDetails();
    ColumnDetails(ColumnDetails&&) noexcept;

    WordDetails at(qsizetype index);
    /**
     * For each word of the column, the number of the seed's meaning its
     * route starts at (see SeedColumn::routeStarts); the column was made
     * with its trail.
     */
    std::vector<int> routeStarts();

private:
    // Each word the answer holds as the filter takes it, by folded id, in
    // the order met: its first place, and the meanings that hold it.
    struct Held {
        WordTable::Id folded;
        int meaning;
        const WordTable::Id* term;
    };
    void read(int level, quint32 via);
    // The gate the answer of a word of level, at via in the pass before, was merged through.
    const MeaningGate* gateOf(int level, quint32 via);

    ThesaurusClient& m_thesaurus;
    const SeedColumn& m_column;
    MeaningFilter m_filter;
    // The answer last read, and which word's it is.
    std::shared_ptr<const SynonymAnswer> m_answer;
    int m_answerLevel = 0;
    quint32 m_answerVia = 0;
    std::vector<Held> m_held; // sorted by folded id, then as met
    std::vector<WordTable::Id> m_terms;
    std::unique_ptr<MeaningNumbers> m_chosen;
    std::unique_ptr<StayOnMeaning> m_stay; // made when first needed
};
