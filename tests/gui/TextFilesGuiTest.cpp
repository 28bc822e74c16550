// 22,000 lines imported into a one-row table through the real open dialog of
// the main window, and an extract of every row by a click on its tool
// button, each timed to the table repainted.
#include "MainWindowGuiFixture.h"

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtPaintedPeer.h"
#include "platform/win32/Paths.h"
#include "support/FileBytes.h"
#include "support/RandomText.h"
#include "support/StarterSpy.h"
#include "support/TempDir.h"
#include "table/CodeUnit.h"
#include "table/Global.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

class TextFilesGuiTest : public MainWindowGuiTest {
protected:
    TQtBackend Qt;
    TUIBackend* Previous = nullptr;
    TempDir Dir;
    StarterSpy Spy;

    void SetUp() override {
        MainWindowGuiTest::SetUp();
        Previous = SetUIBackend(&Qt);
        ExePath = ProgramPath(Dir.path()) + "\\";
        Dir.MakeDir("temp");
    }
    void TearDown() override {
        SetUIBackend(Previous);
        MainWindowGuiTest::TearDown();
    }

    // Milliseconds from Start to the first repaint of the front grid after
    // it; Start is called when the user's action is done.
    static qint64 ToRepaint(TPeerWidget* Grid, QElapsedTimer& Clock, const int& Paints) {
        while (Grid->PaintCount() == Paints && Clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return Clock.elapsed();
    }
};

} // namespace

TEST_F(TextFilesGuiTest, TwentyTwoThousandLinesShowWithinHalfASecondOfTheDialogsOk) {
    {
        std::ofstream file(Dir / "in.csv", std::ios::binary);
        for (Integer r = 1; r < MaxCodeCount; ++r)
            file << RowCharacter(r) << ',' << RowCharacter(MaxCodeCount - r) << "\r\n";
    }
    TPeerWidget* grid = PaintedOf(F->Grid->FrontAnsi);
    qint64 best = 1 << 30;
    // The best of three: the figure is the editor's, not the machine's load.
    for (int round = 0; round < 3; ++round) {
        F->Grid->SetRowCount(1);
        F->Grid->SelectRow(1);
        F->SetCurrentFile(ProgramPath(Dir / "new.zqs"));
        UpdateScreen();
        QElapsedTimer clock;
        int paints = 0;
        WhenShown<QFileDialog>([&](QFileDialog* d) {
            auto* list = d->findChild<QAbstractItemView*>("listView");
            for (int i = 0; i < 200 && list->model()->rowCount(list->rootIndex()) == 0; ++i)
                QTest::qWait(10);
            QTest::qWait(50);
            QLineEdit* edit = d->findChild<QLineEdit*>("fileNameEdit");
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("in.csv"));
            QPushButton* ok = nullptr;
            for (auto* box : d->findChildren<QDialogButtonBox*>())
                if (!ok)
                    ok = box->button(QDialogButtonBox::Open);
            ASSERT_NE(ok, nullptr);
            paints = grid->PaintCount();
            clock.start();
            ok->click();
        });
        Application->Dispatch([this] { F->mn_OpenCsv->Click(); });
        best = std::min(best, ToRepaint(grid, clock, paints));
        ASSERT_EQ(F->Grid->GetRowCount(), MaxCodeCount);
        ASSERT_EQ(F->Grid->BackAnsi->Cells(1, MaxCodeCount), RowCharacter(1));
        ASSERT_EQ(F->Grid->FrontAnsi->Cells(1, 2), RowCharacter(1));
    }
    EXPECT_TRUE(Ui.Shown().empty());
    RecordProperty("import_ms", static_cast<int>(best));
    std::printf("22,000 lines, from the dialog's OK to the repainted table: %lld ms\n",
                static_cast<long long>(best));
    EXPECT_LE(best, 500);
}

TEST_F(TextFilesGuiTest, AnExtractOfEveryRowShowsWithinHalfASecondOfTheClick) {
    TGridPanel& g = *F->Grid;
    qint64 best = 1 << 30;
    TPeerWidget* grid = PaintedOf(g.FrontAnsi);
    for (int round = 0; round < 3; ++round) {
        {
            TGridPanel::TNoPauseScope noPause(&g);
            g.SetRowCount(MaxCodeCount);
            for (Integer r = 1; r <= MaxCodeCount; ++r) {
                g.FrontAnsi->SetCells(1, r, RowCharacter(r));
                g.BackAnsi->SetCells(1, r, RowCharacter(r));
            }
            g.SelectRow(12000);
        }
        std::filesystem::remove(Dir / "temp/tmp_1.csv");
        UpdateScreen();
        QWidget* button = WidgetOf(F->SB_FindUselessToFile);
        const int paints = grid->PaintCount();
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        best = std::min(best, ToRepaint(grid, clock, paints));
        ASSERT_EQ(g.GetRowCount(), 1);
        ASSERT_EQ(ReadBytes(Dir / "temp/tmp_1.csv").size(), std::size_t(MaxCodeCount) * 7);
    }
    EXPECT_EQ(Spy.starts.size(), 3u);
    EXPECT_TRUE(Ui.Shown().empty());
    RecordProperty("extract_ms", static_cast<int>(best));
    std::printf("22,001 rows extracted, from the click to the repainted table: %lld ms\n",
                static_cast<long long>(best));
    EXPECT_LE(best, 500);
}
