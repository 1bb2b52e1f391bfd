// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordList.h"

#include <QChar>
#include <QString>

/**
 * Returns the next token of text from the 1-based position pos on and moves
 * pos past it. Leading delimiters are skipped; at the end of the text the
 * token is empty and pos stays where the skipping left it.
 */
QString ExtractToken(QStringView text, QChar delimiter, qsizetype& pos);

/**
 * Appends every token of text to list, in order. Repeated delimiters inside
 * the text give no empty tokens, but two or more trailing delimiters give one
 * empty token at the end. Only the one delimiter separates tokens.
 */
void SplitWords(QStringView text, QChar delimiter, WordList& list);

/**
 * The text with every tab and line break turned into a space, a CR LF pair
 * into one, so that a pasted list or a copied row of tab-separated words
 * reads as words separated by spaces. Line breaks are CR, LF, vertical tab,
 * form feed, NEL and the Unicode line and paragraph separators.
 */
QString breaksToSpaces(const QString& text);

/** The text without the characters of code 32 or below at either end. */
QStringView trimBlanks(QStringView text);

/**
 * The seed words of a text as the user typed it: blanks at both ends
 * dropped, the rest split at spaces; held in table when one is given (a
 * batch's, from line to line), else in one of their own.
 */
WordList seedWords(const QString& text, std::shared_ptr<WordTable> table = {});
