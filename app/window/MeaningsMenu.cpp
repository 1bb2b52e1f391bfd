// SPDX-License-Identifier: MIT
#include "app/window/MeaningsMenu.h"

#include "app/window/MeaningHeadings.h"

#include "thesaurus/SeedMeanings.h"

#include <QMenu>

#include <algorithm>
#include <memory>

namespace {

// Words an item shows before "…".
constexpr std::size_t ShownWords = 3;

// A menu takes '&' for the letter after it.
QString literal(QString text) {
    return text.replace(u'&', QStringLiteral("&&"));
}

} // namespace

// Adds one checkable item per meaning, then the two fixed items. The items' handlers run after
// this call has returned, so they hold only copies: the shared item list and the handlers. Each
// passes on the new choice without redrawing the menu.
void MeaningsMenu::addTo(QMenu& menu, const SeedMeanings& meanings, const Chosen& chosen,
                         bool grouped, const Handlers& handlers) {
    if (!menu.isEmpty())
        menu.addSeparator();
    // Shared by the items' handlers, since a click on one meaning has to read the ticks of them
    // all.
    auto items = std::make_shared<std::vector<QAction*>>();
    // The binary search needs the chosen numbers in ascending order; with no choice every meaning
    // counts as ticked.
    const auto isChosen = [&chosen](int number) {
        return !chosen || std::ranges::binary_search(*chosen, number);
    };
    for (const SeedMeaning& meaning : meanings.meanings) {
        QAction* item = menu.addAction(literal(itemText(meanings, meaning)));
        item->setData(meaning.number);
        item->setCheckable(true);
        item->setChecked(isChosen(meaning.number));
        item->setEnabled(meaning.isTaken);
        items->push_back(item);
    }
    const Handlers kept = handlers;
    for (QAction* item : *items) {
        QObject::connect(item, &QAction::triggered, &menu, [items, kept] {
            std::vector<int> ticked;
            for (const QAction* each : *items) {
                if (each->isChecked())
                    ticked.push_back(each->data().toInt());
            }
            // All ticked is passed on as no choice, the same as "All meanings": 9 of 9 gives none,
            // 2 of 9 a list of two. Nothing ticked gives an empty list, which is a choice of its
            // own.
            kept.choose(ticked.size() == items->size() ? Chosen() : Chosen(std::move(ticked)));
        });
    }
    if (!items->empty())
        menu.addSeparator();

    QAction* all = menu.addAction(QStringLiteral("All meanings"));
    all->setCheckable(true);
    all->setChecked(!chosen);
    all->setEnabled(!items->empty());
    // Qt has already flipped the tick when this runs. Setting it back emits no triggered signal,
    // so the handler doesn't call itself.
    QObject::connect(all, &QAction::triggered, &menu, [all, wasAll = !chosen, kept] {
        // Ticked again when unticked: every meaning is the most there is.
        all->setChecked(true);
        if (!wasAll)
            kept.choose(Chosen());
    });

    QAction* group = menu.addAction(QStringLiteral("Group by meaning"));
    group->setCheckable(true);
    group->setChecked(grouped);
    QObject::connect(group, &QAction::triggered, &menu,
                     [kept](bool checked) { kept.group(checked); });
}

QString MeaningsMenu::itemText(const SeedMeanings& meanings, const SeedMeaning& meaning) {
    QStringList words;
    for (std::size_t i = 0; i < std::min(ShownWords, meaning.words.size()); ++i)
        words.append(meanings.text(meaning.words[i]));
    if (meaning.words.size() > ShownWords)
        words.append(QStringLiteral("…"));
    const QString title = MeaningHeadings::title(meaning);
    // Both texts go in with one arg call, so a "%2" inside the title would not be taken for a
    // placeholder.
    return words.isEmpty() ? title
                           : QStringLiteral("%1 · %2").arg(title, words.join(QStringLiteral(", ")));
}

QString MeaningsMenu::headerPart(const Chosen& chosen, int count) {
    if (!chosen)
        return QString();
    return QStringLiteral("%1 of %2 %3")
        .arg(chosen->size())
        .arg(count)
        .arg(count == 1 ? QStringLiteral("meaning") : QStringLiteral("meanings"));
}
