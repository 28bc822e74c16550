// 22,000 lines imported into a one-row table through the real open dialog of
// the main window, and an extract of every row by a click on its tool
// button, each timed to the table repainted.
#include "MainWindowGuiFixture.h"

#include "platform/win32/Paths.h"
#include "support/FileBytes.h"
#include "support/RandomText.h"
#include "support/StarterSpy.h"
#include "support/TempDir.h"
#include "table/CodeUnit.h"
#include "table/Global.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

class TextFilesGuiTest : public MainWindowDialogTest {
protected:
    TempDir Dir;
    StarterSpy Spy;

    void SetUp() override {
        MainWindowDialogTest::SetUp();
        ExePath = ProgramPath(Dir.path()) + "\\";
        Dir.MakeDir("temp");
    }
};

} // namespace

TEST_F(TextFilesGuiTest, TwentyTwoThousandLinesShowWithinHalfASecondOfTheDialogsOk) {
    {
        std::ofstream file(Dir / "in.csv", std::ios::binary);
        for (Integer r = 1; r < MaxCodeCount; ++r)
            file << RowCharacter(r) << ',' << RowCharacter(MaxCodeCount - r) << "\r\n";
    }
    qint64 best = 1 << 30;
    // The best of three: the figure is the editor's, not the machine's load.
    for (int round = 0; round < 3; ++round) {
        F->Grid->SetRowCount(1);
        F->Grid->SelectRow(1);
        F->SetCurrentFile(ProgramPath(Dir / "new.zqs"));
        UpdateScreen();
        best = std::min(best, ThroughTheDialog(F->mn_OpenCsv, QStringLiteral("in.csv")));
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
        while (grid->PaintCount() == paints && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        best = std::min(best, clock.elapsed());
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
