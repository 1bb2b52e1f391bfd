// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordTable.h"

#include <QStringView>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ColumnDetails;
class PieceWriter;
class SenseTable;
class WordList;

/**
 * The words of a column as JSON objects that say where each came from:
 * {"word": ..., "level": N, "via": ..., "meaning": N, "meanings": [...],
 * "kinds": [...], "label": ..., "relation": ..., "notes": [...]}. A column
 * of level 3 repeats a few thousand words, labels and notes a hundred
 * thousand times: each one's JSON is made once and copied after.
 */
class DetailsJson {
public:
    DetailsJson();
    ~DetailsJson();

    /** The words, with details their details, separated by ", ". */
    void write(PieceWriter& out, const WordList& words, ColumnDetails& details);

private:
    // The JSON string of a word of table, by its id.
    std::string_view wordJson(const std::shared_ptr<WordTable>& table, WordTable::Id id);
    std::string_view labelJson(const SenseTable* senses, quint32 label);
    std::string_view notesJson(const SenseTable* senses, quint32 notes);
    void follow(const SenseTable* senses);

    std::shared_ptr<WordTable> m_table;
    std::vector<std::string> m_words; // by id; empty until made
    const SenseTable* m_senses = nullptr;
    std::vector<std::string> m_labels;
    std::vector<std::string> m_notes;
    std::string m_scratch;
};
