// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/ColumnGenerator.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

class ColumnDetails;
class DetailsJson;
class PieceWriter;
class WordJson;

/** How the command line prints a run's columns. */
namespace SeedColumns {

/**
 * {"level": N, "columns": [{"seed": ..., "headword": ... or null, "words":
 * [...]}, ...]}, without the line end. firstMembers, when given, come first
 * in the object and end in ", " (a batch's "line": N, ). words, when given,
 * keeps each word's JSON for the next time it is written. With details, one
 * for each column, and detailsJson, each word is an object that says where
 * it came from.
 */
void writeJson(PieceWriter& out, std::string_view firstMembers, int level,
               const std::vector<SeedColumn>& columns, WordJson* words = nullptr,
               std::vector<ColumnDetails>* details = nullptr, DetailsJson* detailsJson = nullptr);
/**
 * writeJson of one column whose seed, headword and words are all words of
 * table, held as ids; wordJson writes each.
 */
void writeJson(PieceWriter& out, std::string_view firstMembers, int level, WordTable::Id seed,
               WordTable::Id headword, const std::shared_ptr<WordTable>& table,
               std::span<const WordTable::Id> words, WordJson& wordJson);
/**
 * A line with the seeds, then row r with word r of every column, an empty
 * cell where a column has run out; tab-separated, LF line ends. A word's
 * tabs, line breaks and other control characters are escaped (\t, \n, \x1b).
 */
void writeTsv(PieceWriter& out, const std::vector<SeedColumn>& columns);
/**
 * The table of writeTsv in CSV (CsvWriter): a header row with the seeds,
 * then row r with word r of every column, an empty cell where a column has
 * run out; CR LF line ends.
 */
void writeCsv(PieceWriter& out, const std::vector<SeedColumn>& columns);
/** A batch line's rows line,seed,word, a row a word, column by column, after batchCsvHeader. */
void writeCsvRows(PieceWriter& out, qint64 line, const std::vector<SeedColumn>& columns);
inline constexpr std::string_view batchCsvHeader = "line,seed,word\r\n";

} // namespace SeedColumns
