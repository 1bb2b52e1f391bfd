// SPDX-License-Identifier: MIT
#include "app/window/ColumnMeaningChoices.h"

// Keeps one entry per seed, numbered from 1, and replaces all earlier entries with their choices.
// A seed's meanings are found on first request and then kept. forget() drops the finder too, so
// columns must be set again before meanings() is called.
void ColumnMeaningChoices::setColumns(const QStringList& seeds, Find find) {
    m_columns.clear();
    for (const QString& seed : seeds)
        m_columns.push_back({seed, std::nullopt, std::nullopt});
    m_find = std::move(find);
}

void ColumnMeaningChoices::forget() {
    m_columns.clear();
    m_find = nullptr;
}

const SeedMeanings& ColumnMeaningChoices::meanings(int k) {
    Column& column = at(k);
    if (!column.meanings)
        column.meanings = m_find(column.seed);
    return *column.meanings;
}

MeaningChoice ColumnMeaningChoices::choice(int k) const {
    MeaningChoice choice;
    if (const Chosen& chosen = at(k).chosen)
        choice.choose(at(k).seed, *chosen);
    return choice;
}
