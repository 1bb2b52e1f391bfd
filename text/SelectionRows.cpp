// SPDX-License-Identifier: MIT
#include "text/SelectionRows.h"

// Goes round the columns once per row and stops after the first row that gets no word, so columns
// (a, b) and (c) give the rows "a c", "b" and an empty one.
QString selectionRowsText(const QList<WordList>& columns, QChar separator) {
    QString text;
    for (qsizetype row = 0;; ++row) {
        bool emitted = false;
        for (const WordList& column : columns) {
            if (column.count() > row) {
                text += column.at(row);
                text += separator;
                emitted = true;
            }
        }
        text += u"\r\n";
        if (!emitted)
            return text;
    }
}
