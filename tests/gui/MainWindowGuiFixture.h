#pragma once
// The main window as the main routine starts it, on the Qt display: GridEvent,
// the window with its creation handler (the offer to start the converter
// answered No), shown and active so that it takes keyboard input.

#include "GuiFixture.h"

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtPaintedPeer.h"

#include "platform/vcl/StringGrid.h"
#include "support/SavedGlobals.h"
#include "support/ScriptedDesktop.h"
#include "table/GridPanel.h"
#include "window/Quorvel.h"
#include "window/software.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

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

// The main window with the Qt backend's real boxes and file dialogs, which
// a test answers as the user does.
class MainWindowDialogTest : public MainWindowGuiTest {
protected:
    TQtBackend Qt;
    TUIBackend* Previous = nullptr;

    void SetUp() override {
        MainWindowGuiTest::SetUp();
        Previous = SetUIBackend(&Qt);
    }
    void TearDown() override {
        SetUIBackend(Previous);
        MainWindowGuiTest::TearDown();
    }

    // Runs Command; the file dialog it shows gets Name typed into its name
    // box and its OK button ("Open", "Save") clicked. Returns the milliseconds from that
    // click to the first repaint of the front grid afterwards.
    qint64 ThroughTheDialog(TMenuItem* Command, const QString& Name) {
        TPeerWidget* grid = PaintedOf(F->Grid->FrontAnsi);
        QElapsedTimer clock;
        int paints = 0;
        WhenShown<QFileDialog>([&](QFileDialog* d) {
            // The user sees the folder's files first, so that the listing
            // still running is no part of the time measured.
            auto* list = d->findChild<QAbstractItemView*>("listView");
            for (int i = 0; i < 200 && list->model()->rowCount(list->rootIndex()) == 0; ++i)
                QTest::qWait(10);
            QTest::qWait(50);
            // Typed as the user types it over the proposed name.
            QLineEdit* edit = d->findChild<QLineEdit*>("fileNameEdit");
            edit->selectAll();
            QTest::keyClicks(edit, Name);
            QPushButton* ok = nullptr;
            for (auto* box : d->findChildren<QDialogButtonBox*>())
                for (QDialogButtonBox::StandardButton b :
                     {QDialogButtonBox::Open, QDialogButtonBox::Save})
                    if (!ok)
                        ok = box->button(b);
            ASSERT_NE(ok, nullptr);
            paints = grid->PaintCount();
            clock.start();
            ok->click();
        });
        Application->Dispatch([Command] { Command->Click(); });
        while (grid->PaintCount() == paints && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return clock.elapsed();
    }
};
