// SPDX-License-Identifier: MIT
#pragma once

#include "text/MeaningFilter.h"
#include "text/WordList.h"
#include "thesaurus/MeaningChoice.h"
#include "thesaurus/SeedMeanings.h"
#include "thesaurus/SynonymExpansion.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class HunspellStemmer;
class MessageNotifier;
class ThesaurusClient;
class WordNetExceptions;

/** One seed word's column: the seed as given, the entry its words came from, the words. */
struct SeedColumn {
    QString seed;
    /** The headword of the entry used, as the thesaurus spells it; none when there was none. */
    std::optional<QString> headword;
    /** The words came from an entry that is not the seed's own (a stem's, say). */
    bool isFromOtherEntry = false;
    WordList words;
    /** Where each word came from, when it was asked for. */
    ColumnTrail trail;
    /** The seed's meanings it was made from, and whether it stayed on them. */
    ColumnMeanings meanings;
    /**
     * With routes asked for, one for each word, in its order: the number of
     * the seed's meaning its route starts at (as SeedMeaning numbers them).
     * At level 1 that is the first meaning taken that holds the word; beyond
     * it, that of the word whose answer brought it in. 0 where an answer
     * told no meanings.
     */
    std::vector<int> routeStarts;
};

/**
 * Turns seed words into their columns, as Generate does: each seed is
 * resolved to the entry it is answered from (SeedResolver), and that entry's
 * word is widened by level (LoadSynonymsByLevel). The window and the command
 * line both run their seeds through here.
 *
 * Meanings: meaningsOf() numbers a seed's meanings (a column's menu, the
 * count "2 of 9 meanings"); a column made again alone from some of them is
 * generate(WordList{seed}, options) with options.meanings choosing them and
 * the other options as before; Options::follow stays on the seed's
 * meanings; Options::routes gives each word the seed's meaning its route
 * starts at, by which a column's words group under their meanings.
 */
class ColumnGenerator {
public:
    struct Options {
        /** 1 to 3. */
        int level = 1;
        /** Each seed looked up exactly as given: no punctuation dropped, no stems nor bases tried.
         */
        bool exact = false;
        /** The meanings and terms answered and followed, at every level. */
        MeaningFilter filter;
        /** Keep each column's trail, for the details of its words. */
        bool trails = false;
        enum class Order {
            /** Each column in the order its words were met. */
            Met,
            /**
             * Words that more of the columns hold first, ties in the order
             * met: what several seeds agree on comes first.
             */
            Shared,
        };
        Order order = Order::Met;
        /** The most words a column keeps, after the order; 0 for all. */
        int max = 0;
        enum class Follow {
            /** Levels 2 and 3 follow every meaning of every word. */
            All,
            /**
             * They follow a word's meaning only when it stays on the seed's
             * (StayOnMeaning); level 1 is as with All.
             */
            Meaning,
        };
        Follow follow = Follow::All;
        /**
         * The meanings each seed's column is made from, as meaningsOf()
         * numbers them: its level-1 words are theirs, levels 2 and 3 grow
         * from those, and with Follow::Meaning the reference set is theirs.
         * A seed not named there takes every one; a number its entry lacks
         * gives nothing.
         */
        MeaningChoice meanings;
        /** Keep each column's route starts (SeedColumn::routeStarts), and the trail they need. */
        bool routes = false;
    };
    /** Told of each seed as its turn comes, counted from 1, and of its column when done. */
    struct Progress {
        std::function<void(int number, const QString& seed)> seedStarted;
        std::function<void(int number, const SeedColumn& column)> columnDone;
    };

    /**
     * stemmer may be nullptr: seeds then only lose their punctuation;
     * exceptions too: no WordNet bases are tried.
     */
    ColumnGenerator(ThesaurusClient& thesaurus, MessageNotifier& notifier, HunspellStemmer* stemmer,
                    WordNetExceptions* exceptions = nullptr);

    /**
     * The columns of seeds, in order. A failure of a seed word's own lookup
     * ends the run there and propagates; failures met while a level is
     * widened are shown through the notifier and the run goes on. Progress
     * sees each column as met; the order and the most words apply to the
     * columns returned.
     */
    std::vector<SeedColumn> generate(const WordList& seeds, const Options& options,
                                     const Progress& progress = {});

    /**
     * The entry seed is answered from, found as generate() finds it with
     * options.exact, and its meanings, every one numbered: each with the
     * words options.filter's relations keep, and whether its kinds take it.
     * No meanings when there is no entry, when the lookup failed (its
     * message shown) or when the thesaurus answers meaning by meaning with
     * nothing more. A failure of the seed's lookup propagates, as in
     * generate().
     */
    SeedMeanings meaningsOf(const QString& seed, const Options& options);

private:
    static void orderByShared(std::vector<SeedColumn>& columns);
    static void keepAtMost(SeedColumn& column, int max);

    ThesaurusClient& m_thesaurus;
    MessageNotifier& m_notifier;
    HunspellStemmer* m_stemmer;
    WordNetExceptions* m_exceptions;
};
