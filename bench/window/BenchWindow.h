#pragma once
// The main window as the main routine starts it, for the benchmarks of its
// commands: GridEvent, the window (the offer to start the converter
// answered No) and the test backend, which records the boxes and answers
// the file dialogs. One window serves every benchmark of the program.

#include "../BenchFolder.h"
#include "../SourcePairs.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/TestBackend.h"
#include "platform/win32/CodePages.h"
#include "platform/win32/Desktop.h"
#include "table/CodeUnit.h"
#include "table/GridPanel.h"
#include "table/QuorvelEvent.h"
#include "window/Quorvel.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct TBenchWindow {
    TBenchWindow() : Pairs(bench::SourcePairs(Origin)) {
        // The start-up looks for the converter on no display at all, and
        // keeps its advertisement state out of the user's state folder.
        SetDesktop(NoDesktop.get());
        setenv("XDG_STATE_HOME",
               (std::filesystem::temp_directory_path() / "quorvel-bench-state").c_str(), 1);
        CreateGridEvent();
        Application->SetTitle("Quorvel");
        Ui.AnswerQuestion(mrNo); // the offer to start the converter
        Application->CreateForm(Form1);
        Ui.Clear();
    }
    // The main routine's order: GridEvent goes before the window.
    ~TBenchWindow() {
        FreeGridEvent();
        Application->DestroyComponents();
        Form1 = nullptr;
        SetDesktop(nullptr);
    }

    // MaxCodeCount rows of the pairs in all four grids, the 8-bit grids in
    // GBK; with FrontAsBack every back equals its front. Current becomes
    // the current row.
    void Fill(bool FrontAsBack = false, Integer Current = 1) {
        TGridPanel* g = Form1->Grid;
        TGridPanel::TNoPauseScope noPause(g);
        g->SetRowCount(MaxCodeCount);
        for (Integer r = 1; r <= MaxCodeCount; ++r) {
            const bench::Pair& p = Pairs[static_cast<size_t>(r - 1) % Pairs.size()];
            const char16_t back = FrontAsBack ? p.first : p.second;
            g->FrontAnsi->SetCells(1, r, WideToMultiByte(936, WideString(1, p.first)));
            g->BackAnsi->SetCells(1, r, WideToMultiByte(936, WideString(1, back)));
            g->FrontWide->SetCells(1, r, WideString(1, p.first));
            g->BackWide->SetCells(1, r, WideString(1, back));
        }
        g->SelectRow(Current);
    }

    const std::unique_ptr<Desktop> NoDesktop = NoDisplayDesktop();
    TTestBackend Ui;
    std::string Origin;
    std::vector<bench::Pair> Pairs;
};

inline TBenchWindow& SharedWindow() {
    static TBenchWindow w;
    return w;
}
