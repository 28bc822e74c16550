#include "MainWindowFixture.h"

#include "platform/win32/Paths.h"
#include "support/StarterSpy.h"
#include "support/TempDir.h"
#include "table/Global.h"

namespace {

// ---------------------------------------------------------------------------
// New table and the current file

TEST_F(MainWindowTest, NewTableAnsweredNoChangesNothing) {
    TForm1& f = Started();
    Letters(5);
    f.Grid->SetRowCount(120);
    f.Grid->SelectRow(3);
    f.SetCurrentFile("\\data\\other\\mine.zqs");
    const auto rows = Rows();
    const AnsiString front = f.FrontHexEdit->Text();

    Ui.AnswerQuestion(mrNo);
    f.mn_NewZqs->Click();
    EXPECT_EQ(Ui.Questions(), std::vector<AnsiString>{Ansi("将清空当前内容，是否继续?")});
    EXPECT_EQ(Ui.Shown()[0].Title, "Information");
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(f.Grid->GetCurrentRow(), 3);
    EXPECT_EQ(f.Caption(), "Quorvel:[mine.zqs]");
    EXPECT_EQ(f.FCurFileDir, "\\data\\other\\");
    EXPECT_EQ(f.FrontHexEdit->Text(), front);
    EXPECT_EQ(f.Panel_index->Caption(), "3");
}

TEST_F(MainWindowTest, NewTableAnsweredYesEmptiesTheTableAndKeepsTheFolder) {
    TForm1& f = Started();
    Letters(5);
    f.Grid->SetRowCount(120);
    f.Grid->SelectRow(3);
    f.SetCurrentFile("\\data\\other\\mine.zqs");
    f.Update_mn_List1(22);
    f.Update_mn_List2(25);

    Ui.AnswerQuestion(mrYes);
    f.mn_NewZqs->Click();
    EXPECT_EQ(f.Caption(), "Quorvel:[new.zqs]");
    EXPECT_EQ(f.FCurFileName, "new.zqs");
    EXPECT_EQ(f.FCurFileDir, "\\data\\other\\");
    EXPECT_EQ(Rows(), std::vector<std::string>(100, "|"));
    EXPECT_EQ(f.Grid->GetCurrentRow(), 1);
    EXPECT_EQ(f.Grid->GetTypeCode(), 11);
    EXPECT_TRUE(f.mn_List1GB->Checked());
    EXPECT_FALSE(f.mn_List1B5->Checked());
    EXPECT_TRUE(f.mn_List2GB->Checked());
    EXPECT_FALSE(f.mn_List2UN->Checked());
    // Row 1 was shown as it was ("a", "A") when it was selected; the panel
    // then shows it emptied.
    EXPECT_EQ(f.Panel_index->Caption(), "1");
    EXPECT_EQ(f.FrontHexEdit->Text(), "00 00");
    EXPECT_EQ(f.BackHexEdit->Text(), "00 00");
}

TEST_F(MainWindowTest, SetCurrentFileSplitsAtTheLastBackslash) {
    TForm1& f = Started();
    struct {
        const char* Path;
        const char* Name;
        const char* Dir;
    } const cases[] = {
        {"\\home\\u\\a.zqs", "a.zqs", "\\home\\u\\"},
        {"plain.zqs", "plain.zqs", ""},
        {"\\dir\\", "", "\\dir\\"},
    };
    for (const auto& c : cases) {
        f.SetCurrentFile(c.Path);
        EXPECT_EQ(f.FCurFileName, c.Name) << c.Path;
        EXPECT_EQ(f.FCurFileDir, c.Dir) << c.Path;
        EXPECT_EQ(f.Caption(), AnsiString("Quorvel:[") + c.Name + "]") << c.Path;
    }
}

// ---------------------------------------------------------------------------
// Resize and About

TEST_F(MainWindowTest, TheFrontHeaderTakesHalfOfWhatTheLabelLeaves) {
    TForm1& f = Started();
    EXPECT_EQ(f.PanelA->Width(), 153);
    // The header is the window's width less 236 pixels (frame, bevels and
    // the right-hand column).
    struct {
        Integer Header;
        Integer Front;
    } const cases[] = {{500, 204}, {501, 204}, {503, 206}, {398, 153}, {93, 0}, {95, 2}, {50, 0}};
    for (const auto& c : cases) {
        f.SetWidth(c.Header + 236);
        ASSERT_EQ(f.Panel_GPHead->Width(), c.Header);
        EXPECT_EQ(f.PanelA->Width(), c.Front) << c.Header;
        if (c.Header >= 80 + c.Front) { // the back header fills the rest
            EXPECT_EQ(f.PanelB->Width(), c.Header - 80 - c.Front) << c.Header;
        }
    }
    // A user's resize of the window runs the same rule.
    f.UserResize(500 + 236 - 8, 394);
    EXPECT_EQ(f.PanelA->Width(), 204);
}

TEST_F(MainWindowTest, AboutCentresOnTheWindowsOuterSize) {
    TForm1& f = Started();
    f.mn_About->Click();
    EXPECT_TRUE(f.Panel_About->Visible());
    EXPECT_EQ(f.Panel_About->Left(), 151);
    EXPECT_EQ(f.Panel_About->Top(), 108);
    EXPECT_EQ(f.Panel_About->Width(), 321);
    EXPECT_EQ(f.Panel_About->Height(), 145);

    f.Button1->Click();
    EXPECT_FALSE(f.Panel_About->Visible());
    EXPECT_EQ(f.Panel_About->Left(), 151);

    struct {
        Integer Width, Height;
        Integer Left, Top;
    } const cases[] = {
        {634, 440, 151, 108},
        {800, 600, 235, 188}, // 239.5 -> 240, 227.5 -> 228
        {330, 223, -1, -1},   // 4.5 -> 4, 39 -> 39: the first negative values
        {300, 200, -15, -12}, // -10.5 -> -10, 27.5 -> 28: not clamped
    };
    for (const auto& c : cases) {
        f.SetBounds(f.Left(), f.Top(), c.Width, c.Height);
        f.mn_About->Click(); // shown or not, it is placed again
        EXPECT_EQ(f.Panel_About->Left(), c.Left) << c.Width;
        EXPECT_EQ(f.Panel_About->Top(), c.Top) << c.Height;
        EXPECT_TRUE(f.Panel_About->Visible());
    }
}

// ---------------------------------------------------------------------------
// Row commands: the menu item and the speed button of each do the same.

struct TRowCommand {
    const char* Name;
    TMenuItem* TForm1::*Item;
    TSpeedButton* TForm1::*Button;
    Integer Rows;       // afterwards
    Integer Current;    // afterwards
    const char* Around; // rows 2 to 5 afterwards
    bool Asks;
};

TEST_F(MainWindowTest, RowCommandsActOnTheTableFromMenuAndButton) {
    const TRowCommand commands[] = {
        {"insert", &TForm1::mn_GridInsert, &TForm1::SB_RowInsert, 101, 3, "b|B  |  c|C d|D", false},
        {"append", &TForm1::mn_GridNew, &TForm1::SB_RowNew, 101, 101, "b|B c|C d|D e|E", false},
        {"up", &TForm1::mn_GridMoveUp, &TForm1::SB_RowMoveup, 100, 2, "c|C b|B d|D e|E", false},
        {"down", &TForm1::mn_GridMoveDown, &TForm1::SB_RowMovedown, 100, 4, "b|B d|D c|C e|E",
         false},
        {"delete", &TForm1::mn_GridDelete, &TForm1::SB_RowDelete, 99, 3, "b|B d|D e|E  | ", true},
    };
    TForm1& f = Started();
    for (const TRowCommand& c : commands) {
        for (int viaButton = 0; viaButton < 2; ++viaButton) {
            SCOPED_TRACE(std::string(c.Name) + (viaButton ? " button" : " menu"));
            Ui.AnswerQuestion(mrYes);
            f.mn_NewZqs->Click();
            Letters(5);
            f.Grid->SelectRow(3);
            Ui.Clear();
            if (c.Asks)
                Ui.AnswerQuestion(mrYes);
            if (viaButton)
                (f.*c.Button)->Click();
            else
                (f.*c.Item)->Click();
            EXPECT_EQ(Ui.Questions().size(), c.Asks ? 1u : 0u);
            EXPECT_EQ(f.Grid->GetRowCount(), c.Rows);
            EXPECT_EQ(f.Grid->GetCurrentRow(), c.Current);
            EXPECT_EQ(f.Panel_index->Caption(), std::to_string(c.Current));
            const auto rows = Rows();
            EXPECT_EQ(rows[1] + " " + rows[2] + " " + rows[3] + " " + rows[4], c.Around);
        }
    }
}

TEST_F(MainWindowTest, DeleteRowAnsweredNoChangesNothing) {
    TForm1& f = Started();
    Letters(5);
    f.Grid->SelectRow(4);
    const auto rows = Rows();
    const AnsiString front = f.FrontHexEdit->Text(), back = f.BackHexEdit->Text();
    Ui.AnswerQuestion(mrNo);
    f.SB_RowDelete->Click();
    Ui.AnswerQuestion(mrNo);
    f.mn_GridDelete->Click();
    EXPECT_EQ(Ui.Questions(),
              (std::vector<AnsiString>{Ansi("确认删除当前行?"), Ansi("确认删除当前行?")}));
    EXPECT_EQ(Ui.Shown()[0].Question.ButtonCaptions, (std::vector<AnsiString>{"&Yes", "&No"}));
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(f.Grid->GetCurrentRow(), 4);
    EXPECT_EQ(f.Panel_index->Caption(), "4");
    EXPECT_EQ(f.FrontHexEdit->Text(), front);
    EXPECT_EQ(f.BackHexEdit->Text(), back);
}

TEST_F(MainWindowTest, ARowOperationsFailureIsShownByTheApplication) {
    TForm1& f = Started();
    f.Grid->SelectRow(100);
    Application->Dispatch([&] { f.SB_RowMovedown->Click(); });
    EXPECT_EQ(Ui.Messages(), std::vector<AnsiString>{"List index out of bounds (101)"});
    EXPECT_EQ(f.Grid->GetRowCount(), 100);
}

// ---------------------------------------------------------------------------
// Scheme folder and help page

TEST_F(MainWindowTest, SchemeFolderAndHelpOpenFromTheProgramFolder) {
    TForm1& f = Started();
    TempDir program;
    program.MakeDir("user");
    program.Write("quorvel.mht", "MIME-Version: 1.0\r\n");
    ExePath = ProgramPath(program.path()) + "\\";
    f.SetCurrentFile("\\elsewhere\\x.zqs"); // the folder command ignores it

    StarterSpy spy;
    f.mn_OpenFilePath->Click();
    f.mn_Help->Click();
    ASSERT_EQ(spy.starts.size(), 2u);
    EXPECT_EQ(spy.starts[0].program, "xdg-open");
    EXPECT_EQ(spy.starts[0].args, (std::vector<std::string>{"xdg-open", program / "user/"}));
    EXPECT_EQ(spy.starts[1].args, (std::vector<std::string>{"xdg-open", program / "quorvel.mht"}));
    EXPECT_TRUE(Ui.Shown().empty());
}

TEST_F(MainWindowTest, AMissingHelpPageShowsNothingOfTheProgramsOwn) {
    TForm1& f = Started();
    TempDir program;
    ExePath = ProgramPath(program.path()) + "\\";
    StarterSpy spy;
    f.mn_Help->Click();
    EXPECT_TRUE(spy.starts.empty());
    EXPECT_TRUE(Ui.Shown().empty());
}

// ---------------------------------------------------------------------------
// Row display

TEST_F(MainWindowTest, TheRowDisplayShowsTheCurrentRowsCodes) {
    TForm1& f = Started();
    struct {
        const char* Front;
        const char* Back;
        const char* FrontShown;
        const char* BackShown; // spaces left out: the change rule places them
    } const cases[] = {
        {"", "", "0000", "0000"},
        {"A", " ", "0041", "0020"},
        {"\xD6\xD0", "\xB9\xFA", "D6D0", "B9FA"},
        {"\xD6\xD0Z", "\x01\xFF\x02", "D6D0", "01FF"},
    };
    auto bare = [](AnsiString s) {
        s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
        return s;
    };
    Integer row = 10;
    for (const auto& c : cases) {
        f.Grid->FrontAnsi->SetCells(1, row, c.Front);
        f.Grid->BackAnsi->SetCells(1, row, c.Back);
        f.Grid->SelectRow(row);
        EXPECT_EQ(f.Panel_index->Caption(), std::to_string(row));
        EXPECT_EQ(bare(f.FrontHexEdit->Text()), c.FrontShown) << row;
        EXPECT_EQ(bare(f.BackHexEdit->Text()), c.BackShown) << row;
        EXPECT_EQ(f.SearchHexEdit->Text(), "");
        ++row;
    }
    // A one-byte code shows as a hex pair text straight away.
    f.Grid->FrontAnsi->SetCells(1, 20, "A");
    f.Grid->SelectRow(20);
    EXPECT_EQ(f.FrontHexEdit->Text(), "00 41");
    EXPECT_EQ(f.BackHexEdit->Text(), "00 00");

    // A UTF-16 cell gives its 16-bit code; a key release shows the row too.
    f.Grid->SetMode(gmUnicode);
    f.Grid->FrontWide->SetCells(1, 1, u"\u4E2D");
    f.Grid->BackWide->SetCells(1, 1, u"A");
    f.Panel_index->SetCaption("?");
    f.Grid->FrontWide->UserKeyUp(VK_SHIFT);
    EXPECT_EQ(f.Panel_index->Caption(), "1");
    EXPECT_EQ(bare(f.FrontHexEdit->Text()), "4E2D");
    EXPECT_EQ(bare(f.BackHexEdit->Text()), "0041");
}

TEST_F(MainWindowTest, EncodingMarksFollowTheDigitsOfTheCode) {
    TForm1& f = Started();
    TMenuItem* front[] = {f.mn_List1GB, f.mn_List1B5, f.mn_List1KR, f.mn_List1JP, f.mn_List1Un};
    TMenuItem* back[] = {f.mn_List2GB, f.mn_List2B5, f.mn_List2KR, f.mn_List2JP, f.mn_List2UN};
    struct {
        Integer Code;
        Integer FrontMark, BackMark; // Tag of the marked item, 0 for none
    } const cases[] = {{11, 1, 1}, {15, 1, 5},  {52, 5, 2},  {34, 3, 4}, {0, 0, 0},
                       {66, 0, 0}, {-15, 0, 0}, {105, 0, 5}, {50, 5, 0}};
    for (const auto& c : cases) {
        f.Update_mn_List1(c.Code);
        f.Update_mn_List2(c.Code);
        for (TMenuItem* m : front)
            EXPECT_EQ(m->Checked(), m->Tag() == c.FrontMark) << c.Code << " " << m->Name();
        for (TMenuItem* m : back)
            EXPECT_EQ(m->Checked(), m->Tag() == c.BackMark) << c.Code << " " << m->Name();
    }
}

} // namespace
