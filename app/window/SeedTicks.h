// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <utility>
#include <vector>

class TColorCheckListBox;

// The words ticked under each seed in this run, so that a Generate that puts
// a seed's words in a column again, in any column and at any level, ticks
// them again. Seeds are told apart as typed, without regard to case; words
// as the columns tell them apart.
class SeedTicks {
public:
    // A column as shown, and the seed its words are of.
    using Shown = std::pair<QString, const TColorCheckListBox*>;

    // Takes what the columns show: a word ticked in one of its seed's columns
    // is remembered under that seed, one that they show unticked is not;
    // words they do not show keep what was remembered of them.
    void take(const std::vector<Shown>& columns);
    // Ticks in `column`, just filled with the words of `seed`, the words
    // remembered under that seed.
    void restore(const QString& seed, TColorCheckListBox& column) const;
    void clear() { m_ticked.clear(); }
    bool isEmpty() const { return m_ticked.isEmpty(); }

private:
    // Case folded words by case folded seed.
    QHash<QString, QSet<QString>> m_ticked;
};
