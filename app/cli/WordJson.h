// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordTable.h"

#include <memory>
#include <string_view>
#include <vector>

class WordList;

/**
 * Each word's JSON string, encoded once and then copied: a batch writes the
 * same words line after line, and the words of one word table are bounded
 * by the thesaurus, not by the input.
 */
class WordJson {
public:
    /** The word at index of words, as a quoted JSON string in UTF-8; valid until the next call. */
    std::string_view of(const WordList& words, qsizetype index);

private:
    struct Span {
        quint32 begin = 0;
        quint32 size = 0; // 0: not encoded yet (a JSON string has two bytes at least)
    };

    // Held so that a table freed and another made at its address is not taken for it.
    std::shared_ptr<WordTable> m_table;
    std::vector<Span> m_spans; // by word id
    std::vector<char> m_text;
};
