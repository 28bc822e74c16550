// A full scheme opened and saved through the real file dialogs of the main
// window, timed from the dialog's OK to the table repainted.
#include "MainWindowGuiFixture.h"

#include "platform/win32/Paths.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"
#include "table/CodeUnit.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

class SchemeFilesGuiTest : public MainWindowDialogTest {
protected:
    TempDir Dir;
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
