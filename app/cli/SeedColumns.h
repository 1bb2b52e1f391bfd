// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordList.h"

#include <QString>

#include <optional>
#include <vector>

class PieceWriter;

/** One seed word's column: the seed as given, the entry its words came from, the words. */
struct SeedColumn {
    QString seed;
    std::optional<QString> headword;
    WordList words;
};

/** How the command line prints a run's columns. */
namespace SeedColumns {

/**
 * {"level": N, "columns": [{"seed": ..., "headword": ... or null, "words":
 * [...]}, ...]}, after prefix (which a batch uses for its line number) and
 * without the line end.
 */
void writeJson(PieceWriter& out, std::string_view prefix, int level,
               const std::vector<SeedColumn>& columns);
/**
 * A line with the seeds, then row r with word r of every column, an empty
 * cell where a column has run out; tab-separated, LF line ends.
 */
void writeTsv(PieceWriter& out, const std::vector<SeedColumn>& columns);

} // namespace SeedColumns
