// SPDX-License-Identifier: MIT
#pragma once

#include "app/window/MeaningsMenu.h"

#include "thesaurus/MeaningChoice.h"
#include "thesaurus/SeedMeanings.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The meanings of the columns a Generate showed: each seed's meanings,
// looked up when first asked for, and those chosen for its column, which
// it is made again from alone.
class ColumnMeaningChoices {
public:
    using Chosen = MeaningsMenu::Chosen;
    using Find = std::function<SeedMeanings(const QString& seed)>;

    // Column k (from 1) shows seeds[k - 1], made from every meaning; find
    // looks a seed's meanings up as its column found them.
    void setColumns(const QStringList& seeds, Find find);
    // The columns' answers are not the thesaurus's any more.
    void forget();

    bool holds(int k) const { return k >= 1 && k <= int(m_columns.size()); }
    const QString& seed(int k) const { return at(k).seed; }
    // Looked up on the first call; a failure propagates, and the next call tries again.
    const SeedMeanings& meanings(int k);
    const Chosen& chosen(int k) const { return at(k).chosen; }
    void choose(int k, Chosen chosen) { at(k).chosen = std::move(chosen); }
    // The meanings column k alone is made from, as the options take them.
    MeaningChoice choice(int k) const;

private:
    struct Column {
        QString seed;
        Chosen chosen;
        std::optional<SeedMeanings> meanings;
    };
    Column& at(int k) { return m_columns.at(std::size_t(k - 1)); }
    const Column& at(int k) const { return m_columns.at(std::size_t(k - 1)); }

    std::vector<Column> m_columns;
    Find m_find;
};
