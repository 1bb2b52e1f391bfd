// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>
#include <QtGlobal>

#include <string_view>

class PieceWriter;
class WordList;

/**
 * Rows of CSV (RFC 4180) through a PieceWriter, in UTF-8: cells separated
 * by commas, rows ended by CR LF. A cell that holds a comma, a quote, a tab
 * or a line break is quoted, its quotes doubled; its tabs and line breaks
 * stay as they are, so that a reader gets the word back whole. Any other
 * control character (C0, DEL, C1) is written \xHH, as a TSV cell writes it:
 * none reaches a terminal raw. A backslash stays as it is. Text that is not
 * UTF-8 is decoded with replacement characters.
 */
class CsvWriter {
public:
    explicit CsvWriter(PieceWriter& out)
        : m_out(out) {}

    /** A cell of UTF-8 text; an empty one is written "", so that a row of it is no blank line. */
    void cell(std::string_view utf8);
    void cell(QStringView text);
    /** The word at index of words. */
    void cell(const WordList& words, qsizetype index);
    void cell(qint64 number);
    /** A cell with nothing in it: a column that has run out. */
    void emptyCell() { separate(); }
    void endRow();

private:
    void separate();
    void put(std::string_view utf8);

    PieceWriter& m_out;
    bool m_inRow = false;
};
