// SPDX-License-Identifier: MIT
// What a seed word answered through its stem costs next to a headword seed.
// Needs the installed English thesaurus and Hunspell dictionary. Run
//   build/bench/bench_stems --benchmark_repetitions=10
//       --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
// (one command line).

#include "thesaurus/HunspellStemmer.h"
#include "thesaurus/MessageNotifier.h"
#include "thesaurus/SeedResolver.h"
#include "thesaurus/SynonymExpansion.h"
#include "thesaurus/ThesaurusClient.h"
#include "thesaurus/automation/MyThesServer.h"
#include "thesaurus/mythes/ThesaurusLanguage.h"
#include "thesaurus/mythes/ThesaurusLocator.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

class SilentNotifier : public MessageNotifier {
public:
    void showMessage(const QString&, const QString&) override {}
};

// One client and one loaded dictionary for every benchmark, as a program run has.
struct Setup {
    Setup()
        : thesaurus(ThesaurusLanguage::usEnglish().thesaurusFiles())
        , stemmer(ThesaurusLanguage::usEnglish().dictionary())
        , server(thesaurus ? thesaurus->datPath : QString())
        , client(nullptr, notifier, server) {
        if (!thesaurus)
            return;
        client.CreateWordApp();
        stemmer.stems(QStringLiteral("cars")); // reads the dictionary
    }
    bool skip(benchmark::State& state) const {
        if (!thesaurus)
            state.SkipWithError("no English thesaurus installed (mythes-en-us)");
        else if (!stemmer.isAvailable())
            state.SkipWithError("no English Hunspell dictionary installed (hunspell-en-us)");
        return !thesaurus || !stemmer.isAvailable();
    }

    std::optional<ThesaurusFiles> thesaurus;
    HunspellStemmer stemmer;
    SilentNotifier notifier;
    MyThesServer server;
    ThesaurusClient client;
};

Setup& setup() {
    static Setup instance;
    return instance;
}

// Finding the entry a seed is answered from.
void BM_Resolve(benchmark::State& state, const char* seed) {
    Setup& s = setup();
    if (s.skip(state))
        return;
    SeedResolver resolver(s.client, &s.stemmer);
    const QString word = QString::fromUtf8(seed);
    for (auto _ : state)
        benchmark::DoNotOptimize(resolver.resolve(word).headword);
}

// A level-1 column as Generate makes it: the resolution, then the expansion.
void BM_Column(benchmark::State& state, const char* seed) {
    Setup& s = setup();
    if (s.skip(state))
        return;
    SeedResolver resolver(s.client, &s.stemmer);
    const QString word = QString::fromUtf8(seed);
    for (auto _ : state) {
        const SeedResolver::Entry entry = resolver.resolve(word);
        benchmark::DoNotOptimize(
            LoadSynonymsByLevel(s.client, s.notifier, entry.lookupWord(), 1).count());
    }
}

// The same column with no resolution at all: what resolving a seed adds.
void BM_ColumnUnresolved(benchmark::State& state, const char* seed) {
    Setup& s = setup();
    if (s.skip(state))
        return;
    const QString word = QString::fromUtf8(seed);
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadSynonymsByLevel(s.client, s.notifier, word, 1).count());
}

// Paid once per program run, by the first seed that needs a stem.
void BM_LoadDictionary(benchmark::State& state) {
    Setup& s = setup();
    if (s.skip(state))
        return;
    for (auto _ : state) {
        HunspellStemmer stemmer(s.stemmer.affPath());
        benchmark::DoNotOptimize(stemmer.stems(QStringLiteral("cars")).size());
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_Resolve, headword_car, "car")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Resolve, stem_cars, "cars")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Resolve, stem_happiest_comma, "happiest,")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Resolve, no_entry_xyzzyqq, "xyzzyqq")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Column, headword_car, "car")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Column, stem_cars, "cars")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ColumnUnresolved, headword_car, "car")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
