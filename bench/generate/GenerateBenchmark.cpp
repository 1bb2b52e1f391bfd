// SPDX-License-Identifier: MIT
// Generate of ten broad seed words at level 3 in the real window, from the
// click to the window laid out and painted, and the same with the columns
// grouped by meaning. Runs offscreen unless a platform is chosen; needs the
// installed English thesaurus, and the German one for the German run.
#include "app/window/MainForm.h"

#include "controls/ColorCheckListBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

const QString Seeds = QStringLiteral("good big run car happy make take set go light");
const QString GermanSeeds =
    QStringLiteral("Haus gut schnell groß machen gehen Zeit Arbeit klein sehen");

// Settings that keep the columns grouped by meaning, in a folder of their own.
class GroupedSettings {
public:
    GroupedSettings()
        : m_settings(m_folder.filePath(QStringLiteral("verbaloom.conf")), QSettings::IniFormat) {
        m_settings.setValue(QStringLiteral("groupByMeaning"), true);
    }
    QSettings* settings() { return &m_settings; }

private:
    QTemporaryDir m_folder;
    QSettings m_settings;
};

// W typed and level 3 chosen in `window`, shown; the first Generate opens
// the thesaurus. Returns the Generate button.
QPushButton* readyForW(TfrmMain& window) {
    window.show();
    window.findChild<QLineEdit*>(QStringLiteral("edWords"))->setText(Seeds);
    window.findChild<QComboBox*>(QStringLiteral("cbLevel"))->setCurrentIndex(2);
    auto* generate = window.findChild<QPushButton*>(QStringLiteral("btnGenerate"));
    generate->click();
    QApplication::processEvents();
    return generate;
}

// Clicks Generate on `seeds` at level 3, in the language of tag `language`
// when one is given, once before the clicks measured; with `ticked`, that many
// words of each column ticked after it, which every click measured ticks again;
// grouped by meaning when `settings` keep it so.
void generateLevel3(benchmark::State& state, const QString& seeds, const QString& language,
                    int ticked = 0, QSettings* settings = nullptr) {
    MainFormStart start;
    start.settings = settings;
    TfrmMain window(nullptr, nullptr, start);
    window.show();
    if (!language.isEmpty()) {
        auto* languages = window.findChild<QComboBox*>(QStringLiteral("cbLanguage"));
        const int index = languages->findData(language);
        if (index < 0) {
            state.SkipWithError("The thesaurus is not installed");
            return;
        }
        languages->setCurrentIndex(index);
    }
    window.findChild<QLineEdit*>(QStringLiteral("edWords"))->setText(seeds);
    window.findChild<QComboBox*>(QStringLiteral("cbLevel"))->setCurrentIndex(2);
    auto* generate = window.findChild<QPushButton*>(QStringLiteral("btnGenerate"));
    // The first Generate opens the thesaurus; the clicks measured find it open.
    generate->click();
    QApplication::processEvents();
    for (int k = 1; k <= 10; ++k) {
        TColorCheckListBox* column = window.ColumnTable[k];
        const int step = std::max(1, column->count() / std::max(1, ticked));
        for (int row = 0; ticked > 0 && row < column->count(); row += step)
            column->setChecked(row, true);
    }

    for (auto _ : state) {
        generate->click();
        QApplication::processEvents();
    }
    qint64 rows = 0;
    for (int k = 1; k <= 10; ++k)
        rows += window.ColumnTable[k]->count();
    state.counters["rows"] = double(rows);
    if (!window.ColumnTable[10]->isVisible() || rows == 0)
        state.SkipWithError("Generate filled no columns: is the thesaurus installed?");
}

void BM_GenerateTenSeedsLevel3(benchmark::State& state) {
    generateLevel3(state, Seeds, QString());
}
BENCHMARK(BM_GenerateTenSeedsLevel3)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same with twenty words of each column ticked, ticked again by every Generate.
void BM_GenerateTenSeedsLevel3Ticked(benchmark::State& state) {
    generateLevel3(state, Seeds, QString(), 20);
}
BENCHMARK(BM_GenerateTenSeedsLevel3Ticked)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same, the columns grouped by meaning.
void BM_GenerateTenSeedsLevel3Grouped(benchmark::State& state) {
    GroupedSettings grouped;
    generateLevel3(state, Seeds, QString(), 0, grouped.settings());
}
BENCHMARK(BM_GenerateTenSeedsLevel3Grouped)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Generate of W grouped by meaning against the same ungrouped, in pairs: two
// windows, one click each a pair, the order changing from pair to pair.
// Counters: the median ratio of the grouped click's time to the plain one's,
// and its quartiles.
void BM_GenerateGroupedAgainstPlain(benchmark::State& state) {
    GroupedSettings kept;
    TfrmMain plain;
    MainFormStart start;
    start.settings = kept.settings();
    TfrmMain grouped(nullptr, nullptr, start);
    QPushButton* plainClick = readyForW(plain);
    QPushButton* groupedClick = readyForW(grouped);
    const auto timed = [](QPushButton* generate) {
        const auto start = std::chrono::steady_clock::now();
        generate->click();
        QApplication::processEvents();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<double> ratios;
    for (auto _ : state) {
        const bool groupedFirst = ratios.size() % 2 == 1;
        const double first = timed(groupedFirst ? groupedClick : plainClick);
        const double second = timed(groupedFirst ? plainClick : groupedClick);
        ratios.push_back(groupedFirst ? first / second : second / first);
    }
    std::ranges::sort(ratios);
    const auto at = [&ratios](double share) {
        return ratios[std::size_t(share * double(ratios.size() - 1) + 0.5)];
    };
    state.counters["ratio"] = at(0.5);
    state.counters["q1"] = at(0.25);
    state.counters["q3"] = at(0.75);
}
BENCHMARK(BM_GenerateGroupedAgainstPlain)->Unit(benchmark::kMillisecond)->Iterations(60);

// German level 3, the language chosen in the window.
void BM_GenerateGermanLevel3(benchmark::State& state) {
    generateLevel3(state, GermanSeeds, QStringLiteral("de_DE"));
}
BENCHMARK(BM_GenerateGermanLevel3)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The first tooltip of a column after a Generate of W at level 3: its
// column made again with the trail of each word, then one word's details.
void BM_FirstToolTipOfAColumn(benchmark::State& state) {
    TfrmMain window;
    window.show();
    window.findChild<QLineEdit*>(QStringLiteral("edWords"))->setText(Seeds);
    window.findChild<QComboBox*>(QStringLiteral("cbLevel"))->setCurrentIndex(2);
    auto* generate = window.findChild<QPushButton*>(QStringLiteral("btnGenerate"));
    generate->click();
    QApplication::processEvents();
    // "take", the largest column: 14,209 words.
    TColorCheckListBox* column = window.ColumnTable[7];
    const QModelIndex last = column->model()->index(column->count() - 1, 0);
    for (auto _ : state) {
        state.PauseTiming();
        generate->click();
        QApplication::processEvents();
        state.ResumeTiming();
        benchmark::DoNotOptimize(last.data(Qt::ToolTipRole).toString());
    }
    if (last.data(Qt::ToolTipRole).toString().isEmpty())
        state.SkipWithError("The tooltip told nothing");
}
BENCHMARK(BM_FirstToolTipOfAColumn)->Unit(benchmark::kMillisecond)->Iterations(20);

// The same with the thesaurus opened by the click measured.
void BM_GenerateFirstClick(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<TfrmMain>();
        window->show();
        window->findChild<QLineEdit*>(QStringLiteral("edWords"))->setText(Seeds);
        window->findChild<QComboBox*>(QStringLiteral("cbLevel"))->setCurrentIndex(2);
        auto* generate = window->findChild<QPushButton*>(QStringLiteral("btnGenerate"));
        QApplication::processEvents();
        state.ResumeTiming();

        generate->click();
        QApplication::processEvents();

        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GenerateFirstClick)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
