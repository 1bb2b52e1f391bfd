// SPDX-License-Identifier: MIT
#pragma once

#include "text/MeaningFilter.h"
#include "text/WordSense.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class SynonymAnswer;
class ThesaurusClient;
struct SeedColumn;

/** Why a word is in its column: what the answer that brought it in says of it. */
struct WordDetails {
    /** 1 for the seed's own answer, one more for each pass. */
    int level = 1;
    /** The word whose answer brought it in: the seed's headword at level 1. */
    QString via;
    /**
     * The first meaning of that answer that holds the word, numbered from 1
     * across all of a headword's entries, before any filter; 0 when the
     * answer came meaning by meaning and told nothing more.
     */
    int meaning = 0;
    /** Every meaning of that answer that holds it, as the filter took them. */
    QList<int> meanings;
    /** The kinds the first meaning's label names. */
    WordKinds kinds;
    /** That label, as written. */
    QString label;
    Relation relation = Relation::Synonym;
    /** The word's notes there, as written. */
    QStringList notes;
};

/**
 * The details of the words of a column made with its trail kept, read from
 * the answers that brought them in. Consecutive words brought in by one word
 * share one lookup of its answer.
 */
class ColumnDetails {
public:
    /** column, made with filter, outlives this. */
    ColumnDetails(ThesaurusClient& thesaurus, const SeedColumn& column,
                  const MeaningFilter& filter);
    ~ColumnDetails();

    WordDetails at(qsizetype index);

private:
    ThesaurusClient& m_thesaurus;
    const SeedColumn& m_column;
    MeaningFilter m_filter;
    // The answer last read, and which word's it is.
    std::shared_ptr<const SynonymAnswer> m_answer;
    int m_answerLevel = 0;
    quint32 m_answerVia = 0;
};
