// SPDX-License-Identifier: MIT
#include "app/cli/SeedColumns.h"

#include "app/cli/DetailsJson.h"
#include "app/cli/WordJson.h"
#include "thesaurus/WordDetails.h"
#include "util/PieceWriter.h"

#include <string>

void SeedColumns::writeJson(PieceWriter& out, std::string_view firstMembers, int level,
                            const std::vector<SeedColumn>& columns, WordJson* wordJson,
                            std::vector<ColumnDetails>* details, DetailsJson* detailsJson) {
    out.put("{");
    out.put(firstMembers);
    out.put("\"level\": ");
    out.put(std::to_string(level));
    out.put(", \"columns\": [");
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
            detailsJson->write(out, words, (*details)[i]);
        } else if (wordJson) {
            wordJson->write(out, words);
        } else {
            for (qsizetype w = 0; w < words.count(); ++w) {
                if (const std::optional<std::string_view> utf8 = words.utf8At(w))
                    out.putJson(w > 0 ? ", " : "", *utf8);
                else
                    out.putJson(w > 0 ? ", " : "", words.viewAt(w));
            }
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
            const WordList& words = columns[c].words;
            if (r >= words.count())
                continue;
            if (const std::optional<std::string_view> utf8 = words.utf8At(r))
                out.put(*utf8);
            else
                out.put(words.viewAt(r));
        }
        out.put("\n");
    }
}
