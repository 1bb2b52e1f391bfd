// SPDX-License-Identifier: MIT
#include "app/cli/MergedWords.h"

#include "app/cli/CliOptions.h"
#include "app/cli/CsvWriter.h"
#include "thesaurus/ColumnGenerator.h"
#include "util/PieceWriter.h"

#include <algorithm>
#include <charconv>
#include <span>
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

void MergedWords::merge(const std::vector<SeedColumn>& columns, int max) {
    // A column holds each word once, as the columns compare words: the
    // columns that hold a word are the times its folded id is met, a byte
    // each for at most ten columns. The first time is its place in the order
    // met. Against a hash map by folded id and a stable sort, W merged
    // (`script/bench --merge`'s command) took 0.840 and 0.794 of the CPU time
    // in two runs (quartiles 0.800 to 0.865, 0.641 to 0.892, 60 pairs each),
    // 49.4 million instructions against 72.2 (callgrind) and 885 page faults
    // against 1,292.
    static_assert(CliOptions::maxSeeds < 256);
    m_table = commonTable(columns);
    m_met.clear();
    for (const SeedColumn& column : columns) {
        const WordList& words = column.words;
        const bool shared = words.table() == m_table;
        for (const WordTable::Id own : words.ids()) {
            const WordTable::Id id = shared ? own : m_table->intern(words.table()->view(own));
            const WordTable::Id folded = m_table->foldedId(id);
            if (folded >= m_holdersOf.size())
                m_holdersOf.resize(std::size_t(m_table->size()));
            if (m_holdersOf[folded]++ == 0)
                m_met.push_back(id);
        }
    }

    // Most-shared first, ties as met: sorted by counting, with a bucket for
    // each number of holders.
    int most = 0;
    for (const WordTable::Id id : m_met)
        most = std::max<int>(most, m_holdersOf[m_table->foldedId(id)]);
    std::vector<std::size_t> firstOf(std::size_t(most) + 2); // by most - holders
    for (const WordTable::Id id : m_met)
        ++firstOf[std::size_t(most - m_holdersOf[m_table->foldedId(id)]) + 1];
    for (std::size_t h = 1; h < firstOf.size(); ++h)
        firstOf[h] += firstOf[h - 1];
    m_words.resize(m_met.size());
    for (const WordTable::Id id : m_met) {
        quint8& holders = m_holdersOf[m_table->foldedId(id)];
        m_words[firstOf[std::size_t(most - holders)]++] = {id, holders};
        holders = 0;
    }
    if (max > 0 && m_words.size() > std::size_t(max))
        m_words.resize(std::size_t(max));
}

void MergedWords::writeTsv(PieceWriter& out) const {
    for (const Word& word : m_words) {
        if (const std::optional<std::string_view> utf8 = m_table->utf8(word.id))
            out.putTsv(*utf8);
        else
            out.putTsv(m_table->view(word.id));
        out.put("\t");
        out.put(std::to_string(word.holders));
        out.put("\n");
    }
}

void MergedWords::writeJson(PieceWriter& out, std::string_view firstMembers) const {
    out.put("{");
    out.put(firstMembers);
    out.put("\"words\": [");
    constexpr std::string_view countMember = ", \"count\": ";
    constexpr std::size_t countRoom = countMember.size() + 12; // the digits and the brace
    for (std::size_t w = 0; w < m_words.size(); ++w) {
        const std::string_view prefix = w > 0 ? ", {\"word\": " : "{\"word\": ";
        const std::optional<std::string_view> utf8 = m_table->utf8(m_words[w].id);
        const QStringView view = utf8 ? QStringView() : m_table->view(m_words[w].id);
        const std::size_t bound =
            utf8 ? PieceWriter::jsonBound(*utf8) : PieceWriter::jsonBound(view);
        char* at = out.room(prefix.size() + bound + countRoom);
        at = std::copy(prefix.begin(), prefix.end(), at);
        at = utf8 ? PieceWriter::encodeJson(at, *utf8) : PieceWriter::encodeJson(at, view);
        at = std::copy(countMember.begin(), countMember.end(), at);
        at = std::to_chars(at, at + 11, m_words[w].holders).ptr;
        *at++ = '}';
        out.wrote(at);
    }
    out.put("]}");
}

void MergedWords::writeCsv(PieceWriter& out) const {
    CsvWriter csv(out);
    csv.cell(std::string_view("word"));
    csv.cell(std::string_view("count"));
    csv.endRow();
    writeRows(csv, 0);
}

void MergedWords::writeCsvRows(PieceWriter& out, qint64 line) const {
    CsvWriter csv(out);
    writeRows(csv, line);
}

void MergedWords::writeRows(CsvWriter& csv, qint64 line) const {
    for (const Word& word : m_words) {
        if (line > 0)
            csv.cell(line);
        if (const std::optional<std::string_view> utf8 = m_table->utf8(word.id))
            csv.cell(*utf8);
        else
            csv.cell(m_table->view(word.id));
        csv.cell(qint64(word.holders));
        csv.endRow();
    }
}
