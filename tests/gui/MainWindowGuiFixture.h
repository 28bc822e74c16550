#pragma once
// The main window as the main routine starts it, on the Qt display: GridEvent,
// the window with its creation handler (the offer to start the converter
// answered No), shown and active so that it takes keyboard input.

#include "GuiFixture.h"

#include "platform/vcl/StringGrid.h"
#include "support/SavedGlobals.h"
#include "support/ScriptedDesktop.h"
#include "table/GridPanel.h"
#include "window/Quorvel.h"
#include "window/software.h"

class MainWindowGuiTest : public GuiTest {
protected:
    TSavedGlobals Globals;
    ScriptedDesktop Desk; // no converter runs
    TForm1* F = nullptr;

    void SetUp() override {
        CreateGridEvent();
        Ui.AnswerQuestion(mrNo); // the offer to start the converter
        App.App.CreateForm(Form1);
        F = Form1;
        F->Show();
        UpdateScreen();
        QWidget* w = WidgetOf(F);
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        Ui.Clear();
    }
    void TearDown() override {
        FreeGridEvent();
        App.App.DestroyComponents();
        Form1 = nullptr;
    }

    // Clicks the data cell of a grid's row, as the user does.
    void Click(TCustomGrid* G, Integer Row) {
        UpdateScreen();
        TRect r = G->CellRect(1, Row);
        QTest::mouseClick(WidgetOf(G), Qt::LeftButton, Qt::NoModifier,
                          QPoint(r.Left + 5, r.Top + 5));
        UpdateScreen();
    }
};
