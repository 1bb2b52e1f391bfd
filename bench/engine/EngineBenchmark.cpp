// SPDX-License-Identifier: MIT
// The engine's speed on the level-3 workload: ten broad seed words, about
// 19,500 lookups. Needs the installed th_en_US_v2 thesaurus. Run
//   build/bench/bench_engine --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "thesaurus/MessageNotifier.h"
#include "thesaurus/SynonymExpansion.h"
#include "thesaurus/ThesaurusClient.h"
#include "thesaurus/automation/MyThesServer.h"
#include "thesaurus/compiled/CompiledCache.h"
#include "thesaurus/compiled/CompiledThesaurus.h"
#include "thesaurus/mythes/MyThesReader.h"
#include "thesaurus/mythes/ThesaurusLanguage.h"
#include "thesaurus/mythes/ThesaurusLocator.h"

#include <benchmark/benchmark.h>
#include <mythes.hxx>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

const QStringList seeds{QStringLiteral("good"), QStringLiteral("big"),   QStringLiteral("run"),
                        QStringLiteral("car"),  QStringLiteral("happy"), QStringLiteral("make"),
                        QStringLiteral("take"), QStringLiteral("set"),   QStringLiteral("go"),
                        QStringLiteral("light")};
constexpr int workloadLevel = 3;

class SilentNotifier : public MessageNotifier {
public:
    void showMessage(const QString&, const QString&) override {}
};

// Passes lookups through and remembers every word asked for.
class RecordingLookup : public SynonymLookup {
public:
    explicit RecordingLookup(SynonymLookup& inner)
        : m_inner(inner) {}
    using SynonymLookup::LoadSynonyms;
    WordList LoadSynonyms(const QString& word, const MeaningFilter& filter) override {
        words.append(word);
        return m_inner.LoadSynonyms(word, filter);
    }
    QStringList words;

private:
    SynonymLookup& m_inner;
};

std::optional<ThesaurusFiles> installedThesaurus() {
    std::optional<ThesaurusFiles> files =
        ThesaurusLocator::find({QStringLiteral("/usr/share/mythes")}, QStringLiteral("en_US"));
    if (files && files->idxPath.isEmpty())
        return std::nullopt; // libmythes needs the .idx
    return files;
}

// The words the workload looks up, in order.
const QStringList& workloadWords() {
    static const QStringList words = [] {
        MyThesServer server(installedThesaurus()->datPath);
        SilentNotifier notifier;
        ThesaurusClient client(nullptr, notifier, server);
        client.CreateWordApp();
        RecordingLookup recorder(client);
        for (const QString& seed : seeds)
            LoadSynonymsByLevel(recorder, notifier, seed, workloadLevel);
        return recorder.words;
    }();
    return words;
}

bool skipWithoutThesaurus(benchmark::State& state) {
    if (installedThesaurus())
        return false;
    state.SkipWithError("th_en_US_v2 is not installed in /usr/share/mythes");
    return true;
}

// What a client asks the thesaurus per word: SynonymInfo, MeaningCount and every SynonymList.
void BM_ServerLookups(benchmark::State& state) {
    if (skipWithoutThesaurus(state))
        return;
    const ThesaurusFiles files = *installedThesaurus();
    const QStringList& words = workloadWords();
    MyThesServer server(files.datPath);
    const ThesaurusLanguage language;
    const std::shared_ptr<IWordApplication> application = server.open(language);
    qsizetype synonyms = 0;
    qsizetype meanings = 0;
    for (auto _ : state) {
        synonyms = 0;
        meanings = 0;
        for (const QString& word : words) {
            const std::shared_ptr<ISynonymInfo> info = application->SynonymInfo(word, language);
            const int count = info->MeaningCount();
            meanings += count;
            for (int m = 1; m <= count; ++m)
                synonyms += info->SynonymList(m).size();
        }
        benchmark::DoNotOptimize(synonyms);
    }
    state.counters["lookups"] = double(words.size());
    state.counters["meanings"] = double(meanings);
    state.counters["synonyms"] = double(synonyms);
}

// The same words through libmythes; their UTF-8 bytes are made beforehand.
void BM_LibmythesLookups(benchmark::State& state) {
    if (skipWithoutThesaurus(state))
        return;
    const ThesaurusFiles files = *installedThesaurus();
    std::vector<QByteArray> words;
    for (const QString& word : workloadWords())
        words.push_back(word.toLower().toUtf8());
    MyThes thesaurus(QFile::encodeName(files.idxPath).constData(),
                     QFile::encodeName(files.datPath).constData());
    for (auto _ : state) {
        qsizetype synonyms = 0;
        for (const QByteArray& word : words) {
            mentry* meanings = nullptr;
            const int count = thesaurus.Lookup(word.constData(), int(word.size()), &meanings);
            for (int m = 0; m < count; ++m)
                synonyms += meanings[m].count;
            thesaurus.CleanUpAfterLookup(&meanings, count);
        }
        benchmark::DoNotOptimize(synonyms);
    }
    state.counters["lookups"] = double(words.size());
}

// The same through libmythes when its answers are brought into the shape the
// server gives: lower-cased UTF-8 key in, one list of normalised QStrings per meaning out.
void BM_LibmythesLookupsAsLists(benchmark::State& state) {
    if (skipWithoutThesaurus(state))
        return;
    const ThesaurusFiles files = *installedThesaurus();
    const QStringList& words = workloadWords();
    MyThes thesaurus(QFile::encodeName(files.idxPath).constData(),
                     QFile::encodeName(files.datPath).constData());
    for (auto _ : state) {
        qsizetype synonyms = 0;
        for (const QString& word : words) {
            const QByteArray key = word.toLower().toUtf8();
            mentry* meanings = nullptr;
            const int count = thesaurus.Lookup(key.constData(), int(key.size()), &meanings);
            for (int m = 0; m < count; ++m) {
                QStringList list;
                list.reserve(meanings[m].count);
                for (int i = 0; i < meanings[m].count; ++i) {
                    QByteArray term = QByteArray::fromRawData(
                        meanings[m].psyns[i], qsizetype(std::strlen(meanings[m].psyns[i])));
                    if (term.endsWith(" (antonym)"))
                        continue;
                    for (const char* annotation :
                         {" (generic term)", " (similar term)", " (related term)"}) {
                        if (term.endsWith(annotation)) {
                            term.chop(qsizetype(std::strlen(annotation)));
                            break;
                        }
                    }
                    if (!term.isEmpty())
                        list.append(QString::fromUtf8(term));
                }
                synonyms += list.size();
            }
            thesaurus.CleanUpAfterLookup(&meanings, count);
        }
        benchmark::DoNotOptimize(synonyms);
    }
    state.counters["lookups"] = double(words.size());
}

// LoadSynonymsByLevel for the ten seeds on a connection that is already open.
void BM_Workload(benchmark::State& state) {
    if (skipWithoutThesaurus(state))
        return;
    MyThesServer server(installedThesaurus()->datPath);
    SilentNotifier notifier;
    ThesaurusClient client(nullptr, notifier, server);
    client.CreateWordApp();
    client.LoadSynonyms(QStringLiteral("open"));
    qsizetype words = 0;
    for (auto _ : state) {
        words = 0;
        for (const QString& seed : seeds)
            words += LoadSynonymsByLevel(client, notifier, seed, workloadLevel).count();
    }
    state.counters["words"] = double(words);
}

// The first lookup of a program run: the thesaurus is opened and read.
void BM_FirstLookup(benchmark::State& state) {
    if (skipWithoutThesaurus(state))
        return;
    SilentNotifier notifier;
    for (auto _ : state) {
        MyThesServer server;
        ThesaurusClient client(nullptr, notifier, server);
        client.CreateWordApp();
        benchmark::DoNotOptimize(client.LoadSynonyms(QStringLiteral("good")).count());
    }
}

// Opening alone: the reader checks both files and is ready for a first lookup.
void BM_OpenThesaurus(benchmark::State& state) {
    if (skipWithoutThesaurus(state))
        return;
    const ThesaurusFiles files = *installedThesaurus();
    for (auto _ : state) {
        MyThesReader reader(files.datPath, files.idxPath);
        benchmark::DoNotOptimize(reader.entryCount());
    }
}

// Opening every other thesaurus installed, each file once: German's index
// holds capitalised, repeated and empty headwords, Polish's is in ISO 8859-2.
void BM_OpenLanguage(benchmark::State& state, const ThesaurusFiles& files) {
    for (auto _ : state) {
        MyThesReader reader(files.datPath, files.idxPath);
        benchmark::DoNotOptimize(reader.entryCount());
    }
    MyThesReader reader(files.datPath, files.idxPath);
    state.counters["entries"] = double(reader.entryCount());
}

// The compiled copies opened below, compiled once per run into a folder of the run's own.
QString compiledCopy(const ThesaurusFiles& files, const QString& language) {
    static QTemporaryDir folder;
    static QHash<QString, QString> compiled;
    QString& path = compiled[files.datPath];
    if (path.isEmpty())
        path = CompiledCache(folder.path()).compile(files, language);
    return path;
}

// Opening a compiled copy: the header and the sections' places checked, the
// file mapped; words are not touched until the first lookup.
void BM_OpenCompiled(benchmark::State& state, const ThesaurusFiles& files,
                     const QString& language) {
    const QString path = compiledCopy(files, language);
    for (auto _ : state)
        benchmark::DoNotOptimize(CompiledThesaurus::open(path));
    state.counters["bytes"] = double(QFileInfo(path).size());
}

// Compiling English whole, as verbaloom-cli --compile does after its start.
void BM_CompileEnglish(benchmark::State& state) {
    if (skipWithoutThesaurus(state))
        return;
    const ThesaurusFiles files = *installedThesaurus();
    QTemporaryDir folder;
    for (auto _ : state) {
        QFile::remove(CompiledCache(folder.path()).pathFor(files, QStringLiteral("en_US")));
        benchmark::DoNotOptimize(
            CompiledCache(folder.path()).compile(files, QStringLiteral("en_US")));
    }
}

void registerEveryLanguage() {
    QStringList opened;
    // Installed, or unpacked from its package without installing it (script/test
    // does that for mythes-pl, whose package depends on an office suite).
    for (const InstalledThesaurus& thesaurus : ThesaurusLocator::installed(
             {QStringLiteral("/usr/share/mythes"), QStringLiteral(VERBALOOM_UNPACKED_MYTHES)})) {
        const ThesaurusFiles files = ThesaurusLocator::forDatFile(thesaurus.datPath);
        const QString file = QFileInfo(files.datPath).canonicalFilePath();
        if (opened.contains(file) || files.idxPath.isEmpty())
            continue;
        opened.append(file);
        benchmark::RegisterBenchmark(
            ("BM_OpenLanguage/" + thesaurus.language.toStdString()).c_str(),
            [files](benchmark::State& state) { BM_OpenLanguage(state, files); })
            ->Unit(benchmark::kMillisecond);
        const QString language = thesaurus.language;
        benchmark::RegisterBenchmark(
            ("BM_OpenCompiled/" + language.toStdString()).c_str(),
            [files, language](benchmark::State& state) { BM_OpenCompiled(state, files, language); })
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace

BENCHMARK(BM_OpenThesaurus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerLookups)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibmythesLookups)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibmythesLookupsAsLists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Workload)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstLookup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompileEnglish)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv) {
    registerEveryLanguage();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
