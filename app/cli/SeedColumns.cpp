// SPDX-License-Identifier: MIT
#include "app/cli/SeedColumns.h"

#include "app/cli/CsvWriter.h"
#include "app/cli/DetailsJson.h"
#include "app/cli/WordJson.h"
#include "thesaurus/WordDetails.h"
#include "util/PieceWriter.h"

#include <string>

namespace {

// Lays out seed columns as JSON, TSV or CSV through a PieceWriter that the caller owns. Both JSON
// forms share one set of opening, member and closing pieces, so a column held as ids has the same
// layout as one held as strings. The two table forms go row by row across the columns and so first
// need the longest column, while the batch rows go down one column after another. Nothing is kept
// here between calls: encoded words live in the caller's WordJson.
void openLine(PieceWriter& out, std::string_view firstMembers, int level) {
    out.put("{");
    out.put(firstMembers);
    out.put("\"level\": ");
    out.put(std::to_string(level));
    out.put(", \"columns\": [");
}

// The brace opened here, or in openColumn's other prefix, is closed by closeColumn.
constexpr std::string_view firstSeedMember = "{\"seed\": ";

void openColumn(PieceWriter& out, bool first, const QString& seed) {
    out.putJson(first ? firstSeedMember : ", {\"seed\": ", seed);
}

constexpr std::string_view headwordMember = ", \"headword\": ";
constexpr std::string_view wordsMember = ", \"words\": [";
// Ends the words array and the column's object; closeLine, though the same text, ends the columns
// array and openLine's object.
constexpr std::string_view closeColumn = "]}";
constexpr std::string_view closeLine = "]}";

} // namespace

void SeedColumns::writeJson(PieceWriter& out, std::string_view firstMembers, int level,
                            const std::vector<SeedColumn>& columns, WordJson* wordJson,
                            std::vector<ColumnDetails>* details, DetailsJson* detailsJson) {
    openLine(out, firstMembers, level);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::optional<QString>& headword = columns[i].headword;
        openColumn(out, i == 0, columns[i].seed);
        if (headword)
            out.putJson(headwordMember, *headword);
        else
            out.put(", \"headword\": null");
        out.put(wordsMember);
        const WordList& words = columns[i].words;
        // details wins over wordJson. It is indexed like columns, so it needs an entry for each,
        // and detailsJson must then be given too, as it is used without a check.
        if (details) {
            detailsJson->write(out, words, (*details)[i]);
        } else if (wordJson) {
            wordJson->write(out, words);
        } else {
            // Without a WordJson each word is encoded as it is written, from its UTF-8 form where
            // the table has one, else from its UTF-16 view.
            for (qsizetype w = 0; w < words.count(); ++w) {
                if (const std::optional<std::string_view> utf8 = words.utf8At(w))
                    out.putJson(w > 0 ? ", " : "", *utf8);
                else
                    out.putJson(w > 0 ? ", " : "", words.viewAt(w));
            }
        }
        out.put(closeColumn);
    }
    out.put(closeLine);
}

void SeedColumns::writeJson(PieceWriter& out, std::string_view firstMembers, int level,
                            WordTable::Id seed, WordTable::Id headword,
                            const std::shared_ptr<WordTable>& table,
                            std::span<const WordTable::Id> words, WordJson& wordJson) {
    openLine(out, firstMembers, level);
    // Seed, headword and words come from one table, so WordJson keeps its encoded strings across
    // the three calls.
    wordJson.put(out, firstSeedMember, table, seed);
    wordJson.put(out, headwordMember, table, headword);
    out.put(wordsMember);
    wordJson.write(out, table, words);
    out.put(closeColumn);
    out.put(closeLine);
}

void SeedColumns::writeTsv(PieceWriter& out, const std::vector<SeedColumn>& columns) {
    qsizetype rows = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c > 0)
            out.put("\t");
        out.putTsv(columns[c].seed);
        // The longest column sets the row count: columns of 3 and 1 words give 3 rows, the last
        // two with an empty second cell.
        rows = std::max(rows, columns[c].words.count());
    }
    out.put("\n");
    for (qsizetype r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c > 0)
                out.put("\t");
            const WordList& words = columns[c].words;
            // The tab is already out, so skipping only the word keeps later columns in place: with
            // columns of 1 and 2 words, the second row is a tab and then a word.
            if (r >= words.count())
                continue;
            if (const std::optional<std::string_view> utf8 = words.utf8At(r))
                out.putTsv(*utf8);
            else
                out.putTsv(words.viewAt(r));
        }
        out.put("\n");
    }
}

void SeedColumns::writeCsv(PieceWriter& out, const std::vector<SeedColumn>& columns) {
    CsvWriter csv(out);
    qsizetype rows = 0;
    for (const SeedColumn& column : columns) {
        csv.cell(column.seed);
        rows = std::max(rows, column.words.count());
    }
    csv.endRow();
    for (qsizetype r = 0; r < rows; ++r) {
        for (const SeedColumn& column : columns) {
            // A column that has run out still gets its cell, so every row has as many cells as the
            // header.
            if (r < column.words.count())
                csv.cell(column.words, r);
            else
                csv.emptyCell();
        }
        csv.endRow();
    }
}

void SeedColumns::writeCsvRows(PieceWriter& out, qint64 line,
                               const std::vector<SeedColumn>& columns) {
    CsvWriter csv(out);
    for (const SeedColumn& column : columns) {
        // Converted once for all the column's rows; the view passed below points into it. A seed
        // without words gives no row.
        const QByteArray seed = column.seed.toUtf8();
        for (qsizetype w = 0; w < column.words.count(); ++w) {
            csv.cell(line);
            csv.cell(std::string_view(seed.constData(), std::size_t(seed.size())));
            csv.cell(column.words, w);
            csv.endRow();
        }
    }
}
