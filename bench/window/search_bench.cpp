// The main window's search on the largest table a scheme holds
// (MaxCodeCount rows) when no row matches, so that both passes test every
// row: the character search and the code search, over 8-bit and over
// UTF-16 columns. The rows come from a real substitution table
// (SourcePairs.h); the message box that ends a fruitless search is the test
// backend's, which only records it.

#include "BenchWindow.h"

#include "platform/vcl/Button.h"
#include "table/HexEdit.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Arg 0: the character search; 1: the code search. Arg 1: the display mode.
void BM_SearchNoMatch(benchmark::State& state) {
    TBenchWindow& w = SharedWindow();
    w.Fill(false, MaxCodeCount / 2);
    TGridPanel* g = Form1->Grid;
    g->SetMode(static_cast<TGridMode>(state.range(1)));
    g->SelectRow(MaxCodeCount / 2);
    const bool byChar = state.range(0) == 0;
    // '~' is in no cell of either kind, nor is its code 00 7E.
    Form1->TntEdit_Search->SetText(u"~");
    Form1->SearchHexEdit->SetText("00 7E");
    TButton* button = byChar ? Form1->Button_SearchStr : Form1->Button_SearchHex;
    w.Ui.Clear();
    for (auto _ : state) {
        button->Click();
        benchmark::DoNotOptimize(w.Ui.Shown().size());
    }
    if (w.Ui.Messages().size() != static_cast<size_t>(state.iterations()) ||
        g->GetCurrentRow() != MaxCodeCount / 2)
        state.SkipWithError("a row matched");
    w.Ui.Clear();
    state.SetLabel(w.Origin + (byChar ? ", character" : ", code") +
                   (state.range(1) == gmAnsi ? ", 8-bit" : ", UTF-16"));
}
BENCHMARK(BM_SearchNoMatch)
    ->Args({0, gmAnsi})
    ->Args({1, gmAnsi})
    ->Args({0, gmUnicode})
    ->Args({1, gmUnicode})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
