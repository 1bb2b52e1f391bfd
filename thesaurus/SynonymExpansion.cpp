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
// for the answer. Without the hints W took 1.136 of the CPU time (quartiles
// 1.077 to 1.188, 100 pairs). The hints for a pass's first words, given
// before it starts, took batch (b), whose passes are short, to 0.901
// (quartiles 0.802 to 1.040, 50 pairs) and left W as it was (1.001).
constexpr qsizetype farAhead = 8;
constexpr qsizetype nearAhead = 4;

} // namespace

void MergeNewWords(WordList& target, const WordList& source) {
    target.appendAllIfAbsent(source);
}

WordList LoadSynonymsList(SynonymLookup& lookup, MessageNotifier& notifier, const WordList& words,
                          const MeaningFilter& filter, std::vector<quint32>* vias) {
    WordList result;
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
            const qsizetype before = result.count();
            MergeNewWords(result, lookup.LoadSynonymsAt(words, i, filter));
            if (vias)
                vias->insert(vias->end(), std::size_t(result.count() - before), quint32(i));
        }
    } catch (const std::exception& error) {
        failure = failureMessage(error);
    } catch (...) {
        failure = QStringLiteral("Unknown failure");
    }
    if (!failure.isNull())
        notifier.showMessage(failure, QStringLiteral("LoadSynonymsList"));
    return result;
}

WordList LoadSynonymsByLevel(SynonymLookup& lookup, MessageNotifier& notifier, const QString& word,
                             int level, const MeaningFilter& filter, ColumnTrail* trail) {
    WordList result;
    WordList pass = lookup.LoadSynonyms(word, filter);
    if (!trail) {
        MergeNewWords(result, pass);
        for (int i = 1; i < level; ++i) {
            pass = LoadSynonymsList(lookup, notifier, pass, filter.beyondSeed());
            MergeNewWords(result, pass);
        }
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
