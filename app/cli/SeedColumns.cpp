// SPDX-License-Identifier: MIT
#include "app/cli/SeedColumns.h"

#include "app/cli/PieceWriter.h"
#include "app/cli/WordJson.h"
#include "thesaurus/WordDetails.h"

#include <string>

namespace {

void putNumbers(PieceWriter& out, const QList<int>& numbers) {
    out.put("[");
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            out.put(", ");
        out.put(std::to_string(numbers[i]));
    }
    out.put("]");
}

void putStrings(PieceWriter& out, const QStringList& strings) {
    out.put("[");
    for (qsizetype i = 0; i < strings.size(); ++i)
        out.putJson(i > 0 ? ", " : "", strings[i]);
    out.put("]");
}

// {"word": ..., "level": N, "via": ..., "meaning": N, "meanings": [...],
// "kinds": [...], "label": ..., "relation": ..., "notes": [...]}
void putDetailed(PieceWriter& out, QStringView word, const WordDetails& details) {
    out.putJson("{\"word\": ", word);
    out.put(", \"level\": " + std::to_string(details.level));
    out.putJson(", \"via\": ", details.via);
    out.put(", \"meaning\": " + std::to_string(details.meaning) + ", \"meanings\": ");
    putNumbers(out, details.meanings);
    out.put(", \"kinds\": ");
    putStrings(out, WordSense::kindNames(details.kinds));
    out.putJson(", \"label\": ", details.label);
    out.putJson(", \"relation\": ", WordSense::relationName(details.relation));
    out.put(", \"notes\": ");
    putStrings(out, details.notes);
    out.put("}");
}

} // namespace

void SeedColumns::writeJson(PieceWriter& out, std::string_view firstMembers, int level,
                            const std::vector<SeedColumn>& columns, WordJson* wordJson,
                            std::vector<ColumnDetails>* details) {
    out.put("{");
    out.put(firstMembers);
    out.put("\"level\": " + std::to_string(level) + ", \"columns\": [");
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::optional<QString>& headword = columns[i].headword;
        out.putJson(i > 0 ? ", {\"seed\": " : "{\"seed\": ", columns[i].seed);
        if (headword)
            out.putJson(", \"headword\": ", *headword);
        else
            out.put(", \"headword\": null");
        out.put(", \"words\": [");
        const WordList& words = columns[i].words;
        if (details) {
            for (qsizetype w = 0; w < words.count(); ++w) {
                if (w > 0)
                    out.put(", ");
                putDetailed(out, words.viewAt(w), (*details)[i].at(w));
            }
        } else if (wordJson) {
            wordJson->write(out, words);
        } else {
            for (qsizetype w = 0; w < words.count(); ++w)
                out.putJson(w > 0 ? ", " : "", words.viewAt(w));
        }
        out.put("]}");
    }
    out.put("]}");
}

void SeedColumns::writeTsv(PieceWriter& out, const std::vector<SeedColumn>& columns) {
    qsizetype rows = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c > 0)
            out.put("\t");
        out.put(columns[c].seed);
        rows = std::max(rows, columns[c].words.count());
    }
    out.put("\n");
    for (qsizetype r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c > 0)
                out.put("\t");
            if (r < columns[c].words.count())
                out.put(columns[c].words.viewAt(r));
        }
        out.put("\n");
    }
}
