// The scheme file commands of the main window: open and save through the
// shared dialogs, sort, delete empty rows and swap the columns.
#include "MainWindowFixture.h"

#include "platform/win32/Paths.h"
#include "support/FileBytes.h"
#include "support/SchemeBytes.h"
#include "support/SmallTmpfs.h"
#include "support/TempDir.h"
#include "table/CodeUnit.h"

#include <algorithm>
#include <utility>

namespace {

const AnsiString Zhong = "\xD6\xD0", Guo = "\xB9\xFA", Wen = "\xCE\xC4", Zi = "\xD7\xD6";

class SchemeFilesTest : public MainWindowTest {
protected:
    TempDir Dir;

    AnsiString Path(const std::string& Name) const { return ProgramPath(Dir / Name); }

    // Row r's 8-bit front and back cells.
    void Put(Integer r, const AnsiString& Front, const AnsiString& Back) {
        F->Grid->FrontAnsi->SetCells(1, r, Front);
        F->Grid->BackAnsi->SetCells(1, r, Back);
    }
    // Tags of the marked items of "编码" and "特殊", 0 for none.
    std::pair<Integer, Integer> Marks() const {
        std::pair<Integer, Integer> m{0, 0};
        for (TMenuItem* i :
             {F->mn_List1GB, F->mn_List1B5, F->mn_List1KR, F->mn_List1JP, F->mn_List1Un})
            if (i->Checked())
                m.first = i->Tag();
        for (TMenuItem* i :
             {F->mn_List2GB, F->mn_List2B5, F->mn_List2KR, F->mn_List2JP, F->mn_List2UN})
            if (i->Checked())
                m.second = i->Tag();
        return m;
    }
    // Opens through the menu item, the dialog answered with Name.
    void Open(const AnsiString& Name) {
        Ui.ChooseFile(Name);
        Application->Dispatch([this] { F->mn_OpenZqs->Click(); });
        EXPECT_TRUE(Ui.ScriptDone());
    }
    void Save(const AnsiString& Name) {
        Ui.ChooseFile(Name);
        Application->Dispatch([this] { F->mn_SaveZqs->Click(); });
        EXPECT_TRUE(Ui.ScriptDone());
    }
    // The code panel's two boxes, without the space the change rule puts in.
    std::string Panel() const {
        std::string out = F->FrontHexEdit->Text() + "|" + F->BackHexEdit->Text();
        out.erase(std::remove(out.begin(), out.end(), ' '), out.end());
        return out;
    }
    const TFileDialogRequest& LastDialog() const {
        for (auto b = Ui.Shown().rbegin(); b != Ui.Shown().rend(); ++b)
            if (b->Kind == bkFileDialog)
                return b->File;
        static const TFileDialogRequest none;
        ADD_FAILURE() << "no file dialog was shown";
        return none;
    }
};

// ---------------------------------------------------------------------------
// Opening

TEST_F(SchemeFilesTest, OpenShowsTheRowsInTheEncodingsOfTheFilesTypeCode) {
    struct TCase {
        Integer TypeCode;
        TGridMode Mode;
        const char* FrontHeader; // of the 8-bit grids, "" when shown in UTF-16
        const char* BackHeader;
        std::pair<Integer, Integer> Marks;
    } const cases[] = {
        {15, gmAnsiUnicode, "ASCII-GBK", "", {1, 5}},
        {11, gmAnsi, "ASCII-GBK", "ASCII-GBK", {1, 1}},
        {24, gmAnsi, "ASCII-Big5", "ASCII-JP", {2, 4}},
        {53, gmUnicodeAnsi, "", "ASCII-Korean", {5, 3}},
        {55, gmUnicode, "", "", {5, 5}},
    };
    TForm1& f = Started();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.TypeCode);
        // Unsaved rows are replaced without a question.
        Ui.AnswerQuestion(mrYes);
        f.mn_NewZqs->Click();
        Letters(5);
        // From row 1 the load moves no row, so no selection pass shows it.
        f.Grid->SelectRow(c.TypeCode % 2 ? 4 : 1);
        const std::string name = "s" + std::to_string(c.TypeCode) + ".zqs";
        Dir.Write(name, SchemeBytes(c.TypeCode, 3, {{0xD6D0, 0x4E2D}, {0x2041, 0x2020}, {0, 0}}));
        Ui.Clear();
        Open(Path(name));
        EXPECT_EQ(Ui.Shown().size(), 1u); // the dialog and nothing else
        EXPECT_EQ(f.Grid->GetTypeCode(), c.TypeCode);
        EXPECT_EQ(f.Grid->GetMode(), c.Mode);
        if (*c.FrontHeader) {
            EXPECT_EQ(f.Grid->FrontAnsi->Cells(1, 0), c.FrontHeader);
        }
        if (*c.BackHeader) {
            EXPECT_EQ(f.Grid->BackAnsi->Cells(1, 0), c.BackHeader);
        }
        EXPECT_EQ(Marks(), c.Marks);
        EXPECT_EQ(f.Caption(), "Quorvel:[" + name + "]");
        EXPECT_EQ(f.FCurFileDir, ProgramPath(Dir.path()) + "\\");
        // All four grids hold the codes, each in its own form.
        EXPECT_EQ(Rows(), (std::vector<std::string>{Zhong + "|N-", "A|", "|"}));
        EXPECT_EQ(f.Grid->FrontWide->Cells(1, 1), u"\uD6D0");
        EXPECT_EQ(f.Grid->BackWide->Cells(1, 1), u"\u4E2D");
        EXPECT_EQ(f.Grid->GetCurrentRow(), 1);
        // The code panel shows row 1 as the file has it.
        EXPECT_EQ(Panel(), "D6D0|4E2D");
    }
}

TEST_F(SchemeFilesTest, TheOpenDialogStartsInTheCurrentFolderAndKeepsItsDefaultExtension) {
    TForm1& f = Started();
    f.SetCurrentFile(Path("mine.zqs"));
    // The text import leaves its extension and filter in the shared dialog.
    f.OpenDialog->SetDefaultExt("csv");
    f.OpenDialog->SetFilter("Csv|*.csv");
    Ui.CancelFileDialog();
    f.mn_OpenZqs->Click();
    const TFileDialogRequest& d = LastDialog();
    EXPECT_EQ(d.Kind, fdOpen);
    EXPECT_EQ(d.Filter, "Zqs|*.zqs");
    EXPECT_EQ(d.FileName, ProgramPath(Dir.path()) + "\\*.zqs");
    EXPECT_EQ(d.DefaultExt, "csv");

    // A name typed without extension gets that one; no such file: nothing.
    Dir.Write("plain.zqs", SchemeBytes(22, 1, {{0x4141, 0x4242}}));
    Dir.MakeDir("folder.zqs");
    const auto rows = Rows();
    for (const char* name : {"plain", "missing.zqs", "folder.zqs"}) {
        SCOPED_TRACE(name);
        Ui.Clear();
        Open(Path(name));
        EXPECT_EQ(Ui.Shown().size(), 1u);
        EXPECT_EQ(Rows(), rows);
        EXPECT_EQ(f.Caption(), "Quorvel:[mine.zqs]");
        EXPECT_EQ(f.Grid->GetTypeCode(), 11);
    }
    EXPECT_EQ(f.OpenDialog->FileName(), Path("folder.zqs"));
}

TEST_F(SchemeFilesTest, AnInvalidTypeCodeLoadsTheRowsAndKeepsTheDisplay) {
    TForm1& f = Started();
    f.mn_List1B5->Click(); // both columns Big5: 22
    for (Integer typeCode : {16, 0, 66, 10, -11, 56}) {
        SCOPED_TRACE(typeCode);
        Dir.Write("odd.zqs", SchemeBytes(typeCode, 2, {{0x4142, 0x2043}, {0xA4A4, 0x2020}}));
        Open(Path("odd.zqs"));
        EXPECT_EQ(Rows(), (std::vector<std::string>{"AB|C", "\xA4\xA4|"}));
        EXPECT_EQ(f.Grid->GetMode(), gmAnsi);
        EXPECT_EQ(f.Grid->GetTypeCode(), 22);
        EXPECT_EQ(f.Grid->FrontAnsi->Cells(1, 0), "ASCII-Big5");
        EXPECT_EQ(Marks(), std::make_pair(2, 2));
        EXPECT_EQ(f.Caption(), "Quorvel:[odd.zqs]");
    }
}

TEST_F(SchemeFilesTest, AFileThatIsNoWholeRecordShowsTheErrorAndChangesNothing) {
    TForm1& f = Started();
    Letters(3);
    f.Update_mn_List2(13); // marks that the file would change
    const auto rows = Rows();
    const std::string good = SchemeBytes(15, 1, {{0x4141, 0x4242}});
    Dir.Write("short.zqs", good.substr(0, 88011));
    Dir.Write("empty.zqs", "");
    for (const char* name : {"short.zqs", "empty.zqs"}) {
        SCOPED_TRACE(name);
        Ui.Clear();
        Open(Path(name));
        EXPECT_EQ(Ui.Messages(), std::vector<AnsiString>{"Read beyond end of file"});
        EXPECT_EQ(Ui.Shown().back().Title, "Quorvel");
        EXPECT_EQ(Rows(), rows);
        EXPECT_EQ(f.Caption(), "Quorvel:[new.zqs]");
        EXPECT_EQ(f.Grid->GetTypeCode(), 11);
        EXPECT_EQ(Marks(), std::make_pair(1, 3));
    }
}

// ---------------------------------------------------------------------------
// Saving

TEST_F(SchemeFilesTest, SaveWritesTheSortedTableWithoutItsEmptyRows) {
    TForm1& f = Started();
    f.SetCurrentFile(Path("new.zqs"));
    Put(2, Zhong, Guo);
    Put(5, "A", "B");
    Put(9, Wen, Zi);
    Put(40, "\x81\x40", " "); // the lowest GBK code, back blank
    f.SaveDialog->SetDefaultExt("txt");
    f.SaveDialog->SetFilter("Txt|*.txt");
    Save(Path("mine")); // typed without extension
    const TFileDialogRequest& d = LastDialog();
    EXPECT_EQ(d.Kind, fdSave);
    EXPECT_EQ(d.Filter, Ansi("Zqs文件|*.zqs"));
    EXPECT_EQ(d.DefaultExt, "zqs");
    EXPECT_EQ(d.FileName, Path("new.zqs"));
    EXPECT_EQ(Ui.Shown().size(), 1u); // no question: the name is new

    EXPECT_TRUE(
        ReadBytes(Dir / "mine.zqs") ==
        SchemeBytes(11, 4,
                    {{0x2041, 0x2042}, {0x8140, 0x2020}, {0xCEC4, 0xD7D6}, {0xD6D0, 0xB9FA}}));
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{"A|B", "\x81\x40|", Wen + "|" + Zi, Zhong + "|" + Guo}));
    EXPECT_EQ(f.Grid->GetCurrentRow(), 1);
    EXPECT_EQ(f.Caption(), "Quorvel:[mine.zqs]");
    EXPECT_EQ(f.FCurFileDir, ProgramPath(Dir.path()) + "\\");
    EXPECT_EQ(Marks(), std::make_pair(1, 1));

    // Saving again proposes the file and asks before replacing it.
    Ui.Clear();
    Ui.ChooseFile(Path("mine.zqs"));
    Ui.AnswerQuestion(mrYes);
    f.mn_SaveZqs->Click();
    EXPECT_EQ(LastDialog().FileName, Path("mine.zqs"));
    EXPECT_EQ(Ui.Questions(), std::vector<AnsiString>{Ansi("文件已存在，是否覆盖它？")});
    EXPECT_EQ(Ui.Shown()[1].Question.ButtonCaptions, (std::vector<AnsiString>{"&Yes", "&No"}));
    EXPECT_EQ(Ui.Shown()[1].Title, "Information");
}

TEST_F(SchemeFilesTest, OnlyNoToTheOverwriteQuestionKeepsTheFileAndTheTable) {
    struct TCase {
        TModalResult Answer;
        bool Saved;
    } const cases[] = {{mrNo, false}, {mrYes, true}, {mrCancel, true}};
    const std::string old = SchemeBytes(11, 1, {{0x2031, 0x2032}});
    TForm1& f = Started();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Answer);
        Ui.AnswerQuestion(mrYes);
        f.mn_NewZqs->Click();
        f.SetCurrentFile(Path("new.zqs"));
        Dir.Write("old.zqs", old);
        Put(3, "b", "B");
        Put(7, "a", "A");
        f.Grid->SelectRow(7);
        const auto rows = Rows();
        Ui.ChooseFile(Path("old.zqs"));
        Ui.AnswerQuestion(c.Answer);
        f.mn_SaveZqs->Click();
        EXPECT_TRUE(Ui.ScriptDone());
        if (c.Saved) {
            EXPECT_TRUE(ReadBytes(Dir / "old.zqs") ==
                        SchemeBytes(11, 2, {{0x2061, 0x2041}, {0x2062, 0x2042}}));
            EXPECT_EQ(Rows(), (std::vector<std::string>{"a|A", "b|B"}));
            EXPECT_EQ(f.Caption(), "Quorvel:[old.zqs]");
        } else {
            EXPECT_TRUE(ReadBytes(Dir / "old.zqs") == old);
            EXPECT_EQ(Rows(), rows);
            EXPECT_EQ(f.Grid->GetCurrentRow(), 7);
            EXPECT_EQ(f.Caption(), "Quorvel:[new.zqs]");
        }
        Ui.Clear();
    }
}

TEST_F(SchemeFilesTest, AnAllEmptyTableIsSavedAsOneBlankRow) {
    TForm1& f = Started();
    Save(Path("empty.zqs"));
    EXPECT_TRUE(ReadBytes(Dir / "empty.zqs") == SchemeBytes(11, 1, {{0x2020, 0x2020}}));
    EXPECT_EQ(f.Grid->GetRowCount(), 1);
    EXPECT_EQ(Rows(), std::vector<std::string>{"|"});
    EXPECT_TRUE(Ui.Messages().empty());
}

TEST_F(SchemeFilesTest, AFailedSaveShowsTheErrorAndKeepsTheOldFileAndTheCurrentFile) {
    TForm1& f = Started();
    f.SetCurrentFile(Path("current.zqs"));
    Put(4, "b", "B");
    Put(6, "a", "A");
    // A folder that does not exist: the platform's "path not found".
    Save(Path("gone") + "\\s.zqs");
    EXPECT_EQ(Ui.Messages(), std::vector<AnsiString>{"Invalid filename"});
    EXPECT_EQ(f.Caption(), "Quorvel:[current.zqs]");
    EXPECT_EQ(f.FCurFileDir, ProgramPath(Dir.path()) + "\\");
    // The table was cleaned and sorted before the write failed.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"a|A", "b|B"}));

    // A full device: the old file stays whole.
    SmallTmpfs fs("100k");
    QV_REQUIRE_TMPFS(fs);
    const std::string old = SchemeBytes(11, 1, {{0x2031, 0x2032}});
    { std::ofstream(fs / "old.zqs", std::ios::binary) << old; }
    Ui.Clear();
    Ui.ChooseFile(ProgramPath(fs / "old.zqs"));
    Ui.AnswerQuestion(mrYes);
    Application->Dispatch([&] { f.mn_SaveZqs->Click(); });
    EXPECT_EQ(Ui.Messages(), std::vector<AnsiString>{"Disk full"});
    EXPECT_TRUE(ReadBytes(fs / "old.zqs") == old);
    EXPECT_EQ(FolderNames(fs.path()), std::vector<std::string>{"old.zqs"});
    EXPECT_EQ(f.Caption(), "Quorvel:[current.zqs]");
}

// ---------------------------------------------------------------------------
// Sort, empty rows, swap

TEST_F(SchemeFilesTest, SortRewritesEveryRowFromItsCodes) {
    TForm1& f = Started();
    f.Grid->SetRowCount(4);
    Put(1, "2", "a");
    Put(2, "2", "b");
    Put(3, Zhong + Guo, " A");
    Put(4, "1", "ABC");
    f.SB_Sort->Click();
    // Not stable: of the two rows with front 2, b comes first. Cells keep
    // what their codes hold.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1|AB", "2|b", "2|a", Zhong + "|A"}));
    EXPECT_EQ(f.Grid->GetRowCount(), 4);
    EXPECT_EQ(f.Grid->GetCurrentRow(), 1);
    EXPECT_EQ(Panel(), "0031|4142");
    EXPECT_EQ(f.Grid->GetTypeCode(), 11);
    EXPECT_TRUE(Ui.Shown().empty());
}

TEST_F(SchemeFilesTest, DeletingEmptyRowsTellsHowManyItFound) {
    TForm1& f = Started();
    f.SB_DelEmptyRow->Click(); // the new table's 100 empty rows
    EXPECT_EQ(f.Grid->GetRowCount(), 1);
    f.Grid->SetRowCount(6);
    Put(1, "a", "");
    Put(3, "", "b");
    Put(6, "c", "C");
    f.SB_DelEmptyRow->Click();
    // The rewritten columns hold a space where a cell was empty.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"a| ", " |b", "c|C"}));
    f.SB_DelEmptyRow->Click();
    EXPECT_EQ(Ui.Messages(), (std::vector<AnsiString>{Ansi("删除100行."), Ansi("删除3行."),
                                                      Ansi("没有发现空行.")}));
    EXPECT_EQ(Ui.Shown()[0].Title, "Quorvel");
}

TEST_F(SchemeFilesTest, AfterASwapTheMarksShowTheSwappedEncodings) {
    TForm1& f = Started();
    Dir.Write("mixed.zqs", SchemeBytes(15, 1, {{0x2041, 0x4E2D}}));
    Open(Path("mixed.zqs"));
    f.SB_ChangeFB->Click();
    EXPECT_EQ(f.Grid->GetTypeCode(), 51);
    EXPECT_EQ(Marks(), std::make_pair(5, 1));
    EXPECT_EQ(f.Grid->FrontWide->Cells(1, 1), u"\u4E2D");
    EXPECT_EQ(f.Grid->BackAnsi->Cells(1, 1), "A");
    EXPECT_EQ(Panel(), "4E2D|0041");
    // "编码" → "GBK" is no longer the marked item: it acts.
    f.mn_List1GB->Click();
    EXPECT_EQ(f.Grid->GetTypeCode(), 11);
    EXPECT_EQ(Marks(), std::make_pair(1, 1));
    EXPECT_TRUE(Ui.Shown().size() == 1u); // the open dialog only
}

} // namespace
