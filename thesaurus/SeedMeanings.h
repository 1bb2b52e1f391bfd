// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordSense.h"
#include "text/WordTable.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

/** One meaning of a seed's entry, as a column's menu and --list-meanings show it. */
struct SeedMeaning {
    /**
     * From 1 across all of the headword's entries, in file order, before any
     * filter: the number MeaningChoice takes and the details give.
     */
    int number = 0;
    /** The kinds of word its label names; none in a language whose labels name none. */
    WordKinds kinds;
    /** Its label as written: "(adj)", "-". */
    QString label;
    /** Its words that the filter's relations keep, in file order, as ids (SeedMeanings::table). */
    std::vector<WordTable::Id> words;
    /** The filter's kinds take it; a meaning they leave out gives no words (shown greyed). */
    bool isTaken = true;
};

/** A seed's entry and its numbered meanings, found as the seed's column finds them. */
struct SeedMeanings {
    /** The seed as typed. */
    QString seed;
    /** The headword of the entry, as the thesaurus spells it; none when there is none. */
    std::optional<QString> headword;
    /** The entry is not the seed's own (a stem's, say). */
    bool isFromOtherEntry = false;
    /** Every meaning of the entry, numbered from 1; empty without an entry. */
    std::vector<SeedMeaning> meanings;
    /** The words the meanings name by id; null without meanings. */
    std::shared_ptr<WordTable> table;

    /** The text of a word of a meaning. */
    QString text(WordTable::Id word) const { return table->text(word); }
};
