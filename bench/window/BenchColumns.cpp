// SPDX-License-Identifier: MIT
// Filling the ten word columns as a level-3 Generate does, and ticking a row.
#include "controls/ColorCheckListBox.h"

#include "text/WordList.h"

#include <QApplication>
#include <QHBoxLayout>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

// Times two operations on real check-list columns in a shown window: refilling all ten with 14000
// words each, and flipping one tick in a long column. The words and the window are built outside
// the timed loops, while processEvents runs inside them, so event handling that a change leaves
// pending is part of the measured time. The QApplication in main has to exist before the
// benchmarks run, because they create widgets.
constexpr int Columns = 10;
constexpr int Rows = 14000;

WordList manyWords() {
    WordList words;
    words.reserve(Rows);
    for (int i = 0; i < Rows; ++i)
        words.append(QStringLiteral("word%1").arg(i));
    return words;
}

struct Window {
    Window() {
        auto* layout = new QHBoxLayout(&widget);
        for (auto& column : columns) {
            // Made without a parent: the layout, already installed on widget, hands the column to
            // it, so widget deletes the columns and the array only points at them.
            column = new TColorCheckListBox;
            layout->addWidget(column);
        }
        widget.resize(949, 598);
        widget.show();
    }
    QWidget widget;
    std::array<TColorCheckListBox*, Columns> columns{};
};

// Hidden columns are filled, then shown and laid out, as Generate does.
void BM_FillTenColumns(benchmark::State& state) {
    const WordList words = manyWords();
    Window window;
    for (auto _ : state) {
        for (auto* column : window.columns) {
            column->hide();
            // Every pass starts from an empty column; otherwise the rows would pile up from one
            // iteration to the next.
            column->clear();
            column->appendWords(words);
        }
        for (auto* column : window.columns) {
            column->show();
            column->doItemsLayout();
        }
        QApplication::processEvents();
    }
    state.counters["rows"] = Columns * Rows;
}
BENCHMARK(BM_FillTenColumns)->Unit(benchmark::kMillisecond);

void BM_TickRowInLongColumn(benchmark::State& state) {
    Window window;
    window.columns[0]->appendWords(manyWords());
    QApplication::processEvents();
    int row = 0;
    for (auto _ : state) {
        window.columns[0]->setChecked(row, !window.columns[0]->isChecked(row));
        QApplication::processEvents();
        // Cycles through the first 40 rows: at the default 13 pixels each they take 520 pixels of
        // the 598-pixel window, so the ticked row is near the top and not scrolled away.
        row = (row + 1) % 40;
    }
}
BENCHMARK(BM_TickRowInLongColumn)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // QApplication reads this variable as it is constructed, so the default is set first, and only
    // when the caller chose no platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
