// The finders, the extracts into temp and the clean-up of temp.

#include "MainWindowFixture.h"

#include "platform/win32/Paths.h"
#include "support/AsNobody.h"
#include "support/FileBytes.h"
#include "support/SmallTmpfs.h"
#include "support/StarterSpy.h"
#include "support/TempDir.h"
#include "table/CodeUnit.h"
#include "table/Global.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

class FindersTest : public MainWindowTest {
protected:
    TempDir Program;
    StarterSpy Spy;

    // The window with the test's program folder, temp included unless not.
    TForm1& Window(bool WithTemp = true) {
        TForm1& f = Started();
        if (WithTemp)
            Program.MakeDir("temp");
        ExePath = ProgramPath(Program.path()) + "\\";
        return f;
    }
    // Fronts and backs of the first rows, as 8-bit cells ("A|a" per row).
    void Table(const std::vector<std::string>& Rows) {
        F->Grid->SetRowCount(static_cast<Integer>(Rows.size()));
        for (Integer r = 1; r <= static_cast<Integer>(Rows.size()); ++r) {
            const std::string& row = Rows[static_cast<std::size_t>(r - 1)];
            const auto bar = row.find('|');
            F->Grid->FrontAnsi->SetCells(1, r, row.substr(0, bar));
            F->Grid->BackAnsi->SetCells(1, r, bar == std::string::npos ? "" : row.substr(bar + 1));
        }
    }
    void Press(TSpeedButton* Button) {
        Application->Dispatch([&] { Button->Click(); });
    }
    std::string Extract(int N) const {
        return ReadBytes(Program / ("temp/tmp_" + std::to_string(N) + ".csv"));
    }
};

// ---------------------------------------------------------------------------
// Finders

TEST_F(FindersTest, TheFindersSelectFromTheCurrentRowAndSayWhyTheyFoundNothing) {
    TForm1& f = Window();
    struct Case {
        std::vector<std::string> Rows;
        Integer Current;
        TSpeedButton* TForm1::*Button;
        Integer Selected; // 0: a message
        const char* Message;
    };
    const Case cases[] = {
        // The new table's empty cells are all equal.
        {std::vector<std::string>(100, ""), 1, &TForm1::SB_FindSame, 1, nullptr},
        {std::vector<std::string>(100, ""), 1, &TForm1::SB_FindUseless, 1, nullptr},
        // From the current row itself, every press alike.
        {{"A|x", "B|y", "B|z", "C|C"}, 2, &TForm1::SB_FindSame, 2, nullptr},
        {{"A|x", "A|y", "B|z", "B|C"}, 2, &TForm1::SB_FindSame, 3, nullptr},
        {{"A|A", "B|y", "C|C"}, 2, &TForm1::SB_FindUseless, 3, nullptr},
        // Only adjacent rows count; a space is not empty.
        {{"A|x", "B|y", "A|z"}, 1, &TForm1::SB_FindSame, 0, "找不到字首相同的相邻行."},
        {{" |x", "|y"}, 1, &TForm1::SB_FindSame, 0, "找不到字首相同的相邻行."},
        {{"A|x", "B|y", "A|z"},
         2,
         &TForm1::SB_FindSame,
         0,
         "找不到字首相同的相邻行.请尝试从头搜索。"},
        // From the last row the search starts at row 1; the message goes by
        // the current row.
        {{"A|x", "A|y", "B|z"}, 3, &TForm1::SB_FindSame, 1, nullptr},
        {{"A|x", "B|y", "C|z"},
         3,
         &TForm1::SB_FindSame,
         0,
         "找不到字首相同的相邻行.请尝试从头搜索。"},
        // The other finder looks at the last row only, and never wraps.
        {{"A|A", "B|y", "C|z"},
         3,
         &TForm1::SB_FindUseless,
         0,
         "找不到字首字尾相同的行.请尝试从头搜索。"},
        {{"A|a", "B|y"}, 1, &TForm1::SB_FindUseless, 0, "找不到字首字尾相同的行."},
        // One row: the first finder does nothing, the other one looks.
        {{"A|A"}, 1, &TForm1::SB_FindSame, 1, ""},
        {{"A|A"}, 1, &TForm1::SB_FindUseless, 1, nullptr},
        {{"A|b"}, 1, &TForm1::SB_FindUseless, 0, "找不到字首字尾相同的行."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Rows.size() > 4 ? "new table" : testing::PrintToString(c.Rows));
        Table(c.Rows);
        f.Grid->SelectRow(c.Current);
        Ui.Clear();
        for (int press = 0; press < 2; ++press) {
            Press(f.*c.Button);
            if (c.Selected > 0) {
                EXPECT_EQ(f.Grid->GetCurrentRow(), c.Selected);
                EXPECT_EQ(f.Panel_index->Caption(), std::to_string(c.Selected));
            }
        }
        if (c.Message && *c.Message) {
            EXPECT_EQ(Ui.Messages(), (std::vector<AnsiString>{Ansi(c.Message), Ansi(c.Message)}));
        } else {
            EXPECT_TRUE(Ui.Messages().empty());
        }
        if (c.Selected == 0) {
            EXPECT_EQ(f.Grid->GetCurrentRow(), c.Current);
        }
        EXPECT_EQ(f.Grid->GetRowCount(), static_cast<Integer>(c.Rows.size()));
    }
    EXPECT_TRUE(Spy.starts.empty());
}

// ---------------------------------------------------------------------------
// Extracts

TEST_F(FindersTest, RunsOfEqualFrontsGoToTheFileAndLeaveTheTable) {
    TForm1& f = Window();
    Table({"A|1", "A|2", "B|3", "B|4", "B|5", "C|6"});
    Press(f.SB_FindSameToFile);
    EXPECT_EQ(Extract(1), "A,1\r\nA,2\r\nB,3\r\nB,4\r\nB,5\r\n");
    EXPECT_EQ(Rows(), std::vector<std::string>{"C|6"});
    EXPECT_EQ(f.Grid->GetCurrentRow(), 1);
    // Row 1 was current when it went and the row below took its place: the
    // code panel shows that row, not the one that went.
    EXPECT_EQ(f.FrontHexEdit->Text(), "00 43");
    EXPECT_EQ(f.BackHexEdit->Text(), "00 36");
    // The name keeps the program folder's backslash and the slashes after it.
    ASSERT_EQ(Spy.starts.size(), 1u);
    EXPECT_EQ(Spy.starts[0].args,
              (std::vector<std::string>{"xdg-open", Program.path() + "//temp/tmp_1.csv"}));
    EXPECT_TRUE(Ui.Messages().empty());
}

TEST_F(FindersTest, ANewTableGoesToTheFileAndOneRowStays) {
    TForm1& f = Window();
    std::string lines;
    for (int i = 0; i < 100; ++i)
        lines += ",\r\n";
    Press(f.SB_FindSameToFile);
    EXPECT_EQ(Extract(1), lines);
    EXPECT_EQ(Rows(), std::vector<std::string>{" | "});
    EXPECT_EQ(f.Grid->FrontWide->Cells(1, 1), u" ");
    Ui.AnswerQuestion(mrYes);
    f.mn_NewZqs->Click();
    Press(f.SB_FindUselessToFile);
    EXPECT_EQ(Extract(2), lines);
    EXPECT_EQ(f.Grid->GetRowCount(), 1);
    EXPECT_EQ(Spy.starts.size(), 2u);
}

TEST_F(FindersTest, RowsWhoseFrontEqualsTheirBackGo) {
    TForm1& f = Window();
    Table({"A|A", "B|b", "|", "C|C", " |"});
    f.Grid->SelectRow(5);
    Press(f.SB_FindUselessToFile);
    EXPECT_EQ(Extract(1), "A,A\r\n,\r\nC,C\r\n");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"B|b", " | "}));
}

TEST_F(FindersTest, OfTwoEqualRowsBothAreWrittenAndTheFirstStays) {
    TForm1& f = Window();
    Table({"A|1", "A|2"});
    Press(f.SB_FindSameToFile);
    EXPECT_EQ(Extract(1), "A,1\r\nA,2\r\n");
    EXPECT_EQ(Rows(), std::vector<std::string>{"A|1"});
}

TEST_F(FindersTest, NothingToExtractOrOneRowWritesNothing) {
    TForm1& f = Window();
    Table({"A|x", "B|y", "A|z"});
    Press(f.SB_FindSameToFile);
    Press(f.SB_FindUselessToFile);
    EXPECT_EQ(Ui.Messages(), (std::vector<AnsiString>{Ansi("找不到前列相同的相邻行."),
                                                      Ansi("找不到前后列相同的行.")}));
    Table({"A|A"});
    Ui.Clear();
    Press(f.SB_FindSameToFile);
    Press(f.SB_FindUselessToFile);
    EXPECT_TRUE(Ui.Messages().empty());
    EXPECT_EQ(Rows(), std::vector<std::string>{"A|A"});
    EXPECT_TRUE(FolderNames(Program / "temp").empty());
    EXPECT_TRUE(Spy.starts.empty());
}

TEST_F(FindersTest, UTF16CodesGoToTheFileAsTheyAre) {
    TForm1& f = Window();
    TGridPanel& g = *f.Grid;
    g.SetMode(gmUnicode);
    g.SetRowCount(3);
    g.FrontWide->SetCells(1, 1, u"\u0A0D");
    g.BackWide->SetCells(1, 1, u"\u0A0D");
    g.FrontWide->SetCells(1, 2, u"A");
    g.BackWide->SetCells(1, 2, u"A\u4E2D");
    g.FrontWide->SetCells(1, 3, u"\u4E2D");
    Press(f.SB_FindUselessToFile);
    using namespace std::string_literals;
    EXPECT_EQ(Extract(1), "\x0A\x0D,\x0A\x0D\r\n\0A,\0A\r\n"s);
    EXPECT_EQ(g.GetRowCount(), 1);
    EXPECT_EQ(g.FrontWide->Cells(1, 1), u"\u4E2D");
}

TEST_F(FindersTest, TheFirstFreeNumberIsTaken) {
    TForm1& f = Window();
    Program.Write("temp/tmp_2.csv", "x");
    Table({"A|1", "A|2", "B|3"});
    Press(f.SB_FindSameToFile);
    EXPECT_EQ(Extract(1), "A,1\r\nA,2\r\n");
    Table({"A|1", "A|2", "B|3"});
    Press(f.SB_FindSameToFile);
    EXPECT_EQ(Extract(3), "A,1\r\nA,2\r\n");
    EXPECT_EQ(Extract(2), "x");
}

TEST_F(FindersTest, WithoutTempAnExtractEndsInIOError103AndDeletesNothing) {
    TForm1& f = Window(false);
    Table({"A|1", "A|2", "B|3"});
    Press(f.SB_FindSameToFile);
    EXPECT_EQ(Ui.Messages(), std::vector<AnsiString>{"I/O error 103"});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"A|1", "A|2", "B|3"}));
    EXPECT_TRUE(Spy.starts.empty());
    Ui.Clear();
    f.mn_DeleteTempFile->Click();
    EXPECT_EQ(Ui.Messages(), std::vector<AnsiString>{Ansi("没有发现临时文件")});
}

TEST_F(FindersTest, AFullDiskKeepsTheLinesWrittenAndDeletesNoRow) {
    SmallTmpfs disk("64k");
    QV_REQUIRE_TMPFS(disk);
    TForm1& f = Window(false);
    ExePath = ProgramPath(disk.path()) + "\\";
    mkdir((disk / "temp").c_str(), 0755);
    f.Grid->SetRowCount(MaxCodeCount);
    f.Grid->SelectRow(7);
    for (Integer r = 1; r <= MaxCodeCount; ++r)
        f.Grid->FrontAnsi->SetCells(1, r, "\xB0\xA1");
    Press(f.SB_FindSameToFile);
    EXPECT_EQ(Ui.Messages(), std::vector<AnsiString>{"Disk full"});
    const std::string written = ReadBytes(disk / "temp/tmp_1.csv");
    std::string all;
    for (Integer r = 0; r < MaxCodeCount; ++r)
        all += "\xB0\xA1,\r\n";
    EXPECT_GT(written.size(), 0u);
    EXPECT_EQ(all.substr(0, written.size()), written);
    EXPECT_EQ(f.Grid->GetRowCount(), MaxCodeCount);
    EXPECT_EQ(f.Grid->GetCurrentRow(), 7);
    EXPECT_TRUE(Spy.starts.empty());
}

// ---------------------------------------------------------------------------
// Clean-up

TEST_F(FindersTest, TheCleanUpDeletesEveryTextAndCSVFileOfTemp) {
    TForm1& f = Window();
    Program.Write("temp/tmp_1.csv");
    Program.Write("temp/notes.TXT");
    Program.Write("temp/keep.zqs");
    Program.MakeDir("temp/folder.csv");
    Program.Write("temp/folder.csv/inner.csv");
    f.mn_DeleteTempFile->Click();
    EXPECT_EQ(Ui.Messages(), std::vector<AnsiString>{Ansi("已删除临时文件2个")});
    EXPECT_EQ(FolderNames(Program / "temp"), (std::vector<std::string>{"folder.csv", "keep.zqs"}));
    Ui.Clear();
    f.mn_DeleteTempFile->Click();
    EXPECT_EQ(Ui.Messages(), std::vector<AnsiString>{Ansi("没有发现临时文件")});
}

// What the clean-up reports, worked by an unprivileged user.
std::string CleanUpAsNobody(TForm1& F, TTestBackend& Ui) {
    return AsNobody([&] {
        Ui.Clear();
        F.mn_DeleteTempFile->Click();
        const auto messages = Ui.Messages();
        return messages.size() == 1 ? AnsiToUtf8(messages[0]) : std::string("no single message");
    });
}

TEST_F(FindersTest, AFileThatCannotBeDeletedIsCountedApart) {
    TForm1& f = Window();
    chmod(Program.path().c_str(), 0755);
    Program.Write("temp/stuck.txt");
    chmod((Program / "temp").c_str(), 0555); // nothing in it can go
    EXPECT_EQ(CleanUpAsNobody(f, Ui), "已删除临时文件0个,1个文件未能删除.");
    EXPECT_EQ(FolderNames(Program / "temp"), std::vector<std::string>{"stuck.txt"});
    chmod((Program / "temp").c_str(), 0755);
}

TEST_F(FindersTest, ThreeDeletedAndOneStuckAreBothReported) {
    if (geteuid() != 0)
        GTEST_SKIP() << "files of two owners in one folder need root";
    TForm1& f = Window();
    chmod(Program.path().c_str(), 0755);
    // In a folder with the sticky bit, nobody may delete only its own files.
    chmod((Program / "temp").c_str(), 01777);
    for (const char* name : {"temp/a.csv", "temp/b.txt", "temp/c.csv"})
        ASSERT_EQ(chown(Program.Write(name).c_str(), kNobodyUid, kNogroupGid), 0);
    Program.Write("temp/root.csv");
    EXPECT_EQ(CleanUpAsNobody(f, Ui), "已删除临时文件3个,1个文件未能删除.");
    EXPECT_EQ(FolderNames(Program / "temp"), std::vector<std::string>{"root.csv"});
}

} // namespace
