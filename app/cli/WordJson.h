// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordTable.h"
#include "util/TableAllocator.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

class PieceWriter;
class WordList;

/**
 * Each word's JSON string, encoded once and then copied: a batch writes the
 * same words line after line, and the words of one word table are bounded
 * by the thesaurus, not by the input.
 *
 * Paired against a build whose batch encodes every word as it writes it,
 * batch (b) ran at 0.941 of its CPU time (quartiles 0.889 to 0.996, 100
 * pairs, `script/bench --batch --before` that build). A single run writes
 * through it too: W encoding each word as it wrote it took 1.023 of the CPU
 * time (quartiles 0.929 to 1.147, 60 pairs).
 */
class WordJson {
public:
    /** The words as JSON strings separated by ", ", in UTF-8. */
    void write(PieceWriter& out, const WordList& words);
    /** The same, of words held as ids of table. */
    void write(PieceWriter& out, const std::shared_ptr<WordTable>& table,
               std::span<const WordTable::Id> words);

    /** prefix, then the word held as id of table as a JSON string. */
    void put(PieceWriter& out, std::string_view prefix, const std::shared_ptr<WordTable>& table,
             WordTable::Id id);

private:
    struct Span {
        quint32 begin = 0;
        quint32 size = 0; // 0: not encoded yet (a JSON string has two bytes at least)
    };

    // Starts on table's words, when they are not those of the last call.
    void use(const std::shared_ptr<WordTable>& table);
    const Span& spanOf(WordTable::Id id);

    // Held so that a table freed and another made at its address is not taken for it.
    std::shared_ptr<WordTable> m_table;
    std::vector<Span, TableAllocator<Span>> m_spans; // by word id
    std::vector<char, TableAllocator<char>> m_text;
};
