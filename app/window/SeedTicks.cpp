// SPDX-License-Identifier: MIT
#include "app/window/SeedTicks.h"

#include "controls/ColorCheckListBox.h"

// Keeps the ticked words of each seed between fillings of the columns. Taking first gathers what
// all columns show, then changes the memory, so every column is compared with the same remembered
// words; restoring ticks them in a refilled column.
void SeedTicks::take(const std::vector<Shown>& columns) {
    // A seed shown twice keeps a word that either column ticks.
    QHash<QString, QSet<QString>> ticked;
    QHash<QString, QSet<QString>> unticked;
    for (const auto& [seed, column] : columns) {
        const QString key = seed.toCaseFolded();
        for (const int row : column->checkedRows())
            ticked[key].insert(column->word(row).toCaseFolded());
        const auto remembered = m_ticked.constFind(key);
        if (remembered == m_ticked.cend())
            continue;
        for (const int row : column->rowsOf(remembered->values())) {
            if (!column->isChecked(row))
                unticked[key].insert(column->word(row).toCaseFolded());
        }
    }
    // Unticked words go before ticked ones are added: "airy" ticked in one column and not in the
    // other is removed, then put back.
    for (auto it = unticked.cbegin(); it != unticked.cend(); ++it) {
        QSet<QString>& words = m_ticked[it.key()];
        words.subtract(it.value());
    }
    for (auto it = ticked.cbegin(); it != ticked.cend(); ++it)
        m_ticked[it.key()].unite(it.value());
    m_ticked.removeIf([](const auto& entry) { return entry.value().isEmpty(); });
}

void SeedTicks::restore(const QString& seed, TColorCheckListBox& column) const {
    const auto remembered = m_ticked.constFind(seed.toCaseFolded());
    if (remembered != m_ticked.cend())
        column.check(column.rowsOf(remembered->values()));
}
