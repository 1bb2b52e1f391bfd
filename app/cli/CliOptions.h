// SPDX-License-Identifier: MIT
// verbaloom-cli: the synonym engine from the command line, for scripts and
// batch use.
#pragma once

#include "text/MeaningFilter.h"
#include "text/WordList.h"
#include "thesaurus/ColumnGenerator.h"
#include "thesaurus/mythes/ThesaurusLanguage.h"

#include <QString>
#include <QStringList>

/** What verbaloom-cli was asked to do, read from its arguments. */
struct CliOptions {
    enum class Action { Run, Compile, Help, Version, ListLanguages, ListMeanings, UsageError };
    enum class Format { Tsv, Json, Csv };

    Action action = Action::Run;
    /** Why the arguments are refused, when action is UsageError. */
    QString problem;

    int level = 1;
    Format format = Format::Tsv;
    /** The .dat given; empty for the thesaurus of language. */
    QString thesaurus;
    /** The language given (de_DE); United States English unless one is. */
    ThesaurusLanguage language;
    /** --language was given: a language not installed is then a usage error. */
    bool languageGiven = false;
    bool exact = false;
    /** The .aff given; empty for the default dictionary. */
    QString dictionary;
    WordList seeds;
    /** The meanings (by kind) and terms (by relation) answered and followed. */
    MeaningFilter filter;
    /** Each word as an object telling where it came from (JSON only). */
    bool details = false;
    ColumnGenerator::Options::Order order = ColumnGenerator::Options::Order::Met;
    /** The most words a column keeps, after the order; 0 for all. With merge, the most the list
     * keeps. */
    int max = 0;
    /** One list of every column's words, each with how many columns hold it (MergedWords). */
    bool merge = false;
    /** How far levels 2 and 3 follow the meanings of the words they look up. */
    ColumnGenerator::Options::Follow follow = ColumnGenerator::Options::Follow::All;
    /** The meanings chosen for seeds with --meanings. */
    MeaningChoice meanings;

    /** The language whose label table reads the thesaurus; empty: the one its file names. */
    QString labelLanguage() const { return languageGiven ? language.tag() : QString(); }
    /** How the engine is to make the columns. */
    ColumnGenerator::Options generatorOptions() const {
        ColumnGenerator::Options options;
        options.level = level;
        options.exact = exact;
        options.filter = filter;
        options.trails = details;
        options.order = order;
        // Merged, the list is cut, not its columns.
        options.max = merge ? 0 : max;
        options.follow = follow;
        options.meanings = meanings;
        return options;
    }
    /** The file of seed lines given with --batch ("-" for standard input); empty for none. */
    QString batch;
    /** No progress line, even on a terminal. */
    bool quiet = false;
    /** Answer from the thesaurus's text, never from its compiled copy. */
    bool noCache = false;
    /** With --compile: quietly, at low priority, giving way to a compile already running. */
    bool background = false;

    /** notUtf8: what notUtf8Argument() found in the arguments' bytes, refused first. */
    static CliOptions parse(const QStringList& arguments, int notUtf8 = 0);
    /** The place (from 1) of the first of argv's arguments that is not UTF-8; 0 for none. */
    static int notUtf8Argument(int argc, const char* const argv[]);
    /** The text of --help. */
    static const char* helpText();

    static constexpr int maxSeeds = 10;
    static constexpr int exitOk = 0;
    /** A lookup failed, or a batch line was refused. */
    static constexpr int exitFailed = 1;
    static constexpr int exitUsage = 2;
    /** Why count seed words, more than maxSeeds, are refused. */
    static QString tooManySeeds(qsizetype count);
    /**
     * Why the meanings chosen for seed cannot be: its entry has count
     * meanings, fewer than number, the highest chosen; hasEntry false: it
     * has no entry.
     */
    static QString meaningsLacking(const QString& seed, bool hasEntry, qsizetype count, int number);
};
