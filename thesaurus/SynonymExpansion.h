// SPDX-License-Identifier: MIT
#pragma once

#include "text/MeaningFilter.h"
#include "text/WordList.h"

#include <QString>

#include <optional>
#include <vector>

class MessageNotifier;
class SynonymLookup;

/**
 * Where each word of a column came from: the word the column was widened
 * from, the list each pass made, and for each word of the column its level
 * and the word whose answer brought it in.
 */
struct ColumnTrail {
    struct Origin {
        /** Level 1: unused; else the position of the word it came from in passes[level - 2]. */
        quint32 via = 0;
        quint8 level = 1;
    };
    /** The word the column was widened from. */
    QString word;
    /** The word's own synonyms, then the list of each further pass. */
    std::vector<WordList> passes;
    /** One for each word of the column, in its order. */
    std::vector<Origin> origins;
};

/**
 * Which of the seed's meanings a column grows from, and whether the passes
 * beyond the seed stay on them. By default every meaning, every meaning
 * followed: the column as designed.
 */
struct ColumnMeanings {
    /**
     * The seed's meanings its words come from, by number (MeaningChoice);
     * none: every one. Levels 2 and 3 grow from those words only.
     */
    std::optional<std::vector<int>> chosen;
    /**
     * Levels 2 and 3 follow a meaning of a word only when it stays on the
     * seed's (StayOnMeaning), whose reference set is the seed's headword and
     * its level-1 words as the filter and the chosen meanings leave them.
     */
    bool staysOnMeaning = false;
    /** The headword of the seed's entry, for the reference set; none: the word widened. */
    std::optional<QString> headword;

    bool isDefault() const { return !chosen && !staysOnMeaning; }
};

/** Appends every word of source that target does not hold yet (ignoring case). */
void MergeNewWords(WordList& target, const WordList& source);

/**
 * One pass of widening: the merged synonyms of every word of words, the
 * meanings and terms filter takes. A failure stops the pass, is shown with
 * the caption "LoadSynonymsList", and the partial result is returned. With
 * vias, the position in words of the word that brought each word of the
 * result in.
 */
WordList LoadSynonymsList(SynonymLookup& lookup, MessageNotifier& notifier, const WordList& words,
                          const MeaningFilter& filter = {}, std::vector<quint32>* vias = nullptr);

/**
 * The column for one seed word: its synonyms, then level - 1 passes that each
 * widen the whole previous pass list. The seed's own answer is read with
 * filter, the passes with filter.beyondSeed(), each as meanings says. With
 * trail, where each word came from. A failure of the seed word's own lookup
 * propagates.
 */
WordList LoadSynonymsByLevel(SynonymLookup& lookup, MessageNotifier& notifier, const QString& word,
                             int level, const MeaningFilter& filter = {},
                             ColumnTrail* trail = nullptr, const ColumnMeanings& meanings = {});
