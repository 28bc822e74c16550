// The main window's scheme and table commands on the largest table a
// scheme holds (MaxCodeCount rows), each from its click (or the dialog's
// answer, the test backend's) to the command's end, as the user runs them:
// the selection passes they cause take their 10 ms pause.
//
//   打开方案文件   a full scheme into a new table
//   保存方案文件   the full table into a new file (empty rows out, the sort,
//                the file written and flushed to the disk)
//   行排序        as saved, and in random order
//   清除所有空行   every tenth row empty
//   前后列互换     with both columns 8-bit (the columns rewritten) and with
//                the front UTF-16 (the display mode traded)
//   编码          the front column's encoding, GBK and Big5 in turn, and
//                GBK and Unicode in turn; the back column's, 8-bit and
//                Unicode in turn (its warning answered Yes)
//
// The rows come from a real substitution table (SourcePairs.h).

#include "BenchWindow.h"

#include "platform/win32/Paths.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <random>

namespace {

// The program folder with the full scheme, saved as the editor saves it
// (sorted), on top of the shared window.
struct TSchemes {
    TSchemes() : W(SharedWindow()) {
        W.Fill();
        Buffer.FromGrid(Form1->Grid);
        Buffer.Sort();
        Scheme = ProgramPath(Folder.Dir + "/full.zqs");
        Buffer.SaveToFile(Scheme);
        Saved = Buffer.FScheme;
        Random = Saved;
        std::minstd_rand random(17);
        auto* items = Random.Items.data();
        std::shuffle(items, items + MaxCodeCount, random);
    }
    // The window on the rows of Record, row 1 current, GBK.
    void Open(const TSchemeRecord& Record) {
        Buffer.FScheme = Record;
        TGridPanel::TNoPauseScope noPause(Form1->Grid);
        Buffer.ToGrid(Form1->Grid);
        Form1->Grid->SelectRow(1);
        Form1->Update_mn_List1(Form1->Grid->GetTypeCode());
        Form1->Update_mn_List2(Form1->Grid->GetTypeCode());
    }
    void OpenSaved() { Open(Saved); }

    TBenchWindow& W;
    TBenchFolder Folder;
    AnsiString Scheme;
    TCodes Buffer;
    TSchemeRecord Saved;
    TSchemeRecord Random;
};

TSchemes& Shared() {
    static TSchemes s;
    return s;
}

void BM_OpenCommand(benchmark::State& state) {
    TSchemes& s = Shared();
    for (auto _ : state) {
        state.PauseTiming();
        {
            TGridPanel::TNoPauseScope noPause(Form1->Grid);
            Form1->NewFile();
        }
        s.W.Ui.Clear();
        s.W.Ui.ChooseFile(s.Scheme);
        state.ResumeTiming();
        Form1->mn_OpenZqs->Click();
    }
    if (Form1->Grid->GetRowCount() != MaxCodeCount || Form1->Caption() != "Quorvel:[full.zqs]")
        state.SkipWithError("the scheme did not open");
    state.SetLabel(s.W.Origin + ", 22,001 rows into a new table");
}
BENCHMARK(BM_OpenCommand)->Unit(benchmark::kMillisecond);

void BM_SaveCommand(benchmark::State& state) {
    TSchemes& s = Shared();
    const std::string file = s.Folder.Dir + "/saved.zqs";
    s.OpenSaved();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(file);
        s.W.Ui.Clear();
        s.W.Ui.ChooseFile(ProgramPath(file));
        state.ResumeTiming();
        Form1->mn_SaveZqs->Click();
    }
    if (std::filesystem::file_size(file) != std::uintmax_t(SchemeRecordSize) ||
        !s.W.Ui.ScriptDone())
        state.SkipWithError("the scheme was not saved");
    state.SetLabel(s.W.Origin + ", 22,001 rows as opened");
}
BENCHMARK(BM_SaveCommand)->Unit(benchmark::kMillisecond);

// Arg 0: the table as saved; 1: in random order.
void BM_SortCommand(benchmark::State& state) {
    TSchemes& s = Shared();
    const bool random = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        s.Open(random ? s.Random : s.Saved);
        state.ResumeTiming();
        Form1->SB_Sort->Click();
    }
    state.SetLabel(s.W.Origin + (random ? ", random order" : ", as saved"));
}
BENCHMARK(BM_SortCommand)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DeleteEmptyRowsCommand(benchmark::State& state) {
    TSchemes& s = Shared();
    TGridPanel* g = Form1->Grid;
    for (auto _ : state) {
        state.PauseTiming();
        s.OpenSaved();
        for (Integer r = 10; r <= MaxCodeCount; r += 10) {
            g->SetCellCode(1, r, "");
            g->SetCellCode(2, r, "");
        }
        s.W.Ui.Clear();
        state.ResumeTiming();
        Form1->SB_DelEmptyRow->Click();
    }
    if (g->GetRowCount() != MaxCodeCount - MaxCodeCount / 10)
        state.SkipWithError("the empty rows are still there");
    state.SetLabel(s.W.Origin + ", every tenth row of 22,001 empty");
}
BENCHMARK(BM_DeleteEmptyRowsCommand)->Unit(benchmark::kMillisecond);

// Arg: the display mode.
void BM_SwapCommand(benchmark::State& state) {
    TSchemes& s = Shared();
    s.OpenSaved();
    Form1->Grid->SetMode(static_cast<TGridMode>(state.range(0)));
    for (auto _ : state)
        Form1->SB_ChangeFB->Click();
    state.SetLabel(s.W.Origin + (state.range(0) == gmAnsi ? ", both 8-bit" : ", front UTF-16"));
}
BENCHMARK(BM_SwapCommand)->Arg(gmAnsi)->Arg(gmUnicodeAnsi)->Unit(benchmark::kMillisecond);

// Arg 0: 编码 → Big5 and GBK in turn; 1: Unicode and GBK in turn; 2: 特殊 →
// Unicode and GBK in turn.
void BM_EncodingCommand(benchmark::State& state) {
    TSchemes& s = Shared();
    s.OpenSaved();
    const auto which = state.range(0);
    TMenuItem* items[2] = {which == 0   ? Form1->mn_List1B5
                           : which == 1 ? Form1->mn_List1Un
                                        : Form1->mn_List2UN,
                           which == 2 ? Form1->mn_List2GB : Form1->mn_List1GB};
    std::size_t next = 0;
    for (auto _ : state) {
        if (which == 2) {
            state.PauseTiming();
            s.W.Ui.AnswerQuestion(mrYes);
            state.ResumeTiming();
        }
        items[next]->Click();
        next = 1 - next;
    }
    if (!s.W.Ui.ScriptDone() || !items[1 - next]->Checked())
        state.SkipWithError("the encoding did not change");
    s.W.Ui.Clear();
    static const char* const Labels[] = {", front GBK / Big5", ", front GBK / Unicode",
                                         ", back GBK / Unicode"};
    state.SetLabel(s.W.Origin + Labels[which]);
}
BENCHMARK(BM_EncodingCommand)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
