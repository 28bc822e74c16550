#pragma once
// A grid panel as the main window builds it, with GridEvent recording the
// sender of every notification. Selection passes run without their pause
// unless a test asks for it.

#include "platform/win32/CodePages.h"
#include "table/GridPanel.h"
#include "table/QuorvelEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class GridPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        CreateGridEvent();
        GridEvent->SetOnEvent([this](TObject* Sender) { Senders.push_back(Sender); });
        Panel = std::make_unique<TGridPanel>(nullptr);
        NoPause.emplace(Panel.get());
    }
    void TearDown() override {
        NoPause.reset();
        Panel.reset();
        FreeGridEvent();
    }

    // The main window's new table: mode, the code pages of the 8-bit
    // columns, rows, row 1, no cells.
    void NewTable(TGridMode Mode, Integer Rows, Byte FrontPage = 0, Byte BackPage = 0) {
        Panel->SetMode(Mode);
        if (Mode == gmAnsi || Mode == gmAnsiUnicode)
            Panel->SetCodePage(1, FrontPage);
        if (Mode == gmAnsi || Mode == gmUnicodeAnsi)
            Panel->SetCodePage(2, BackPage);
        Panel->SetRowCount(Rows);
        Panel->SelectRow(1);
        Panel->ClearCells();
        Senders.clear();
    }

    // Row r's data cells of the four grids.
    void Put(Integer r, const AnsiString& FrontAnsi, const AnsiString& BackAnsi,
             const WideString& FrontWide, const WideString& BackWide) {
        Panel->FrontAnsi->SetCells(1, r, FrontAnsi);
        Panel->BackAnsi->SetCells(1, r, BackAnsi);
        Panel->FrontWide->SetCells(1, r, FrontWide);
        Panel->BackWide->SetCells(1, r, BackWide);
    }

    // The data cells of rows 1 to the row count.
    template <class G> static auto Data(const G* Grid) {
        auto texts = Grid->GetColumnTexts(1);
        texts.erase(texts.begin());
        return texts;
    }

    std::unique_ptr<TGridPanel> Panel;
    std::optional<TGridPanel::TNoPauseScope> NoPause;
    std::vector<TObject*> Senders;
};
