// SPDX-License-Identifier: MIT
#include "thesaurus/SynonymExpansion.h"

#include "text/FailureText.h"
#include "thesaurus/MeaningNumbers.h"
#include "thesaurus/MessageNotifier.h"
#include "thesaurus/StayOnMeaning.h"
#include "thesaurus/ThesaurusClient.h"

#include <algorithm>

namespace {

// How many lookups ahead a pass hints at the words it looks up next, twice:
// the answers of a compiled thesaurus lie all over its file, and a lookup
// would otherwise wait on memory, first for where its answer starts, then
// for the answer. With the hints W took 0.849 of the CPU time it took
// without (quartiles 0.789 to 0.962, 100 pairs of `script/bench --before` a
// build without them), batch (b) 0.890 and 0.849 (150 and 60 pairs,
// `script/bench --batch --before`). The hints for a pass's first words,
// given before it starts, took (b), whose passes are short, to 1.000 and
// 0.941 (quartiles 0.889 to 1.160 and 0.872 to 1.059) and W to 1.013
// (0.910 to 1.100, 300 pairs): no gain to tell.
constexpr qsizetype farAhead = 8;
constexpr qsizetype nearAhead = 4;

} // namespace

void MergeNewWords(WordList& target, const WordList& source) {
    target.appendAllIfAbsent(source);
}

namespace {

// Merges the synonyms of every word of words into a list, each answer as
// it comes; see LoadSynonymsList(). With stay, the filter's gate, told of
// each word before its lookup.
void mergePass(SynonymLookup& lookup, MessageNotifier& notifier, const WordList& words,
               const MeaningFilter& filter, WordList& into, std::vector<quint32>* vias,
               StayOnMeaning* stay = nullptr) {
    QString failure;
    try {
        const qsizetype count = words.count();
        for (qsizetype i = 0; i < std::min(farAhead, count); ++i)
            lookup.prefetchAt(words, i, int(farAhead));
        for (qsizetype i = 0; i < std::min(nearAhead, count); ++i)
            lookup.prefetchAt(words, i, int(nearAhead));
        for (qsizetype i = 0; i < count; ++i) {
            if (i + farAhead < count)
                lookup.prefetchAt(words, i + farAhead, int(farAhead));
            if (i + nearAhead < count)
                lookup.prefetchAt(words, i + nearAhead, int(nearAhead));
            const qsizetype before = into.count();
            if (stay)
                stay->lookingUp(words, i);
            MergeNewWords(into, lookup.LoadSynonymsAt(words, i, filter));
            if (vias)
                vias->insert(vias->end(), std::size_t(into.count() - before), quint32(i));
        }
    } catch (const std::exception& error) {
        failure = failureMessage(error);
    } catch (...) {
        failure = QStringLiteral("Unknown failure");
    }
    if (!failure.isNull())
        notifier.showMessage(failure, QStringLiteral("LoadSynonymsList"));
}

} // namespace

WordList LoadSynonymsList(SynonymLookup& lookup, MessageNotifier& notifier, const WordList& words,
                          const MeaningFilter& filter, std::vector<quint32>* vias) {
    WordList result;
    mergePass(lookup, notifier, words, filter, result, vias);
    return result;
}

namespace {

// LoadSynonymsByLevel() from the seed's own words, pass, which each pass
// replaces: its passes read with filter, through stay when there is one.
WordList widenByLevel(SynonymLookup& lookup, MessageNotifier& notifier, const QString& word,
                      WordList& pass, int level, const MeaningFilter& filter, StayOnMeaning* stay,
                      ColumnTrail* trail) {
    WordList result;
    if (!trail) {
        MergeNewWords(result, pass);
        for (int i = 1; i < level - 1; ++i) {
            WordList next;
            mergePass(lookup, notifier, pass, filter, next, nullptr, stay);
            pass = std::move(next);
            MergeNewWords(result, pass);
        }
        // The last pass is merged straight into the column, answer by answer:
        // the words it adds and their order are those of merging its list,
        // which no one reads. Against making that list first, batch (b) took
        // 0.909 of the CPU time (quartiles 0.823 to 0.965, 150 pairs; 0.944 in
        // a run of 60) and W 0.987 (0.911 to 1.055, 300 pairs): `script/bench
        // --batch --before` and `script/bench --before` such a build.
        if (level > 1)
            mergePass(lookup, notifier, pass, filter, result, nullptr, stay);
        return result;
    }

    trail->word = word;
    trail->passes = {pass};
    trail->origins.clear();
    std::vector<quint32> appended;
    result.appendAllIfAbsent(pass, &appended);
    trail->origins.resize(appended.size());
    std::vector<quint32> vias;
    for (int i = 1; i < level; ++i) {
        vias.clear();
        WordList next;
        mergePass(lookup, notifier, pass, filter, next, &vias, stay);
        pass = std::move(next);
        appended.clear();
        result.appendAllIfAbsent(pass, &appended);
        for (const quint32 at : appended)
            trail->origins.push_back({vias[at], quint8(i + 1)});
        trail->passes.push_back(pass);
    }
    return result;
}

} // namespace

WordList LoadSynonymsByLevel(SynonymLookup& lookup, MessageNotifier& notifier, const QString& word,
                             int level, const MeaningFilter& filter, ColumnTrail* trail,
                             const ColumnMeanings& meanings) {
    if (meanings.isDefault()) {
        WordList pass = lookup.LoadSynonyms(word, filter);
        return widenByLevel(lookup, notifier, word, pass, level, filter.beyondSeed(), nullptr,
                            trail);
    }
    std::optional<MeaningNumbers> chosen;
    MeaningFilter seedFilter = filter;
    if (meanings.chosen)
        seedFilter.gate = &chosen.emplace(*meanings.chosen);
    WordList pass = lookup.LoadSynonyms(word, seedFilter);
    std::optional<StayOnMeaning> stay;
    MeaningFilter passFilter = filter.beyondSeed();
    if (meanings.staysOnMeaning && level > 1)
        passFilter.gate = &stay.emplace(pass, meanings.headword.value_or(word));
    return widenByLevel(lookup, notifier, word, pass, level, passFilter, stay ? &*stay : nullptr,
                        trail);
}
