// SPDX-License-Identifier: MIT
#include "app/window/WindowTexts.h"

#include "app/window/WordChoices.h"

#include "controls/ColorCheckListBox.h"

#include "thesaurus/ColumnGenerator.h"

#include <QLocale>
#include <QTextDocument>

// Builds the texts for column headers and for columns without rows. A header's text ends with the
// count made here, where only exactly 1 takes the singular, so 0 gives "0 words". The text of an
// empty column finds its reason by trying looser filters through the caller's `remake`. No state
// is kept between calls.
QString WindowTexts::wordCount(qsizetype count) {
    // The window speaks English: thousands grouped with commas whatever the locale.
    const QString number =
        QLocale(QLocale::English, QLocale::UnitedStates).toString(qlonglong(count));
    return count == 1 ? QStringLiteral("1 word") : QStringLiteral("%1 words").arg(number);
}

QString WindowTexts::headerToolTip(const SeedColumn& column, const QString& meanings) {
    QStringList parts;
    if (column.isFromOtherEntry && column.headword)
        parts.append(QStringLiteral("Synonyms of %1").arg(*column.headword));
    if (!meanings.isEmpty())
        parts.append(meanings);
    parts.append(wordCount(column.words.count()));
    // Escapes the joined line, so a < or & in a headword shows as itself and is not read as
    // markup.
    return Qt::convertFromPlainText(parts.join(QStringLiteral(" · ")));
}

QString WindowTexts::noWordsInChosenMeanings(const QString& headword) {
    return QStringLiteral("No words in the chosen meanings of “%1”").arg(headword);
}

QString WindowTexts::emptyColumnText(const SeedColumn& column, int kindIndex, int wordsIndex,
                                     const Remake& remake) {
    // No entry at all: nothing chosen could have made a difference.
    if (!column.headword)
        return TColorCheckListBox::emptyNote();
    const QString of = *column.headword;
    const MeaningFilter chosen = WordChoices::filter(kindIndex, wordsIndex);
    // The choices are loosened in turn, the kind first. For Verbs with Synonyms only (2, 1), words
    // found under (0, 1) put the blame on the kind; failing that, words found under (0, 0) put it
    // on the words choice.
    const MeaningFilter allKinds = WordChoices::filter(0, wordsIndex);
    const MeaningFilter everything = WordChoices::filter(0, 0);
    try {
        // Equal kinds skip a remake that would ask the same again.
        if (chosen.kinds != allKinds.kinds && !remake(column.seed, allKinds).words.isEmpty())
            return QStringLiteral("No %1 among the %2 of “%3”")
                .arg(WordChoices::kindNoun(kindIndex), WordChoices::wordsNoun(wordsIndex), of);
        if (allKinds.relations != everything.relations &&
            !remake(column.seed, everything).words.isEmpty())
            return QStringLiteral("No %1 of “%2” found")
                .arg(WordChoices::wordsNoun(wordsIndex), of);
    } catch (const std::exception&) {
        // The Generate showed what went wrong; the note stays the plain one.
    }
    return TColorCheckListBox::emptyNote();
}
