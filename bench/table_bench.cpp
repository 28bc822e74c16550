// The scheme table's own work on the largest table a scheme holds
// (MaxCodeCount rows): packing the panel into the buffer and back, the sort,
// deleting empty rows, inserting a row at the top, the scheme file, and the
// scheme file commands (open, sort, save) as the main window runs them.
//
// The rows come from a real substitution table (SourcePairs.h).
// Selection passes run without their 10 ms pause, as a bulk command runs
// them: an interactive command adds 10 ms for each pass it causes.

#include "BenchFolder.h"
#include "SourcePairs.h"

#include "platform/win32/CodePages.h"
#include "platform/win32/Paths.h"
#include "table/CodeUnit.h"
#include "table/GridPanel.h"
#include "table/QuorvelEvent.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using bench::Pair;
using bench::SourcePairs;

// A GBK table of MaxCodeCount rows in all four grids, in the order of the
// source (not sorted); every tenth row is empty when Holes is set.
struct Table {
    Table() {
        if (!GridEvent)
            CreateGridEvent();
        Panel = std::make_unique<TGridPanel>(nullptr);
        NoPause.emplace(Panel.get());
        Panel->SetMode(gmAnsi);
        Panel->SetCodePage(1, 0);
        Panel->SetCodePage(2, 0);
        Pairs = SourcePairs(Origin);
        for (const Pair& p : Pairs) {
            Gbk.emplace_back(WideToMultiByte(936, WideString(1, p.first)),
                             WideToMultiByte(936, WideString(1, p.second)));
        }
    }
    void Fill(Integer Rows, bool Holes) {
        Panel->SetRowCount(Rows);
        for (Integer r = 1; r <= Rows; ++r) {
            const size_t i = static_cast<size_t>(r - 1) % Pairs.size();
            const bool empty = Holes && r % 10 == 0;
            Panel->FrontAnsi->SetCells(1, r, empty ? AnsiString() : Gbk[i].first);
            Panel->BackAnsi->SetCells(1, r, empty ? AnsiString() : Gbk[i].second);
            Panel->FrontWide->SetCells(1, r, empty ? WideString() : WideString(1, Pairs[i].first));
            Panel->BackWide->SetCells(1, r, empty ? WideString() : WideString(1, Pairs[i].second));
        }
        Panel->SelectRow(1);
    }

    std::unique_ptr<TGridPanel> Panel;
    std::optional<TGridPanel::TNoPauseScope> NoPause;
    std::vector<Pair> Pairs;
    std::vector<std::pair<AnsiString, AnsiString>> Gbk;
    std::string Origin;
};

Table& Shared() {
    static Table table;
    return table;
}

void Describe(benchmark::State& state, const Table& t) {
    state.SetLabel(t.Origin);
}

void BM_FromGrid(benchmark::State& state) {
    Table& t = Shared();
    t.Fill(MaxCodeCount, false);
    auto codes = std::make_unique<TCodes>();
    for (auto _ : state) {
        codes->FromGrid(t.Panel.get());
        benchmark::DoNotOptimize(codes->FScheme.Items.data());
    }
    Describe(state, t);
}
BENCHMARK(BM_FromGrid)->Unit(benchmark::kMillisecond);

void BM_ToGrid(benchmark::State& state) {
    Table& t = Shared();
    t.Fill(MaxCodeCount, false);
    auto codes = std::make_unique<TCodes>();
    codes->FromGrid(t.Panel.get());
    for (auto _ : state) {
        // Writing cells that already hold the text costs less; start from
        // an empty table as a load does.
        state.PauseTiming();
        t.Panel->ClearCells();
        state.ResumeTiming();
        codes->ToGrid(t.Panel.get());
    }
    Describe(state, t);
}
BENCHMARK(BM_ToGrid)->Unit(benchmark::kMillisecond);

void BM_Sort(benchmark::State& state) {
    Table& t = Shared();
    t.Fill(MaxCodeCount, false);
    auto unsorted = std::make_unique<TCodes>();
    unsorted->FromGrid(t.Panel.get());
    auto codes = std::make_unique<TCodes>();
    for (auto _ : state) {
        state.PauseTiming();
        codes->FScheme = unsorted->FScheme;
        state.ResumeTiming();
        codes->Sort();
        benchmark::DoNotOptimize(codes->FScheme.Items.data());
    }
    Describe(state, t);
}
BENCHMARK(BM_Sort)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DeleteEmptyRows(benchmark::State& state) {
    Table& t = Shared();
    for (auto _ : state) {
        state.PauseTiming();
        t.Fill(MaxCodeCount, true);
        state.ResumeTiming();
        benchmark::DoNotOptimize(t.Panel->DeleteEmptyRows());
    }
    Describe(state, t);
}
BENCHMARK(BM_DeleteEmptyRows)->Unit(benchmark::kMillisecond);

void BM_InsertRowAtRow1(benchmark::State& state) {
    Table& t = Shared();
    t.Fill(MaxCodeCount - 1, false);
    for (auto _ : state) {
        t.Panel->InsertRow(1);
        state.PauseTiming();
        t.Panel->DeleteRow(1);
        state.ResumeTiming();
    }
    Describe(state, t);
}
BENCHMARK(BM_InsertRowAtRow1)->Unit(benchmark::kMillisecond);

// A scheme file's name in a folder of its own.
struct TempFile {
    TBenchFolder Folder;
    AnsiString Name = ProgramPath(Folder.Dir + "/scheme.zqs");
};

void BM_SaveToFile(benchmark::State& state) {
    Table& t = Shared();
    t.Fill(MaxCodeCount, false);
    auto codes = std::make_unique<TCodes>();
    codes->FromGrid(t.Panel.get());
    TempFile file;
    for (auto _ : state)
        codes->SaveToFile(file.Name);
    Describe(state, t);
}
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMicrosecond);

void BM_LoadFromFile(benchmark::State& state) {
    Table& t = Shared();
    t.Fill(MaxCodeCount, false);
    auto codes = std::make_unique<TCodes>();
    codes->FromGrid(t.Panel.get());
    TempFile file;
    codes->SaveToFile(file.Name);
    for (auto _ : state) {
        codes->LoadFromFile(file.Name);
        benchmark::DoNotOptimize(codes->FScheme.Count);
    }
    Describe(state, t);
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMicrosecond);

// --- the scheme file commands on a full scheme ------------------------------
//
// The scheme: the source pairs in GBK, MaxCodeCount rows, saved as the editor
// saves (sorted by front). The commands run as the main window runs them,
// selection passes with their 10 ms pause included.

// Order of a buffer's rows before a sort: as saved, with 1% of the rows out
// of place (a saved scheme after some editing), or in random order.
enum TOrder { Saved, Edited, Shuffled };

struct TScheme {
    TScheme() {
        Table& t = Shared();
        t.Fill(MaxCodeCount, false);
        Codes = std::make_unique<TCodes>();
        Codes->FromGrid(t.Panel.get());
        Codes->Sort();
        Codes->SaveToFile(File.Name);
    }
    // The buffer's rows in Order.
    void Arrange(TCodes& Target, TOrder Order) const {
        Target.FScheme = Codes->FScheme;
        auto* items = Target.FScheme.Items.data();
        std::minstd_rand random(17);
        const Integer n = MaxCodeCount;
        if (Order == Edited) // 1% of the rows out of place: pairs exchanged
            for (Integer m = 0; m < n / 200; ++m)
                std::swap(items[random() % n], items[random() % n]);
        if (Order == Shuffled)
            std::shuffle(items, items + n, random);
    }
    TempFile File;
    std::unique_ptr<TCodes> Codes;
};

TScheme& SharedScheme() {
    static TScheme scheme;
    return scheme;
}

// The main window's new table: 100 empty GBK rows, row 1 current.
void NewTable(TGridPanel& Panel) {
    Panel.SetMode(gmAnsi);
    Panel.SetCodePage(1, 0);
    Panel.SetCodePage(2, 0);
    Panel.SetRowCount(100);
    Panel.SelectRow(1);
    Panel.ClearCells();
}

// What a command's benchmark works on: the shared table, whose selection
// passes take their pause as an interactive command's do, the scheme, and a
// buffer.
struct TCommandRun {
    TCommandRun() { T.NoPause.reset(); }
    ~TCommandRun() { T.NoPause.emplace(T.Panel.get()); }
    TCommandRun(const TCommandRun&) = delete;
    TCommandRun& operator=(const TCommandRun&) = delete;

    Table& T = Shared();
    TScheme& Scheme = SharedScheme();
    std::unique_ptr<TCodes> Codes = std::make_unique<TCodes>();
};

const char* const OrderNames[] = {"as saved", "1% of the rows out of place", "random order"};

// The sort in each order, of the buffer alone and as the command; five
// rounds each (random order takes about half a second).
void InEachOrder(benchmark::internal::Benchmark* B) {
    B->ArgsProduct({{Saved, Edited, Shuffled}, {0, 1}})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
}

// 打开方案文件 after the dialog: the file into the buffer, the buffer into a
// new table.
void BM_OpenScheme(benchmark::State& state) {
    TCommandRun run;
    Table& t = run.T;
    TCodes* codes = run.Codes.get();
    for (auto _ : state) {
        state.PauseTiming();
        NewTable(*t.Panel);
        state.ResumeTiming();
        codes->LoadFromFile(run.Scheme.File.Name);
        codes->ToGrid(t.Panel.get());
    }
    Describe(state, t);
}
BENCHMARK(BM_OpenScheme)->Unit(benchmark::kMillisecond);

// The sort of the buffer alone (second argument 0), or 行排序 as a whole: the
// table into the buffer, the sort, the buffer back into the table.
void BM_SortScheme(benchmark::State& state) {
    const auto order = static_cast<TOrder>(state.range(0));
    const bool wholeCommand = state.range(1) != 0;
    TCommandRun run;
    Table& t = run.T;
    TCodes* codes = run.Codes.get();
    for (auto _ : state) {
        state.PauseTiming();
        run.Scheme.Arrange(*codes, order);
        if (wholeCommand)
            codes->ToGrid(t.Panel.get());
        state.ResumeTiming();
        if (wholeCommand)
            codes->FromGrid(t.Panel.get());
        codes->Sort();
        if (wholeCommand)
            codes->ToGrid(t.Panel.get());
        benchmark::DoNotOptimize(codes->FScheme.Items.data());
    }
    state.SetLabel(std::string(OrderNames[order]) + (wholeCommand ? ", 行排序" : ", buffer only"));
}
BENCHMARK(BM_SortScheme)->Apply(InEachOrder);

// 保存方案文件 after the dialog: the empty rows out (every hundredth row of
// the opened scheme was emptied), the sort, the file written.
void BM_SaveScheme(benchmark::State& state) {
    TCommandRun run;
    Table& t = run.T;
    TCodes* codes = run.Codes.get();
    TempFile target;
    for (auto _ : state) {
        state.PauseTiming();
        run.Scheme.Arrange(*codes, Saved);
        codes->ToGrid(t.Panel.get());
        for (Integer r = 100; r <= MaxCodeCount; r += 100) {
            t.Panel->FrontAnsi->SetCells(1, r, AnsiString());
            t.Panel->BackAnsi->SetCells(1, r, AnsiString());
        }
        t.Panel->SelectRow(5000);
        state.ResumeTiming();
        t.Panel->DeleteEmptyRows();
        codes->FromGrid(t.Panel.get());
        codes->Sort();
        codes->ToGrid(t.Panel.get());
        codes->SaveToFile(target.Name);
    }
    Describe(state, t);
}
BENCHMARK(BM_SaveScheme)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
