// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

class QMenu;
class QWidget;

// The menu of a word column, opened on its header or its rows: first what
// can be done with the word it was opened on, then the steps through this
// run's Generates. Each part of the menu is made by one function of its own;
// a separator comes between parts.
class ColumnMenu {
public:
    // What the items do.
    struct Commands {
        std::function<void(const QString& word)> addSeed;
        std::function<void(const QString& word)> lookUp;
        std::function<void(const QString& word)> copyWord;
        std::function<void()> back;
        std::function<void()> forward;
    };
    // What the menu is opened on.
    struct Target {
        // The column, from 1, and the seed its words are of.
        int column = 0;
        QString seed;
        // The word of the row it was opened on, or of the column's selected
        // row when opened on the header; empty for none.
        QString word;
        bool canGoBack = false;
        bool canGoForward = false;
    };

    explicit ColumnMenu(Commands commands);

    // The menu for `target`, deleted once closed.
    QMenu* make(const Target& target, QWidget* parent) const;

    // Whether `term` can be a seed: seeds are split at spaces.
    static bool isSeed(const QString& term);
    static QString notASeed() { return QStringLiteral("A seed is one word"); }

private:
    void addWordItems(QMenu& menu, const Target& target) const;
    void addHistoryItems(QMenu& menu, const Target& target) const;

    Commands m_commands;
};
