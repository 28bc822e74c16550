// A full scheme opened and saved through the real file dialogs of the main
// window, timed from the dialog's OK to the table repainted.
#include "MainWindowGuiFixture.h"

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtPaintedPeer.h"
#include "platform/win32/Paths.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"
#include "table/CodeUnit.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

class SchemeFilesGuiTest : public MainWindowGuiTest {
protected:
    TQtBackend Qt;
    TUIBackend* Previous = nullptr;
    TempDir Dir;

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
            // The user sees the folder's files first: the dialog selects the
            // proposed file once its list is loaded, and that selection
            // would win over a name typed before.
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

} // namespace

TEST_F(SchemeFilesGuiTest, AFullSchemeIsShownWithinAThirdOfASecondOfTheDialogsOk) {
    // 22,001 GBK rows in ascending order, as the editor saves them.
    auto codes = std::make_unique<TCodes>();
    codes->FScheme.TypeCode = 11;
    codes->FScheme.Count = MaxCodeCount;
    for (Integer k = 0; k < MaxCodeCount; ++k) {
        // Lead bytes 81 to FE, trail bytes 40 to FE without 7F.
        const Integer trail = 0x40 + k % 190;
        const Word front = static_cast<Word>((0x81 + k / 190) << 8 | (trail + (trail >= 0x7F)));
        codes->FScheme.Items[k] = {front, static_cast<Word>(front ^ 0x0101)};
    }
    codes->SaveToFile(ProgramPath(Dir / "full.zqs"));
    F->SetCurrentFile(ProgramPath(Dir / "new.zqs"));

    // The best of three: the figure is the editor's, not the machine's load.
    qint64 open = 1 << 30, save = 1 << 30;
    for (int round = 0; round < 3; ++round) {
        F->NewFile();
        UpdateScreen();
        open = std::min(open, ThroughTheDialog(F->mn_OpenZqs, QStringLiteral("full.zqs")));
        ASSERT_EQ(F->Grid->GetRowCount(), MaxCodeCount);
        ASSERT_EQ(F->Caption(), "Quorvel:[full.zqs]");
        F->Grid->SelectRow(12000);
        std::filesystem::remove(Dir / "copy.zqs"); // no overwrite question
        save = std::min(save, ThroughTheDialog(F->mn_SaveZqs, QStringLiteral("copy")));
        ASSERT_EQ(F->Caption(), "Quorvel:[copy.zqs]");
        F->SetCurrentFile(ProgramPath(Dir / "new.zqs"));
    }
    EXPECT_TRUE(ReadBytes(Dir / "copy.zqs") == ReadBytes(Dir / "full.zqs"));
    RecordProperty("open_ms", static_cast<int>(open));
    RecordProperty("save_ms", static_cast<int>(save));
    std::printf("from the dialog's OK to the repainted table: open %lld ms, save %lld ms\n",
                static_cast<long long>(open), static_cast<long long>(save));
    EXPECT_LE(open, 300);
    EXPECT_LE(save, 300);
}
