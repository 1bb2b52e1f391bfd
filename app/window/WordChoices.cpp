// SPDX-License-Identifier: MIT
#include "app/window/WordChoices.h"

#include "thesaurus/mythes/LabelTable.h"

#include <QComboBox>
#include <QStandardItemModel>

#include <array>

namespace {

// Holds the choices of both drop-downs in two tables and answers questions about them by row. A
// row's place is also its item's index in the combo box, so the item lists, filters, nouns and
// hints stay in step only while the boxes are filled from these tables in this order. `describe`
// sets the general hints; `fitTo` then replaces them and switches choices on or off for one
// thesaurus.
struct KindChoice {
    const char* item;
    WordKinds kinds;
    const char* noun;
};
const std::array<KindChoice, 5> kindChoices{{{"All kinds", {}, ""},
                                             {"Nouns", WordKind::Noun, "nouns"},
                                             {"Verbs", WordKind::Verb, "verbs"},
                                             {"Adjectives", WordKind::Adjective, "adjectives"},
                                             {"Adverbs", WordKind::Adverb, "adverbs"}}};

// `hint` is shown while the choice is on, `unmarked` while it is off, with %1 replaced by the
// language name.
struct WordsChoice {
    const char* item;
    Relations relations;
    const char* hint;
    // Why the choice is off for a thesaurus whose notes never name its words.
    const char* unmarked;
    const char* noun;
};
// Row 0 must stay the widest choice: `fitTo` and `wordsNoun` fall back to it, and the text of an
// empty column loosens its filter to it.
const std::array<WordsChoice, 4> wordsChoices{{
    {"Related words", WordSense::relatedWords(),
     "Every word the thesaurus relates to the seed word, opposites aside", "", "synonyms"},
    {"Synonyms only", Relation::Synonym,
     "Only the words given as synonyms: no similar, broader or related terms", "", "synonyms"},
    {"Broader words", Relation::Broader, "Only the broader terms: \"car\" gives \"motor vehicle\"",
     "This thesaurus (%1) marks no broader words", "broader words"},
    {"Opposites", Relation::Antonym,
     "The opposites of each seed word, from its own entry, at any level",
     "This thesaurus (%1) marks no opposites", "opposites"},
}};

const char kindHint[] = "Only words of this kind, at every level";
const char noKindsHint[] = "This thesaurus (%1) marks no kinds of word: every word is shown";
const char wordsHint[] = "Which of the related words the columns hold";

// A template, since the two tables differ in row type and length; it needs only an `item` in each
// row.
QStringList itemsOf(const auto& choices) {
    QStringList items;
    for (const auto& choice : choices)
        items.append(QString::fromUtf8(choice.item));
    return items;
}

} // namespace

QStringList WordChoices::kindItems() {
    return itemsOf(kindChoices);
}

QStringList WordChoices::wordsItems() {
    return itemsOf(wordsChoices);
}

// Each index is checked by itself, so a bad one leaves the other's choice in force: (7, 3) keeps
// the default kinds and still asks for antonyms.
MeaningFilter WordChoices::filter(int kindIndex, int wordsIndex) {
    MeaningFilter filter;
    if (kindIndex >= 0 && std::size_t(kindIndex) < kindChoices.size())
        filter.kinds = kindChoices[std::size_t(kindIndex)].kinds;
    if (wordsIndex >= 0 && std::size_t(wordsIndex) < wordsChoices.size())
        filter.relations = wordsChoices[std::size_t(wordsIndex)].relations;
    return filter;
}

QString WordChoices::kindNoun(int kindIndex) {
    if (kindIndex < 0 || std::size_t(kindIndex) >= kindChoices.size())
        return QString();
    return QString::fromUtf8(kindChoices[std::size_t(kindIndex)].noun);
}

// Unlike `kindNoun`, which gives an empty string, a bad index here reads as row 0, so a sentence
// built on it still has its noun.
QString WordChoices::wordsNoun(int wordsIndex) {
    if (wordsIndex < 0 || std::size_t(wordsIndex) >= wordsChoices.size())
        wordsIndex = 0;
    return QString::fromUtf8(wordsChoices[std::size_t(wordsIndex)].noun);
}

// Compares the whole set of relations, not the index, so the answer holds if the rows move; a
// choice of antonyms along with other relations would not count.
bool WordChoices::isSeedsOwnOnly(int wordsIndex) {
    return filter(0, wordsIndex).relations == Relations(Relation::Antonym);
}

void WordChoices::describe(QComboBox* cbKind, QComboBox* cbWords) {
    cbKind->setToolTip(QString::fromUtf8(kindHint));
    cbWords->setToolTip(QString::fromUtf8(wordsHint));
    for (std::size_t i = 0; i < wordsChoices.size(); ++i)
        cbWords->setItemData(int(i), QString::fromUtf8(wordsChoices[i].hint), Qt::ToolTipRole);
}

void WordChoices::fitTo(QComboBox* cbKind, QComboBox* cbWords, const LabelTable& labels,
                        const QString& languageName) {
    // The index goes back to 0 before the box is disabled, otherwise a kind chosen earlier would
    // go on filtering with no way for the user to change it.
    const bool hasKinds = labels.hasKinds();
    if (!hasKinds)
        cbKind->setCurrentIndex(0);
    cbKind->setEnabled(hasKinds);
    cbKind->setToolTip(hasKinds ? QString::fromUtf8(kindHint)
                                : QString::fromUtf8(noKindsHint).arg(languageName));

    // The cast gives null for a box with another kind of model. Its items then stay enabled, but
    // the hints and the fallback below still work.
    auto* items = qobject_cast<QStandardItemModel*>(cbWords->model());
    for (std::size_t i = 0; i < wordsChoices.size(); ++i) {
        const WordsChoice& choice = wordsChoices[i];
        // One shared relation is enough: a choice covering several stays on if the thesaurus marks
        // just one of them. Both outcomes are set each time, so a later call with other labels
        // turns a choice on again.
        const bool marked = bool(choice.relations & labels.relations());
        if (items)
            items->item(int(i))->setEnabled(marked);
        cbWords->setItemData(int(i),
                             marked ? QString::fromUtf8(choice.hint)
                                    : QString::fromUtf8(choice.unmarked).arg(languageName),
                             Qt::ToolTipRole);
        if (!marked && cbWords->currentIndex() == int(i))
            cbWords->setCurrentIndex(0);
    }
}
