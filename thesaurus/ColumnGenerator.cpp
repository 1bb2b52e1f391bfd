// SPDX-License-Identifier: MIT
#include "thesaurus/ColumnGenerator.h"

#include "text/SynonymAnswer.h"
#include "thesaurus/SeedResolver.h"
#include "thesaurus/ThesaurusClient.h"
#include "thesaurus/WordDetails.h"

#include <QHash>

#include <algorithm>
#include <numeric>

// Makes columns in two stages. The first loop resolves each seed to an entry, widens that entry's
// word by level and reports the column; sharing order and the cap come only after the loop,
// because counting shared words needs every column. meaningsOf resolves a seed the same way but
// reads one answer instead of widening it. A column's words, trail origins and route starts are
// matched by position, so a step that reorders or cuts the words must do the same to the other
// two.
ColumnGenerator::ColumnGenerator(ThesaurusClient& thesaurus, MessageNotifier& notifier,
                                 HunspellStemmer* stemmer, WordNetExceptions* exceptions)
    : m_thesaurus(thesaurus)
    , m_notifier(notifier)
    , m_stemmer(stemmer)
    , m_exceptions(exceptions) {}

std::vector<SeedColumn> ColumnGenerator::generate(const WordList& seeds, const Options& options,
                                                  const Progress& progress) {
    SeedResolver resolver(m_thesaurus, m_stemmer, m_exceptions);
    std::vector<SeedColumn> columns;
    columns.reserve(std::size_t(seeds.count()));
    for (qsizetype i = 0; i < seeds.count(); ++i) {
        const int number = int(i + 1);
        const QString seed = seeds.at(i);
        if (progress.seedStarted)
            progress.seedStarted(number, seed);
        const SeedResolver::Entry entry = resolver.resolve(seed, options.exact);
        SeedColumn& column = columns.emplace_back();
        column.seed = seed;
        column.headword = entry.headword;
        column.isFromOtherEntry = entry.isFromOtherEntry();
        // Looked up by the seed as given, not by the headword it resolved to. A null result leaves
        // the default choice in place.
        if (const std::vector<int>* chosen = options.meanings.of(seed))
            column.meanings.chosen = *chosen;
        if (options.follow == Options::Follow::Meaning) {
            column.meanings.staysOnMeaning = true;
            column.meanings.headword = entry.headword;
        }
        // Route starts are worked out from the trail, so asking for routes alone fills it too, and
        // it stays in the returned column.
        const bool trail = options.trails || options.routes;
        column.words =
            LoadSynonymsByLevel(m_thesaurus, m_notifier, entry.lookupWord(), options.level,
                                options.filter, trail ? &column.trail : nullptr, column.meanings);
        // Runs once words and trail are filled, and before columnDone, so that progress sees the
        // route starts as well.
        if (options.routes)
            column.routeStarts = ColumnDetails(m_thesaurus, column, options.filter).routeStarts();
        if (progress.columnDone)
            progress.columnDone(number, column);
    }
    if (options.order == Options::Order::Shared)
        orderByShared(columns);
    // Cut after ordering: with max 1, a column "big, large" whose "large" is also in another
    // column keeps "large"; cut first, it would keep "big".
    if (options.max > 0) {
        for (SeedColumn& column : columns)
            keepAtMost(column, options.max);
    }
    return columns;
}

SeedMeanings ColumnGenerator::meaningsOf(const QString& seed, const Options& options) {
    const SeedResolver::Entry entry =
        SeedResolver(m_thesaurus, m_stemmer, m_exceptions).resolve(seed, options.exact);
    SeedMeanings found{seed, entry.headword, entry.isFromOtherEntry(), {}, nullptr};
    if (!entry.headword)
        return found;
    const std::shared_ptr<const SynonymAnswer> answer = m_thesaurus.LoadAnswer(entry.lookupWord());
    if (!answer)
        return found;
    // The words are listed below as bare ids, which can be read only through this table; it stays
    // null on both early returns.
    found.table = answer->table();
    for (int meaning = 1; meaning <= answer->meaningCount(); ++meaning) {
        const SenseTable::Label& label = answer->senses().label(answer->label(meaning));
        SeedMeaning& listed = found.meanings.emplace_back();
        listed.number = meaning;
        listed.kinds = label.kinds;
        listed.label = label.text;
        // Kinds only set this flag, while relations drop words, so a meaning that is not taken is
        // still listed, and one may be listed with no words.
        listed.isTaken = options.filter.takesMeaning(label.kinds);
        for (const WordTable::Id* id = answer->begin(meaning); id != answer->end(meaning); ++id) {
            if (options.filter.relations.testFlag(answer->relation(meaning, id)))
                listed.words.push_back(*id);
        }
    }
    return found;
}

void ColumnGenerator::orderByShared(std::vector<SeedColumn>& columns) {
    // How many columns hold each word, ignoring case.
    QHash<QString, int> holders;
    // Filled in word order, so folded[c][w] is the folded form of word w of column c. The counts
    // equal numbers of columns as long as a column holds a word once.
    std::vector<QStringList> folded(columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const WordList& words = columns[c].words;
        for (qsizetype w = 0; w < words.count(); ++w)
            ++holders[folded[c].emplace_back(words.at(w).toCaseFolded())];
    }
    for (std::size_t c = 0; c < columns.size(); ++c) {
        SeedColumn& column = columns[c];
        std::vector<qsizetype> order(std::size_t(column.words.count()));
        std::iota(order.begin(), order.end(), 0);
        // Sorts positions, not words, so the folded forms still match. Columns "big, large" and
        // "large, huge" count large 2, the others 1: the first becomes "large, big", the second
        // stays.
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            return holders.value(folded[c].at(a)) > holders.value(folded[c].at(b));
        });
        // Built on the same table, so that ids can be carried over as they are.
        WordList words(column.words.table());
        words.reserve(column.words.count());
        std::vector<ColumnTrail::Origin> origins;
        std::vector<int> routeStarts;
        for (const qsizetype w : order) {
            words.appendId(column.words.idAt(w));
            // Empty when no trail was kept; indexing it by position would then read out of range.
            if (!column.trail.origins.empty())
                origins.push_back(column.trail.origins[std::size_t(w)]);
            if (!column.routeStarts.empty())
                routeStarts.push_back(column.routeStarts[std::size_t(w)]);
        }
        column.words = std::move(words);
        column.trail.origins = std::move(origins);
        column.routeStarts = std::move(routeStarts);
    }
}

void ColumnGenerator::keepAtMost(SeedColumn& column, int max) {
    if (column.words.count() <= max)
        return;
    WordList words(column.words.table());
    words.reserve(max);
    for (qsizetype w = 0; w < max; ++w)
        words.appendId(column.words.idAt(w));
    column.words = std::move(words);
    // The size test keeps resize from growing a shorter vector: with max 3, an empty one stays
    // empty instead of gaining three blank origins.
    if (column.trail.origins.size() > std::size_t(max))
        column.trail.origins.resize(std::size_t(max));
    if (column.routeStarts.size() > std::size_t(max))
        column.routeStarts.resize(std::size_t(max));
}
