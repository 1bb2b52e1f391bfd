// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordList.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

/**
 * Lays out the ticked words of every column row by row: row r holds word r
 * of each column that still has one, in column order, each followed by the
 * separator; every row ends with CR LF. A column that runs out drops out, so
 * later columns move left. The row that finds no word ends the output, which
 * therefore always ends with one empty line.
 */
QString selectionRowsText(const QList<WordList>& columns, QChar separator);

/**
 * The columns as a table (RFC 4180): a header row of each column's heading,
 * then row r holding word r of each column, an empty cell where a column has
 * fewer. Columns without a word are left out. A field holding a comma, a
 * quote or a line break is quoted, its quotes doubled; every record ends
 * with CR LF. Nothing at all when no column holds a word. headings[i]
 * heads columns[i].
 */
QString selectionTableText(const QList<WordList>& columns, const QStringList& headings);

/**
 * Every word of the columns once, compared without regard to case as
 * WordList does, the first met kept: in column order, then row order; each
 * word followed by CR LF.
 */
QString selectionListText(const QList<WordList>& columns);

/** The number of words selectionListText() writes. */
qsizetype selectionListCount(const QList<WordList>& columns);
