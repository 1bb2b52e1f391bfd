// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string_view>

class PieceWriter;
class ThesaurusClient;
class WordJson;

/**
 * Batch lines of one seed word that a compiled thesaurus holds as it is
 * spelled, at level 1, in JSON: such a line's one column is its entry's
 * words as they lie in the compiled file (IWordApplication::EntryOf), and is
 * written from there, without the seed list, the expansion's lookups and
 * the columns that answer a line of any other kind (SeedRunner). The output
 * is the same either way.
 *
 * Every one-word headword of English, a line each (batch (a') of
 * bench/README.md), took 0.479 of the CPU time of the same lines answered
 * through the connection (quartiles 0.448 to 0.507, 60 pairs of
 * `script/bench --batch --before` a build that answers every line so): a
 * line costs its lookup and its JSON, little more.
 */
class OneWordLines {
public:
    /** Columns of at most max words, 0 for all, from the thesaurus client has open. */
    OneWordLines(ThesaurusClient& client, int max);
    ~OneWordLines();
    OneWordLines(const OneWordLines&) = delete;
    OneWordLines& operator=(const OneWordLines&) = delete;

    /**
     * Writes the object of line, in UTF-8, with lineMember first, and its
     * line end, when line is of its kind; else writes nothing and returns
     * false. words writes the words, as it does the other lines'.
     */
    bool answer(PieceWriter& out, WordJson& words, std::string_view lineMember,
                std::string_view line);
    /** A hint that line is answered soon, the step-th of SeedRunner::hintSteps. */
    void prefetch(std::string_view line, int step);

    /**
     * The one word of line, the blanks around it left out, as the seed text
     * of line splits it; empty when line holds none or more than one, or
     * anything that a seed text takes as a break.
     */
    static std::string_view oneWord(std::string_view line);

private:
    ThesaurusClient& m_thesaurus;
    int m_max;
};
