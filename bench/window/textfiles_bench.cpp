// The main window's text-file and extract commands on the largest tables:
// the import of 22,000 lines into a one-row table, the export of
// MaxCodeCount rows, the extract of MaxCodeCount rows whose every front
// equals its back, and both finders over MaxCodeCount rows with no match.
// Each is timed from the dialog's answer (the test backend's) to the
// command's end; the file goes to a stand-in opener that starts nothing.
// The rows come from a real substitution table (SourcePairs.h).

#include "BenchWindow.h"

#include "platform/win32/Paths.h"
#include "platform/win32/ProcessStart.h"
#include "table/Global.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The program folder (temp in it), the import's file, and an opener that
// starts nothing, on top of the shared window.
struct TTextFiles {
    TTextFiles() : W(SharedWindow()), Dir(Folder.Dir) {
        std::filesystem::create_directories(Dir + "/temp");
        SavedStarter = SetProcessStarter(
            [](const std::string&, const std::vector<std::string>&, bool) { return 0; });
        SavedExePath = ExePath;
        ExePath = ProgramPath(Dir) + "\\";
        // 22,000 lines of the pairs in GBK, CR LF each.
        std::ofstream lines(Dir + "/in.txt", std::ios::binary);
        for (Integer i = 0; i < MaxCodeCount - 1; ++i) {
            const bench::Pair& p = W.Pairs[static_cast<std::size_t>(i) % W.Pairs.size()];
            lines << WideToMultiByte(936, WideString(1, p.first)) << ','
                  << WideToMultiByte(936, WideString(1, p.second)) << "\r\n";
        }
    }
    ~TTextFiles() {
        ExePath = SavedExePath;
        SetProcessStarter(SavedStarter);
    }

    TBenchWindow& W;
    TBenchFolder Folder;
    const std::string& Dir;
    AnsiString SavedExePath;
    ProcessStarter SavedStarter;
};

TTextFiles& Shared() {
    static TTextFiles t;
    return t;
}

void BM_ImportIntoOneRow(benchmark::State& state) {
    TTextFiles& t = Shared();
    TBenchWindow& w = t.W;
    TGridPanel* g = Form1->Grid;
    g->SetMode(gmAnsi);
    for (auto _ : state) {
        state.PauseTiming();
        {
            TGridPanel::TNoPauseScope noPause(g);
            g->SetRowCount(1);
            g->SelectRow(1);
        }
        w.Ui.Clear();
        w.Ui.ChooseFile(ProgramPath(t.Dir + "/in.txt"));
        state.ResumeTiming();
        Form1->mn_OpenTxt->Click();
    }
    if (g->GetRowCount() != MaxCodeCount || !w.Ui.Messages().empty())
        state.SkipWithError("the lines did not all come in");
    state.SetLabel(w.Origin + ", 22,000 lines");
}
BENCHMARK(BM_ImportIntoOneRow)->Unit(benchmark::kMillisecond);

void BM_ExportAllRows(benchmark::State& state) {
    TTextFiles& t = Shared();
    TBenchWindow& w = t.W;
    w.Fill();
    const AnsiString name = ProgramPath(t.Dir + "/out.txt");
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(t.Dir + "/out.txt");
        w.Ui.Clear();
        w.Ui.ChooseFile(name);
        state.ResumeTiming();
        Form1->mn_SaveTxt->Click();
    }
    if (std::filesystem::file_size(t.Dir + "/out.txt") < std::uintmax_t(MaxCodeCount) * 5)
        state.SkipWithError("the file is short");
    state.SetLabel(w.Origin + ", 22,001 rows");
}
BENCHMARK(BM_ExportAllRows)->Unit(benchmark::kMillisecond);

void BM_ExtractEveryRow(benchmark::State& state) {
    TTextFiles& t = Shared();
    TBenchWindow& w = t.W;
    for (auto _ : state) {
        state.PauseTiming();
        w.Fill(true);
        w.Ui.Clear();
        std::filesystem::remove_all(t.Dir + "/temp");
        std::filesystem::create_directories(t.Dir + "/temp");
        state.ResumeTiming();
        Form1->SB_FindUselessToFile->Click();
    }
    if (Form1->Grid->GetRowCount() != 1 || !w.Ui.Messages().empty())
        state.SkipWithError("the rows did not all go");
    state.SetLabel(w.Origin + ", 22,001 rows, front = back");
}
BENCHMARK(BM_ExtractEveryRow)->Unit(benchmark::kMillisecond);

// Arg 0: the finder of equal neighbours; 1: of rows whose front equals their
// back. No row matches, so every row is compared.
void BM_FinderNoMatch(benchmark::State& state) {
    TTextFiles& t = Shared();
    TBenchWindow& w = t.W;
    w.Fill();
    // Rows 1 and 2 would match where the pairs repeat: make the fronts
    // unique and unequal to the backs.
    TGridPanel* g = Form1->Grid;
    for (Integer r = 1; r <= MaxCodeCount; ++r) {
        const AnsiString front{static_cast<char>(0x81 + (r - 1) / 190),
                               static_cast<char>(0x40 + (r - 1) % 190 + ((r - 1) % 190 >= 0x3F))};
        g->FrontAnsi->SetCells(1, r, front);
        g->BackAnsi->SetCells(1, r, "=");
    }
    TSpeedButton* button = state.range(0) == 0 ? Form1->SB_FindSame : Form1->SB_FindUseless;
    w.Ui.Clear();
    for (auto _ : state)
        button->Click();
    if (w.Ui.Messages().size() != static_cast<std::size_t>(state.iterations()))
        state.SkipWithError("a row matched");
    w.Ui.Clear();
    state.SetLabel(state.range(0) == 0 ? "equal neighbours, 22,001 rows"
                                       : "front equals back, 22,001 rows");
}
BENCHMARK(BM_FinderNoMatch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
