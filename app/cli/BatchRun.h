// SPDX-License-Identifier: MIT
#pragma once

#include "app/cli/DetailsJson.h"
#include "app/cli/MergedWords.h"
#include "app/cli/WordJson.h"
#include "util/PieceWriter.h"

#include <QString>

#include <chrono>
#include <string_view>

class OneWordLines;
class SeedRunner;
struct CliOptions;

/**
 * verbaloom-cli --batch: every line of a file (or of standard input) is one
 * seed text, answered in order by one open thesaurus that keeps its answers
 * from line to line. A line's result is written whole as soon as it is done;
 * a line refused or failed is reported in its place and the run goes on.
 * A line of one word that the compiled thesaurus holds is answered straight
 * from it (OneWordLines) where the output asked for allows, alike.
 */
class BatchRun {
public:
    explicit BatchRun(const CliOptions& options);
    ~BatchRun();
    BatchRun(const BatchRun&) = delete;
    BatchRun& operator=(const BatchRun&) = delete;

    /**
     * Reads and answers the whole input, or up to a SIGINT or SIGTERM.
     * Returns the exit status: 0 every line answered, 1 a line refused or a
     * lookup failed, 2 the input unreadable, 128 + the signal when stopped.
     * Output the system refuses stops the run: PieceWriter::WriteFailed.
     */
    int run();

private:
    using Clock = std::chrono::steady_clock;

    int runOn(int fd, const QString& inputName);
    // Hints the seeds of the lines read in after the current one, nearest last.
    void hintLinesAhead(SeedRunner& runner, std::string_view ahead);
    void answer(SeedRunner& runner, qint64 number, std::string_view bytes);
    // The line's list, merged into m_merged.
    void writeMerged(qint64 number);
    void refuse(qint64 number, const QString& why);
    // "line": N, as the first member of a line's object.
    std::string_view lineMember(qint64 number);
    void flush();

    const CliOptions& m_options;
    PieceWriter m_out;
    WordJson m_wordJson;
    DetailsJson m_detailsJson;
    MergedWords m_merged;
    // Lines of one word, answered straight from the compiled thesaurus.
    std::unique_ptr<OneWordLines> m_oneWord;
    // The seed words of the last lines, each held once.
    std::shared_ptr<WordTable> m_seedTable = std::make_shared<WordTable>();
    Clock::time_point m_flushed;
    bool m_failed = false;
    char m_member[40];
};
