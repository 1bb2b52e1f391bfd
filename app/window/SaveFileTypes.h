// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QSettings;

// The types of file Save writes, as its dialog offers them, and the type
// kept from one save to the next, also from run to run.
namespace SaveFileTypes {

enum class Layout {
    // The ticked words row by row, each followed by a comma.
    Rows,
    // A table: a header row of the seeds, a column per seed.
    Table,
    // Every ticked word once, one a line.
    List,
};

struct Type {
    // The dialog's name filter.
    QString filter;
    // Its name in the settings.
    QString key;
    Layout layout;
};

// In the dialog's order: the designed two first.
const QList<Type>& types();
QStringList nameFilters();
// The type of a name filter; the first for one not offered.
const Type& byFilter(const QString& filter);

// The type of the last save, as `settings` keep it; the first when none is.
const Type& remembered(const QSettings& settings);
void remember(QSettings& settings, const Type& type);

} // namespace SaveFileTypes
