// SPDX-License-Identifier: MIT
#include "thesaurus/SynonymExpansion.h"

#include "text/FailureText.h"
#include "thesaurus/MessageNotifier.h"
#include "thesaurus/ThesaurusClient.h"
#include "thesaurus/automation/OleErrors.h"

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
// it comes; see LoadSynonymsList().
void mergePass(SynonymLookup& lookup, MessageNotifier& notifier, const WordList& words,
               const MeaningFilter& filter, WordList& into, std::vector<quint32>* vias) {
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

WordList LoadSynonymsByLevel(SynonymLookup& lookup, MessageNotifier& notifier, const QString& word,
                             int level, const MeaningFilter& filter, ColumnTrail* trail) {
    WordList result;
    WordList pass = lookup.LoadSynonyms(word, filter);
    if (!trail) {
        MergeNewWords(result, pass);
        for (int i = 1; i < level - 1; ++i) {
            pass = LoadSynonymsList(lookup, notifier, pass, filter.beyondSeed());
            MergeNewWords(result, pass);
        }
        // The last pass is merged straight into the column, answer by answer:
        // the words it adds and their order are those of merging its list,
        // which no one reads. Against making that list first, batch (b) took
        // 0.909 of the CPU time (quartiles 0.823 to 0.965, 150 pairs; 0.944 in
        // a run of 60) and W 0.987 (0.911 to 1.055, 300 pairs): `script/bench
        // --batch --before` and `script/bench --before` such a build.
        if (level > 1)
            mergePass(lookup, notifier, pass, filter.beyondSeed(), result, nullptr);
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
        pass = LoadSynonymsList(lookup, notifier, pass, filter.beyondSeed(), &vias);
        appended.clear();
        result.appendAllIfAbsent(pass, &appended);
        for (const quint32 at : appended)
            trail->origins.push_back({vias[at], quint8(i + 1)});
        trail->passes.push_back(pass);
    }
    return result;
}
