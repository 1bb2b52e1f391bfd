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
 * Against encoding every word as it is written, batch (b) took 0.824 of
 * the CPU time (quartiles 0.756 to 0.868, 60 pairs) and (a) 0.813
 * (`script/bench --batch --before` a build that encodes each word so). A
 * single run writes through it too: W took 0.968 of the CPU time of
 * encoding each word as it is written (quartiles 0.886 to 1.057, 300 pairs;
 * 0.961 in a run of 100), `script/bench --before` that same build.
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
