// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

// Input quoted in a message on standard error. A terminal acts on control
// characters, so none of the input's reaches it: each is written as an escape
// (\0, \t, \n, \r, \x1b), and a backslash of the input stays as it is.

/** The longest quote of a line or an argument once escaped, in UTF-16 code units. */
constexpr qsizetype quotedInputCharacters = 80;

/** text escaped, and cut to quotedInputCharacters with "…" after it when longer. */
QString quotedInput(QStringView text);
/** text escaped, whole: a file's name, which its tail tells apart as much as its head. */
QString escapedInput(QStringView text);
/** A message made elsewhere, which may quote input: escaped but for its line breaks. */
QString escapedMessage(QStringView text);
