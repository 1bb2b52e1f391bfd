// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/ColumnGenerator.h"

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
 * A line with the seeds, then row r with word r of every column, an empty
 * cell where a column has run out; tab-separated, LF line ends.
 */
void writeTsv(PieceWriter& out, const std::vector<SeedColumn>& columns);

} // namespace SeedColumns
