// SPDX-License-Identifier: MIT
#pragma once

#include "controls/ColorCheckListBox.h"

#include <QStringList>

// The words of a column, row by row.
inline QStringList columnWords(const TColorCheckListBox* column) {
    QStringList words;
    for (int row = 0; row < column->count(); ++row)
        words.append(column->word(row));
    return words;
}
