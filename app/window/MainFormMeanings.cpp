// SPDX-License-Identifier: MIT
// The window's commands on the columns' meanings: the column menu's
// meanings, a column made again from the meanings ticked there, and the
// columns grouped by meaning.
#include "app/window/MainForm.h"

#include "app/window/ColumnMeaningChoices.h"
#include "app/window/HandlerGuard.h"
#include "app/window/MeaningHeadings.h"
#include "app/window/RememberedSwitch.h"
#include "app/window/WindowTexts.h"
#include "app/window/WordToolTips.h"

#include "controls/ColorCheckListBox.h"

#include <QLabel>
#include <QMenu>
#include <QSet>

namespace {
// Shared by restoreGrouping() and setGroupedByMeaning(), so that reading and writing use the same
// key.
const RememberedSwitch groupByMeaning(QStringLiteral("groupByMeaning"));
} // namespace

void TfrmMain::addMeaningsSection(QMenu& menu, int k) {
    // Used for a column that holds no meanings, whose section is still added to the menu.
    static const SeedMeanings none;
    const bool known = m_meaningChoices->holds(k);
    MeaningsMenu::Handlers handlers;
    // The column number is captured by value, because a handler can run after this function has
    // returned.
    handlers.choose = [this, k](const MeaningsMenu::Chosen& chosen) {
        runGuarded(
            *m_boxes, [&] { chooseMeanings(k, chosen); }, this);
    };
    handlers.group = [this](bool grouped) {
        runGuarded(
            *m_boxes, [&] { setGroupedByMeaning(grouped); }, this);
    };
    MeaningsMenu::addTo(menu, known ? m_meaningChoices->meanings(k) : none,
                        known ? m_meaningChoices->chosen(k) : MeaningsMenu::Chosen(), m_grouped,
                        handlers);
}

// Empty when the column holds no meanings or has no choice set. Otherwise the text is made from
// the choice and the number of meanings there are to choose from.
QString TfrmMain::meaningsPart(int k) {
    if (!m_meaningChoices->holds(k) || !m_meaningChoices->chosen(k))
        return QString();
    return MeaningsMenu::headerPart(m_meaningChoices->chosen(k),
                                    int(m_meaningChoices->meanings(k).meanings.size()));
}

void TfrmMain::chooseMeanings(int k, const MeaningsMenu::Chosen& chosen) {
    if (!m_meaningChoices->holds(k) || !m_toolTips->column(k))
        return;
    // A column that could not be made again keeps its meanings.
    const MeaningsMenu::Chosen before = m_meaningChoices->chosen(k);
    // The choice has to be stored first, because remakeColumn() reads it back from
    // m_meaningChoices. If that throws, the old choice is restored and the error passed on, and
    // the history is not touched.
    m_meaningChoices->choose(k, chosen);
    try {
        remakeColumn(k);
    } catch (...) {
        m_meaningChoices->choose(k, before);
        throw;
    }
    // Back and Forward come back to the column as chosen.
    m_history.changeShown(currentGenerateState());
}

void TfrmMain::remakeColumn(int k) {
    TColorCheckListBox* list = ColumnTable[k];
    // The ticks are collected before FillColumn() replaces the rows. Case is folded on both sides,
    // so a ticked "Bank" is found again as "bank".
    QSet<QString> ticked;
    for (int row = 0; row < list->count(); ++row) {
        if (list->isChecked(row))
            ticked.insert(list->word(row).toCaseFolded());
    }
    // A copy, so that the meanings and routes set here do not leak into the options other columns
    // are made with.
    ColumnGenerator::Options options = m_columnOptions;
    options.meanings = m_meaningChoices->choice(k);
    options.routes = m_grouped;
    // One seed goes in, so the first column of the result is the one wanted. Up to here the list
    // has only been read: a throw from the generator leaves its rows as they were.
    SeedColumn column = std::move(ColumnGenerator(m_thesaurus, *this, m_stemmer.get(), exceptions())
                                      .generate(WordList{m_meaningChoices->seed(k)}, options)
                                      .front());
    FillColumn(column.words, k);
    // Nothing is searched when no word was ticked, and a ticked word that the new column lacks is
    // passed over.
    for (int row = 0; !ticked.isEmpty() && row < list->count(); ++row) {
        if (ticked.contains(list->word(row).toCaseFolded()))
            list->setChecked(row, true);
    }
    setHeaderToolTip(k, column);
    // Emptied by the meanings chosen, it says so; else as its Generate said.
    if (column.words.isEmpty() && column.headword)
        list->setEmptyText(WindowTexts::noWordsInChosenMeanings(*column.headword));
    else if (!column.words.isEmpty())
        list->setEmptyText(TColorCheckListBox::emptyNote());
    // The header's tooltip and the empty text read the column above, so the move comes after them.
    // groupColumn() follows because it asks m_toolTips for the route starts of the new words.
    m_toolTips->setColumn(k, std::move(column));
    groupColumn(k);
}

// Only sets the flag; columns already on screen are not regrouped here.
void TfrmMain::restoreGrouping() {
    m_grouped = groupByMeaning.isOn(m_settings);
}

void TfrmMain::setGroupedByMeaning(bool grouped) {
    // The flag changes before the loop, because groupColumn() reads it to decide between grouping
    // and clearing.
    m_grouped = grouped;
    groupByMeaning.remember(m_settings, grouped);
    for (int k = 1; k <= ControlTable<TColorCheckListBox>::Size; ++k)
        groupColumn(k);
}

void TfrmMain::groupColumn(int k) {
    TColorCheckListBox* list = ColumnTable[k];
    // Null when grouping is off, when the column holds no meanings or when no route starts are
    // known for it. In each case old groups are cleared, so none outlive the words they belonged
    // to.
    const std::vector<int>* starts =
        m_grouped && m_meaningChoices->holds(k) ? m_toolTips->routeStarts(k) : nullptr;
    if (!starts) {
        list->clearGroups();
        return;
    }
    MeaningHeadings::Groups groups = MeaningHeadings::of(m_meaningChoices->meanings(k), *starts);
    // Headings and group numbers go in together, because each number is an index into these
    // headings.
    list->setGroups(std::move(groups.headings), std::move(groups.groupOf));
}
