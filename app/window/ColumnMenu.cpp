// SPDX-License-Identifier: MIT
#include "app/window/ColumnMenu.h"

#include "text/SplitFns.h"

#include <QMenu>

namespace {

// A word as an item's text shows it: its "&" not a shortcut's mark, and a
// long term cut so that the menu stays narrower than the window.
QString itemWord(const QString& word) {
    constexpr qsizetype Longest = 40;
    // A word of 45 characters keeps its first 39 and gets the ellipsis, 40 in all.
    QString shown = word.size() > Longest ? word.left(Longest - 1) + u'…' : word;
    // Doubled after the cut, so that the cut cannot split a pair and leave a lone mark.
    return shown.replace(u'&', QStringLiteral("&&"));
}

} // namespace

ColumnMenu::ColumnMenu(Commands commands)
    : m_commands(std::move(commands)) {}

bool ColumnMenu::isSeed(const QString& term) {
    const WordList words = seedWords(term);
    // The single word must also equal the term, so a term that splitting would alter in any way is
    // refused.
    return words.count() == 1 && words.at(0) == term;
}

QMenu* ColumnMenu::make(const Target& target, QWidget* parent) const {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("columnMenu"));
    // The menu deletes itself on closing, so a caller must not use the pointer after that; the
    // parent deletes it if it goes first.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // A greyed item says why it is.
    menu->setToolTipsVisible(true);
    addWordItems(*menu, target);
    // Without a word no items were added, and the menu starts with the history part instead of a
    // separator.
    if (!menu->isEmpty())
        menu->addSeparator();
    addHistoryItems(*menu, target);
    return menu;
}

void ColumnMenu::addWordItems(QMenu& menu, const Target& target) const {
    if (target.word.isEmpty())
        return;
    // Copied into the actions, which run after this call, when the target may be gone. They also
    // hold `this`, so the ColumnMenu must outlive the menu. The commands get the whole word, not
    // the cut one shown.
    const QString word = target.word;
    const QString shown = itemWord(word);
    const bool seed = isSeed(word);
    QAction* add = menu.addAction(QStringLiteral("Add “%1” as a seed").arg(shown),
                                  [this, word] { m_commands.addSeed(word); });
    QAction* lookUp = menu.addAction(QStringLiteral("Look up “%1”").arg(shown),
                                     [this, word] { m_commands.lookUp(word); });
    for (QAction* action : {add, lookUp}) {
        action->setEnabled(seed);
        if (!seed)
            action->setToolTip(notASeed());
    }
    // Left enabled for terms of several words, which can be copied though they cannot be seeds.
    menu.addAction(QStringLiteral("Copy “%1”").arg(shown),
                   [this, word] { m_commands.copyWord(word); });
}

void ColumnMenu::addHistoryItems(QMenu& menu, const Target& target) const {
    QAction* back = menu.addAction(QStringLiteral("Back"), [this] { m_commands.back(); });
    back->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    back->setEnabled(target.canGoBack);
    QAction* forward = menu.addAction(QStringLiteral("Forward"), [this] { m_commands.forward(); });
    forward->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    forward->setEnabled(target.canGoForward);
    // Ties the keys to the action's own widget, so that they do not act across the whole window.
    for (QAction* action : {back, forward})
        action->setShortcutContext(Qt::WidgetShortcut);
}
