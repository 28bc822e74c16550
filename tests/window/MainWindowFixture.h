#pragma once
// The main window as the main routine starts it, on the test backend: a
// fresh application object, GridEvent, then the window with its creation
// handler. The start-up offer to run the converter is answered No unless a
// test starts the window itself. The desktop is a scripted one without
// windows, so the converter does not run unless a test says so. The
// advertisement-state library is the scripted one (no state: 0), and no
// probe address is set.

#include "platform/vcl/Application.h"
#include "platform/vcl/TestBackend.h"
#include "platform/win32/CodePages.h"
#include "support/SavedGlobals.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedDesktop.h"
#include "support/ScriptedVondrel.h"
#include "table/GridPanel.h"
#include "table/HexEdit.h"
#include "vcl/LocalApplication.h"
#include "window/Quorvel.h"
#include "window/software.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        VondrelScript().Reset();
        CreateGridEvent();
        Application->SetTitle("Quorvel");
    }
    void TearDown() override {
        // The main routine's order: GridEvent goes before the window.
        FreeGridEvent();
        Local.App.DestroyComponents();
        Form1 = nullptr;
        EXPECT_TRUE(Ui.Errors().empty()) << Ui.Errors().front();
    }

    // Creates the window, answering the converter question with Answer.
    TForm1& Start(TModalResult Answer = mrNo) {
        Ui.AnswerQuestion(Answer);
        Application->CreateForm(Form1);
        EXPECT_TRUE(Ui.ScriptDone());
        F = Form1;
        return *F;
    }
    // Start() and forget the start-up boxes.
    TForm1& Started() {
        Start();
        Ui.Clear();
        return *F;
    }

    // The front and back 8-bit texts of rows 1 to the row count.
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        for (Integer r = 1; r <= F->Grid->GetRowCount(); ++r)
            out.push_back(F->Grid->FrontAnsi->Cells(1, r) + "|" + F->Grid->BackAnsi->Cells(1, r));
        return out;
    }
    // Fills the first rows' 8-bit cells with "a|A", "b|B", ... .
    void Letters(Integer Count) {
        for (Integer r = 1; r <= Count; ++r) {
            F->Grid->FrontAnsi->SetCells(1, r, std::string(1, static_cast<char>('a' + r - 1)));
            F->Grid->BackAnsi->SetCells(1, r, std::string(1, static_cast<char>('A' + r - 1)));
        }
    }

    TSavedGlobals Globals;
    ScriptedDesktop Desk;
    ScopedEnv ProbeUrl{"QUORVEL_PROBE_URL", nullptr};
    ScopedEnv AdServer{"QUORVEL_AD_SERVER", nullptr};
    TLocalApplication Local;
    TTestBackend Ui;
    TForm1* F = nullptr;
};
