// SPDX-License-Identifier: MIT
#pragma once

#include "text/MeaningFilter.h"

#include <QStringList>

class LabelTable;
class QComboBox;

// The kind and words drop-downs: their items, the filter a choice asks for
// (the command line's --kind and --relation), and which choices a
// language's thesaurus can answer.
namespace WordChoices {

// "All kinds", then one item a kind: "Nouns", "Verbs", "Adjectives", "Adverbs".
QStringList kindItems();
// "Related words" (every relation but antonym), "Synonyms only", "Broader
// words", "Opposites".
QStringList wordsItems();

// The filter the chosen items ask for; an index out of range asks for the default.
MeaningFilter filter(int kindIndex, int wordsIndex);
// The kind chosen as a plural noun in a sentence ("verbs"); empty for all kinds.
QString kindNoun(int kindIndex);
// The words chosen as a noun in a sentence: "synonyms", "broader words", "opposites".
QString wordsNoun(int wordsIndex);

// Whether the words chosen come from each seed's own entry only, at any
// level: the opposites of its opposites are its synonyms.
bool isSeedsOwnOnly(int wordsIndex);

// The hints of the two drop-downs and of their items.
void describe(QComboBox* cbKind, QComboBox* cbWords);
// Disables what a thesaurus whose labels and notes are `labels` never marks,
// with a hint that says so (`languageName` names the thesaurus): the kind
// drop-down as a whole, showing "All kinds", and each words choice. A
// choice disabled falls back to the first item.
void fitTo(QComboBox* cbKind, QComboBox* cbWords, const LabelTable& labels,
           const QString& languageName);

} // namespace WordChoices
