// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordTable.h"

#include <QtGlobal>

#include <memory>
#include <string_view>
#include <vector>

class CsvWriter;
class PieceWriter;
struct SeedColumn;

/**
 * The words of a run's columns as one list (--merge): each word once,
 * compared as the columns compare words (ignoring case) and spelled as first
 * met, with the number of columns that hold it. The most-shared come first;
 * ties keep the order first met, column by column and then word by word.
 * One object merges a batch's lines one after the other.
 */
class MergedWords {
public:
    /** The list of columns, in place of the one before; max: the most words kept, 0 for all. */
    void merge(const std::vector<SeedColumn>& columns, int max);

    /** A line of word<TAB>count for each word, LF line ends, the word escaped as a TSV cell. */
    void writeTsv(PieceWriter& out) const;
    /**
     * {"words": [{"word": "...", "count": N}, ...]}, without the line end;
     * firstMembers, when given, first in the object, ending in ", ".
     */
    void writeJson(PieceWriter& out, std::string_view firstMembers = {}) const;
    /** The header row word,count, then a row for each word, in CSV. */
    void writeCsv(PieceWriter& out) const;
    /** A batch line's rows line,word,count, in CSV, after batchCsvHeader. */
    void writeCsvRows(PieceWriter& out, qint64 line) const;
    static constexpr std::string_view batchCsvHeader = "line,word,count\r\n";

private:
    struct Word {
        WordTable::Id id;
        int holders;
    };

    // Rows of CSV, after line's cell when line is above 0.
    void writeRows(CsvWriter& csv, qint64 line) const;

    std::shared_ptr<WordTable> m_table;
    std::vector<Word> m_words;
    // By folded id, how many columns hold the word; all 0 between merges, so
    // that a line does not pay for a table's worth of them. Batch (a) of
    // bench/README.md merged took 0.568 of the CPU time of a table of them
    // made for each line (quartiles 0.547 to 0.599, 20 pairs of `hyperfine
    // -N` runs of batch (a)'s command with --merge, against such a build).
    std::vector<quint8> m_holdersOf;
    std::vector<WordTable::Id> m_met; // the words in the order first met
};
