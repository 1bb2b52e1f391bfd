// SPDX-License-Identifier: MIT
#pragma once

#include "app/cli/StderrNotifier.h"
#include "text/ThesaurusAnswers.h"
#include "thesaurus/ColumnGenerator.h"
#include "thesaurus/CompiledUse.h"
#include "thesaurus/WordDetails.h"
#include "thesaurus/automation/MyThesServer.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class HunspellStemmer;
class OneWordLines;
class ThesaurusClient;
class WordNetExceptions;
struct CliOptions;

/**
 * The engine as the command line runs it: a connection to the thesaurus of
 * the language asked for, its stems, and the columns of a set of seeds, as
 * the window's Generate makes them.
 */
class SeedRunner {
public:
    /** Notes on standard error what it cannot use (a missing dictionary). */
    explicit SeedRunner(const CliOptions& options);
    ~SeedRunner();
    SeedRunner(const SeedRunner&) = delete;
    SeedRunner& operator=(const SeedRunner&) = delete;

    /**
     * The columns of seeds. A seed word without an entry is noted on standard
     * error. A failure of a seed word's own lookup ends the set there and
     * propagates, as it ends a Generate.
     */
    std::vector<SeedColumn> columnsOf(const WordList& seeds);
    /** word's entry and its numbered meanings, found as a seed's are (--list-meanings). */
    SeedMeanings meaningsOf(const QString& word);
    /**
     * Why the meanings --meanings chose cannot be: the first seed named
     * whose entry lacks a number chosen; none when every one is there.
     * Failures of the thesaurus propagate.
     */
    std::optional<QString> meaningsProblem();
    /** The details of columns' words; columns must outlive them. */
    std::vector<ColumnDetails> detailsOf(const std::vector<SeedColumn>& columns);
    /** Messages the expansion has shown on standard error so far. */
    int messageCount() const { return m_notifier.messageCount(); }
    /** Says on standard error how many meanings --kind left out for naming no kind, if any. */
    void noteMeaningsWithoutKind();
    /**
     * For a run that meets most of the thesaurus: compiles it now, unless its
     * compiled copy is there, a compile of it gave up on the same sources,
     * or caching is off, and answers from the copy. A compile another
     * process runs is waited for, and said so on standard error when
     * showWaiting.
     */
    void compileFirst(bool showWaiting);
    /**
     * For a run that answered from the text for want of a compiled copy:
     * leaves compiling it to a process of its own.
     */
    void compileLater();
    /**
     * What answers a batch's lines of one word from the compiled thesaurus,
     * when the columns asked for are of level 1 and take every meaning, and
     * the thesaurus opened (now, if it was not) is its compiled copy; else
     * none.
     */
    std::unique_ptr<OneWordLines> oneWordLines();
    /** Opens the thesaurus now rather than at the first lookup; throws what opening throws. */
    void open();
    /** The batch line the seeds that follow come from, named in their notes; 0 for none. */
    void setLine(qint64 line);
    /**
     * A hint that the seed words of text, in UTF-8, are looked up soon: the
     * step-th of hintSteps, each given well after the one before (see
     * ThesaurusAnswers::prefetchHeadwordOf).
     */
    void prefetchSeeds(std::string_view text, int step);
    static constexpr int hintSteps = ThesaurusAnswers::headwordSteps;

private:
    // Says once why compiled thesauri cannot be written, or are not used.
    void noteRefused(const CompiledUse::Refusal& refusal);

    ColumnGenerator::Options m_options;
    std::unique_ptr<MyThesServer> m_server;
    std::unique_ptr<CompiledUse> m_compiled; // none with --no-cache
    bool m_notedRefusal = false;
    qint64 m_line = 0;
    StderrNotifier m_notifier;
    std::unique_ptr<HunspellStemmer> m_stemmer;
    std::unique_ptr<WordNetExceptions> m_exceptions; // English only
    std::unique_ptr<ThesaurusClient> m_client;
    std::unique_ptr<ColumnGenerator> m_generator;
};
