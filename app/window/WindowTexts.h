// SPDX-License-Identifier: MIT
#pragma once

#include "text/MeaningFilter.h"

#include <QString>
#include <QStringList>

#include <functional>

struct SeedColumn;

// Texts of the window made of counts and names.
namespace WindowTexts {

// "1 word", "1,497 words".
QString wordCount(qsizetype count);

// A column header's tooltip, its parts in one line joined by " · ":
// "Synonyms of run · 2 of 9 meanings · 1,497 words", the meanings part given.
// Rich text that shows the words as they are.
QString headerToolTip(const SeedColumn& column, const QString& meanings = QString());

// The note of a column that the meanings chosen for it left empty.
QString noWordsInChosenMeanings(const QString& headword);

// Makes the column of a seed again at level 1 with another filter.
using Remake = std::function<SeedColumn(const QString& seed, const MeaningFilter& filter)>;
// What the empty `column`, made with the kind and the words chosen, says in
// place of rows: what made it empty. "No verbs among the synonyms of
// “bright”", "No opposites of “quick” found", or, when nothing chosen did,
// "No synonyms found".
QString emptyColumnText(const SeedColumn& column, int kindIndex, int wordsIndex,
                        const Remake& remake);

} // namespace WindowTexts
