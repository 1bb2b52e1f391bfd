// SPDX-License-Identifier: MIT
#include "app/cli/MergedWords.h"

#include "app/cli/CsvWriter.h"
#include "thesaurus/ColumnGenerator.h"
#include "util/PieceWriter.h"

#include <absl/container/flat_hash_map.h>

#include <algorithm>
#include <numeric>
#include <string>

namespace {

// The table every column's words are on; a fresh one when they are on
// several, whose words then carry over by their text.
std::shared_ptr<WordTable> commonTable(const std::vector<SeedColumn>& columns) {
    std::shared_ptr<WordTable> table;
    for (const SeedColumn& column : columns) {
        const std::shared_ptr<WordTable>& own = column.words.table();
        if (column.words.isEmpty() || own == table)
            continue;
        if (table)
            return std::make_shared<WordTable>();
        table = own;
    }
    return table ? table : std::make_shared<WordTable>();
}

} // namespace

MergedWords::MergedWords(const std::vector<SeedColumn>& columns, int max) {
    const std::shared_ptr<WordTable> table = commonTable(columns);
    struct Met {
        qsizetype first; // position among the words first met
        std::size_t lastColumn;
    };
    absl::flat_hash_map<WordTable::Id, Met> met; // by folded id
    WordList firstMet(table);
    std::vector<int> holders;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const WordList& words = columns[c].words;
        const bool shared = words.table() == table;
        for (qsizetype w = 0; w < words.count(); ++w) {
            const WordTable::Id id = shared ? words.idAt(w) : table->intern(words.viewAt(w));
            const auto [at, isNew] = met.try_emplace(table->foldedId(id), Met{firstMet.count(), c});
            if (isNew) {
                firstMet.appendId(id);
                holders.push_back(1);
            } else if (at->second.lastColumn != c) {
                at->second.lastColumn = c;
                ++holders[std::size_t(at->second.first)];
            }
        }
    }

    std::vector<qsizetype> order(holders.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return holders[std::size_t(a)] > holders[std::size_t(b)];
    });
    if (max > 0 && order.size() > std::size_t(max))
        order.resize(std::size_t(max));
    m_words = WordList(table);
    m_words.reserve(qsizetype(order.size()));
    m_holders.reserve(order.size());
    for (const qsizetype w : order) {
        m_words.appendId(firstMet.idAt(w));
        m_holders.push_back(holders[std::size_t(w)]);
    }
}

void MergedWords::writeTsv(PieceWriter& out) const {
    for (qsizetype w = 0; w < m_words.count(); ++w) {
        if (const std::optional<std::string_view> utf8 = m_words.utf8At(w))
            out.putTsv(*utf8);
        else
            out.putTsv(m_words.viewAt(w));
        out.put("\t");
        out.put(std::to_string(holdersAt(w)));
        out.put("\n");
    }
}

void MergedWords::writeJson(PieceWriter& out, std::string_view firstMembers) const {
    out.put("{");
    out.put(firstMembers);
    out.put("\"words\": [");
    for (qsizetype w = 0; w < m_words.count(); ++w) {
        const std::string_view prefix = w > 0 ? ", {\"word\": " : "{\"word\": ";
        if (const std::optional<std::string_view> utf8 = m_words.utf8At(w))
            out.putJson(prefix, *utf8);
        else
            out.putJson(prefix, m_words.viewAt(w));
        out.put(", \"count\": ");
        out.put(std::to_string(holdersAt(w)));
        out.put("}");
    }
    out.put("]}");
}

void MergedWords::writeCsv(PieceWriter& out) const {
    out.put("word,count\r\n");
    writeCsvRows(out, 0);
}

void MergedWords::writeCsvRows(PieceWriter& out, qint64 line) const {
    CsvWriter csv(out);
    for (qsizetype w = 0; w < m_words.count(); ++w) {
        if (line > 0)
            csv.cell(line);
        csv.cell(m_words, w);
        csv.cell(qint64(holdersAt(w)));
        csv.endRow();
    }
}
