// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordList.h"

#include <QChar>
#include <QList>
#include <QString>

/**
 * Lays out the ticked words of every column row by row: row r holds word r
 * of each column that still has one, in column order, each followed by the
 * separator; every row ends with CR LF. A column that runs out drops out, so
 * later columns move left. The row that finds no word ends the output, which
 * therefore always ends with one empty line.
 */
QString selectionRowsText(const QList<WordList>& columns, QChar separator);
