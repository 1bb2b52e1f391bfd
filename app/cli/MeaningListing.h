// SPDX-License-Identifier: MIT
#pragma once

struct CliOptions;
struct SeedMeanings;
class PieceWriter;
class WordJson;

/**
 * verbaloom-cli --list-meanings: each word's entry, found as a seed's is,
 * and its meanings numbered as --meanings and --details number them. With
 * --kind, only the meanings of those kinds, under their own numbers.
 */
namespace MeaningListing {

/**
 * A line with the word and its headword (an empty cell without an entry),
 * then a line a meaning: number, kinds comma-separated, the label as
 * written, the words separated by "|"; tab-separated, then an empty line.
 */
void writeTsv(PieceWriter& out, const SeedMeanings& meanings);
/**
 * {"word": ..., "headword": ... or null, "meanings": [{"number": N, "kinds":
 * [...], "label": ..., "words": [...]}, ...]} and a line end; words writes
 * each word.
 */
void writeJson(PieceWriter& out, WordJson& words, const SeedMeanings& meanings);

/** Lists options.seeds; the exit status: 0 listed, 1 a lookup failed. */
int run(const CliOptions& options);

} // namespace MeaningListing
