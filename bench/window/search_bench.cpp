// The main window's search on the largest table a scheme holds
// (MaxCodeCount rows) when no row matches, so that both passes test every
// row: the character search and the code search, over 8-bit and over
// UTF-16 columns. The rows come from a real substitution table
// (SourcePairs.h); the message box that ends a fruitless search is the test
// backend's, which only records it.

#include "../SourcePairs.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/TestBackend.h"
#include "platform/win32/Desktop.h"
#include "table/CodeUnit.h"
#include "table/GridPanel.h"
#include "table/HexEdit.h"
#include "table/QuorvelEvent.h"
#include "window/Quorvel.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

struct Window {
    Window() {
        // The start-up looks for the converter on no display at all, and
        // keeps its advertisement state out of the user's state folder.
        SetDesktop(NoDesktop.get());
        setenv("XDG_STATE_HOME",
               (std::filesystem::temp_directory_path() / "quorvel-bench-state").c_str(), 1);
        CreateGridEvent();
        Application->SetTitle("Quorvel");
        Ui.AnswerQuestion(mrNo); // the offer to start the converter
        Application->CreateForm(Form1);
        TGridPanel* g = Form1->Grid;
        TGridPanel::TNoPauseScope noPause(g);
        g->SetRowCount(MaxCodeCount);
        const auto pairs = bench::SourcePairs(Origin);
        for (Integer r = 1; r <= MaxCodeCount; ++r) {
            const bench::Pair& p = pairs[static_cast<size_t>(r - 1) % pairs.size()];
            g->FrontAnsi->SetCells(1, r, WideToMultiByte(936, WideString(1, p.first)));
            g->BackAnsi->SetCells(1, r, WideToMultiByte(936, WideString(1, p.second)));
            g->FrontWide->SetCells(1, r, WideString(1, p.first));
            g->BackWide->SetCells(1, r, WideString(1, p.second));
        }
        g->SelectRow(MaxCodeCount / 2);
        Ui.Clear();
    }
    // The main routine's order: GridEvent goes before the window.
    ~Window() {
        FreeGridEvent();
        Application->DestroyComponents();
        Form1 = nullptr;
        SetDesktop(nullptr);
    }
    const std::unique_ptr<Desktop> NoDesktop = NoDisplayDesktop();
    TTestBackend Ui;
    std::string Origin;
};

Window& Shared() {
    static Window w;
    return w;
}

// Arg 0: the character search; 1: the code search. Arg 1: the display mode.
void BM_SearchNoMatch(benchmark::State& state) {
    Window& w = Shared();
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
