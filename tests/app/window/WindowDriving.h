// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

// The window driven as a user does, by its controls' names.

// Types seeds into the edit box, picks level and presses Generate.
inline void generateIn(QWidget& window, const QString& seeds, int level = 1) {
    window.findChild<QLineEdit*>(QStringLiteral("edWords"))->setText(seeds);
    window.findChild<QComboBox*>(QStringLiteral("cbLevel"))->setCurrentIndex(level - 1);
    window.findChild<QPushButton*>(QStringLiteral("btnGenerate"))->click();
}

// Picks the item of the drop-down `list` that reads `item`; false when it has none.
[[nodiscard]] inline bool chooseIn(QWidget& window, const QString& list, const QString& item) {
    auto* choices = window.findChild<QComboBox*>(list);
    const int index = choices ? choices->findText(item) : -1;
    if (index < 0)
        return false;
    choices->setCurrentIndex(index);
    return true;
}
