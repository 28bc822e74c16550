// Every command of the menus, the tool buttons and the code panel on a table
// of MaxCodeCount rows, in each of the four display modes: the command
// completes, the table never passes MaxCodeCount rows (nor any grid the
// rows plus its header), the commands that would go beyond it say so, and
// no box comes that the case does not expect.
//
// Each case starts from the same full scheme opened through the open
// dialog: 22,001 rows in ascending front order, as the editor saves them,
// with two-byte codes whose bytes are all above 0x20, so that a cell's code
// is the same bytes in its 8-bit and in its UTF-16 grid and the finders and
// the search find the same rows whatever the mode. Rows 5001 to 5003 share
// their front; every 1000th row has its back equal to its front.

#include "MainWindowFixture.h"

#include "platform/win32/Paths.h"
#include "support/FileBytes.h"
#include "support/StarterSpy.h"
#include "support/TempDir.h"
#include "table/CodeUnit.h"
#include "table/Global.h"

#include <chrono>
#include <functional>
#include <ostream>
#include <tuple>

// gtest prints a failing case's mode by its number.
static void PrintTo(TGridMode Mode, std::ostream* Out) {
    *Out << "mode " << static_cast<int>(Mode);
}

namespace {

// The k-th two-byte GBK code from 1: lead bytes 81 to FE, trail bytes 40 to
// FE without 7F.
Word GbkCode(Integer K) {
    const Integer i = K - 1;
    const Integer trail = 0x40 + i % 190;
    return static_cast<Word>((0x81 + i / 190) * 256 + trail + (trail >= 0x7F ? 1 : 0));
}

// The scheme's row R (from 1).
TCodePair FullRow(Integer R) {
    const Word front = GbkCode(R == 5002 || R == 5003 ? 5001 : R);
    return {front, R % 1000 == 0 ? front : GbkCode(R + 1)};
}

AnsiString CodeBytes(Word Code) {
    return AnsiString{static_cast<char>(Code >> 8), static_cast<char>(Code & 0xFF)};
}

// The TypeCode that opens in each display mode (GBK for the 8-bit columns).
Integer TypeCodeOf(TGridMode Mode) {
    switch (Mode) {
    case gmUnicode:
        return 55;
    case gmAnsi:
        return 11;
    case gmUnicodeAnsi:
        return 51;
    case gmAnsiUnicode:
        return 15;
    }
    return 11;
}

class CapacityTest;

struct TCapacityCase {
    const char* Name;
    // The click on the menu item or button, and what it needs first
    // (answers, files, rows).
    std::function<void(TForm1&)> Click;
    std::function<void(CapacityTest&)> Prepare;
    std::vector<const char*> Messages; // UTF-8
    Integer Rows;                      // after the command
    Integer Current = 0;               // the current row after it; 0: not checked
    // Anything more the case checks afterwards.
    std::function<void(CapacityTest&)> Check = nullptr;
};

// gtest prints a failing case by its name.
void PrintTo(const TCapacityCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class CapacityTest : public MainWindowTest,
                     public ::testing::WithParamInterface<std::tuple<TCapacityCase, TGridMode>> {
public:
    // The cases' steps reach the window and the backend.
    using MainWindowTest::F;
    using MainWindowTest::Ui;

    TempDir Program;
    StarterSpy Spy;

    std::string Scheme() const { return Program / "user/full.zqs"; }
    // A text or CSV file of Lines lines "a,b" in the program folder.
    AnsiString Lines(const std::string& Name, Integer Count) const {
        std::string text;
        for (Integer i = 0; i < Count; ++i)
            text += "a,b\r\n";
        return ProgramPath(Program.Write(Name, text));
    }
    // The scheme file of the given TypeCode with Count in its header (the
    // entries are the full scheme's whatever Count says).
    void WriteScheme(const std::string& File, Integer TypeCode, Integer Count) const {
        TCodes codes;
        codes.FScheme.TypeCode = TypeCode;
        codes.FScheme.Count = Count;
        for (Integer r = 1; r <= MaxCodeCount; ++r)
            codes.FScheme.Items[static_cast<std::size_t>(r - 1)] = FullRow(r);
        codes.SaveToFile(ProgramPath(File));
    }
    void Select(Integer Row) {
        TGridPanel::TNoPauseScope noPause(F->Grid);
        F->Grid->SelectRow(Row);
    }
    // The rows' shown cells emptied.
    void Empty(Integer From, Integer To) {
        for (Integer r = From; r <= To; ++r) {
            F->Grid->SetCellCode(1, r, "");
            F->Grid->SetCellCode(2, r, "");
        }
    }
    // The back-column warning, unless Item is the marked one.
    void WarningAnswered(TMenuItem* Item) {
        if (!Item->Checked())
            Ui.AnswerQuestion(mrYes);
    }
    std::string Temp(const std::string& Name) const {
        return ReadBytes(Program / ("temp/" + Name));
    }
    std::size_t LineCount(const std::string& Text) const {
        std::size_t n = 0;
        for (std::size_t at = Text.find("\r\n"); at != std::string::npos;
             at = Text.find("\r\n", at + 2))
            ++n;
        return n;
    }

    // The window on the full scheme, opened through the dialog in Mode.
    void OpenFull(TGridMode Mode) {
        Started();
        Program.MakeDir("temp");
        Program.MakeDir("user");
        ExePath = ProgramPath(Program.path()) + "\\";
        WriteScheme(Scheme(), TypeCodeOf(Mode), MaxCodeCount);
        Ui.ChooseFile(ProgramPath(Scheme()));
        Application->Dispatch([this] { F->mn_OpenZqs->Click(); });
        ASSERT_TRUE(Ui.ScriptDone());
        ASSERT_EQ(F->Grid->GetRowCount(), MaxCodeCount);
        ASSERT_EQ(F->Grid->GetMode(), Mode);
        ASSERT_TRUE(Ui.Shown().size() == 1 && Ui.Messages().empty());
        Ui.Clear();
    }
};

TEST_P(CapacityTest, EveryCommandOnAFullTable) {
    const auto& [c, mode] = GetParam();
    OpenFull(mode);
    TForm1& f = *F;
    if (c.Prepare)
        c.Prepare(*this);
    const auto started = std::chrono::steady_clock::now();
    Application->Dispatch([&] { c.Click(f); });
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_TRUE(Ui.ScriptDone()) << Ui.PendingAnswers() << " answers left";
    std::vector<AnsiString> expected;
    for (const char* m : c.Messages)
        expected.push_back(Ansi(m));
    EXPECT_EQ(Ui.Messages(), expected);
    TGridPanel& g = *f.Grid;
    EXPECT_EQ(g.GetRowCount(), c.Rows);
    for (const TCustomGrid* grid :
         {static_cast<TCustomGrid*>(g.FrontAnsi), static_cast<TCustomGrid*>(g.BackAnsi),
          static_cast<TCustomGrid*>(g.FrontWide), static_cast<TCustomGrid*>(g.BackWide)})
        EXPECT_EQ(grid->RowCount(), g.GetRowCount() + 1);
    if (c.Current != 0) {
        EXPECT_EQ(g.GetCurrentRow(), c.Current);
    }
    if (c.Check)
        c.Check(*this);
    // Only the interactive passes' pauses add up; no command takes seconds.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 5000);
}

const char* const Full = "一个方案最多只能有22001行";

// A click on the window's menu item or button Field.
template <class T> std::function<void(TForm1&)> The(T* TForm1::*Field) {
    return [Field](TForm1& F) { (F.*Field)->Click(); };
}

const TCapacityCase Cases[] = {
    // --- 文件 ---
    {"NewScheme",
     The(&TForm1::mn_NewZqs),
     [](CapacityTest& t) { t.Ui.AnswerQuestion(mrYes); },
     {},
     100,
     1},
    {"OpenTheFullSchemeAgain",
     The(&TForm1::mn_OpenZqs),
     [](CapacityTest& t) { t.Ui.ChooseFile(ProgramPath(t.Scheme())); },
     {},
     MaxCodeCount},
    {"OpenASchemeThatClaimsMoreRows",
     The(&TForm1::mn_OpenZqs),
     [](CapacityTest& t) {
         t.WriteScheme(t.Program / "user/more.zqs", 11, 30000);
         t.Ui.ChooseFile(ProgramPath(t.Program / "user/more.zqs"));
     },
     {},
     MaxCodeCount},
    {"SaveOverTheScheme",
     The(&TForm1::mn_SaveZqs),
     [](CapacityTest& t) {
         t.Ui.ChooseFile(ProgramPath(t.Scheme()));
         t.Ui.AnswerQuestion(mrYes);
     },
     {},
     MaxCodeCount,
     0,
     [](CapacityTest& t) {
         TCodes saved;
         saved.LoadFromFile(ProgramPath(t.Scheme()));
         EXPECT_EQ(saved.FScheme.Count, MaxCodeCount);
         EXPECT_EQ(saved.FScheme.Items[MaxCodeCount - 1].Front, FullRow(MaxCodeCount).Front);
     }},
    {"ExportText",
     The(&TForm1::mn_SaveTxt),
     [](CapacityTest& t) { t.Ui.ChooseFile(ProgramPath(t.Program / "out.txt")); },
     {},
     MaxCodeCount,
     0,
     [](CapacityTest& t) {
         EXPECT_EQ(t.LineCount(ReadBytes(t.Program / "out.txt")), std::size_t(MaxCodeCount));
         EXPECT_EQ(t.Spy.starts.size(), 1u);
     }},
    {"ExportCsv",
     The(&TForm1::mn_SaveCsv),
     [](CapacityTest& t) { t.Ui.ChooseFile(ProgramPath(t.Program / "out.csv")); },
     {},
     MaxCodeCount,
     0,
     [](CapacityTest& t) {
         EXPECT_EQ(t.LineCount(ReadBytes(t.Program / "out.csv")), std::size_t(MaxCodeCount));
     }},
    {"ImportTextIntoTheFullTable",
     The(&TForm1::mn_OpenTxt),
     [](CapacityTest& t) { t.Ui.ChooseFile(t.Lines("in.txt", 3)); },
     {"一个方案最多只能有22001行，有3行没有导入。"},
     MaxCodeCount},
    {"ImportCsvIntoTheFullTable",
     The(&TForm1::mn_OpenCsv),
     [](CapacityTest& t) { t.Ui.ChooseFile(t.Lines("in.csv", 3)); },
     {"一个方案最多只能有22001行，有3行没有导入。"},
     MaxCodeCount},
    {"ImportFillsTheLastRows",
     The(&TForm1::mn_OpenCsv),
     [](CapacityTest& t) {
         TGridPanel::TNoPauseScope noPause(t.F->Grid);
         t.F->Grid->DeleteRows(
             {21992, 21993, 21994, 21995, 21996, 21997, 21998, 21999, 22000, 22001});
         t.Ui.ChooseFile(t.Lines("in.csv", 25));
     },
     {"一个方案最多只能有22001行，有15行没有导入。"},
     MaxCodeCount,
     MaxCodeCount,
     [](CapacityTest& t) {
         EXPECT_EQ(t.F->Grid->FrontAnsi->Cells(1, MaxCodeCount), "a");
         EXPECT_EQ(t.F->Grid->BackWide->Cells(1, MaxCodeCount), u"b");
         EXPECT_EQ(t.F->FrontHexEdit->Text(), "00 61");
     }},
    {"Exit",
     The(&TForm1::N4),
     nullptr,
     {},
     MaxCodeCount,
     0,
     [](CapacityTest& t) { EXPECT_EQ(t.F->Codes, nullptr); }},

    // --- 编辑 and the row buttons ---
    {"InsertRowByMenu", The(&TForm1::mn_GridInsert), nullptr, {Full}, MaxCodeCount},
    {"InsertRowByButton", The(&TForm1::SB_RowInsert), nullptr, {Full}, MaxCodeCount},
    {"AppendRowByMenu", The(&TForm1::mn_GridNew), nullptr, {Full}, MaxCodeCount},
    {"AppendRowByButton", The(&TForm1::SB_RowNew), nullptr, {Full}, MaxCodeCount},
    {"MoveTheLastRowUpByMenu",
     The(&TForm1::mn_GridMoveUp),
     [](CapacityTest& t) { t.Select(MaxCodeCount); },
     {},
     MaxCodeCount,
     MaxCodeCount - 1,
     [](CapacityTest& t) {
         EXPECT_EQ(t.F->Grid->GetCellCode(1, MaxCodeCount - 1),
                   CodeBytes(FullRow(MaxCodeCount).Front));
     }},
    {"MoveTheLastRowUpByButton",
     The(&TForm1::SB_RowMoveup),
     [](CapacityTest& t) { t.Select(MaxCodeCount); },
     {},
     MaxCodeCount,
     MaxCodeCount - 1},
    {"MoveTheLastRowDownByMenu",
     The(&TForm1::mn_GridMoveDown),
     [](CapacityTest& t) { t.Select(MaxCodeCount); },
     {"List index out of bounds (22002)"},
     MaxCodeCount,
     MaxCodeCount},
    {"MoveARowDownByButton",
     The(&TForm1::SB_RowMovedown),
     [](CapacityTest& t) { t.Select(11000); },
     {},
     MaxCodeCount,
     11001},
    {"DeleteTheLastRowByMenu",
     The(&TForm1::mn_GridDelete),
     [](CapacityTest& t) {
         t.Select(MaxCodeCount);
         t.Ui.AnswerQuestion(mrYes);
     },
     {},
     MaxCodeCount - 1,
     MaxCodeCount - 1},
    {"DeleteARowByButton",
     The(&TForm1::SB_RowDelete),
     [](CapacityTest& t) {
         t.Select(2);
         t.Ui.AnswerQuestion(mrYes);
     },
     {},
     MaxCodeCount - 1,
     2},

    // --- 工具 ---
    {"OpenTheSchemeFolder", The(&TForm1::mn_OpenFilePath), nullptr, {}, MaxCodeCount},
    {"RunTheConverter",
     The(&TForm1::mn_CallTamblix),
     nullptr,
     {"出错！没有找到Tamblix程序！"},
     MaxCodeCount},
    {"DeleteTheTemporaryFiles",
     The(&TForm1::mn_DeleteTempFile),
     [](CapacityTest& t) { t.Program.Write("temp/tmp_1.csv", "a,b\r\n"); },
     {"已删除临时文件1个"},
     MaxCodeCount},

    // --- 编码 ---
    {"FrontGbk", The(&TForm1::mn_List1GB), nullptr, {}, MaxCodeCount},
    {"FrontBig5", The(&TForm1::mn_List1B5), nullptr, {}, MaxCodeCount},
    {"FrontKorean", The(&TForm1::mn_List1KR), nullptr, {}, MaxCodeCount},
    {"FrontJapanese", The(&TForm1::mn_List1JP), nullptr, {}, MaxCodeCount},
    {"FrontUnicode", The(&TForm1::mn_List1Un), nullptr, {}, MaxCodeCount},
    {"BackGbk",
     The(&TForm1::mn_List2GB),
     [](CapacityTest& t) { t.WarningAnswered(t.F->mn_List2GB); },
     {},
     MaxCodeCount},
    {"BackBig5",
     The(&TForm1::mn_List2B5),
     [](CapacityTest& t) { t.WarningAnswered(t.F->mn_List2B5); },
     {},
     MaxCodeCount},
    {"BackKorean",
     The(&TForm1::mn_List2KR),
     [](CapacityTest& t) { t.WarningAnswered(t.F->mn_List2KR); },
     {},
     MaxCodeCount},
    {"BackJapanese",
     The(&TForm1::mn_List2JP),
     [](CapacityTest& t) { t.WarningAnswered(t.F->mn_List2JP); },
     {},
     MaxCodeCount},
    {"BackUnicode",
     The(&TForm1::mn_List2UN),
     [](CapacityTest& t) { t.WarningAnswered(t.F->mn_List2UN); },
     {},
     MaxCodeCount},

    // --- 说明 and the About panel ---
    {"Help",
     The(&TForm1::mn_Help),
     [](CapacityTest& t) { t.Program.Write("quorvel.mht", "MIME-Version: 1.0\r\n"); },
     {},
     MaxCodeCount,
     0,
     [](CapacityTest& t) { EXPECT_EQ(t.Spy.starts.size(), 1u); }},
    {"About",
     The(&TForm1::mn_About),
     nullptr,
     {},
     MaxCodeCount,
     0,
     [](CapacityTest& t) { EXPECT_TRUE(t.F->Panel_About->Visible()); }},
    {"CloseAbout",
     The(&TForm1::Button1),
     [](CapacityTest& t) { t.F->mn_About->Click(); },
     {},
     MaxCodeCount,
     0,
     [](CapacityTest& t) { EXPECT_FALSE(t.F->Panel_About->Visible()); }},

    // --- the table's tool buttons ---
    {"Sort", The(&TForm1::SB_Sort), nullptr, {}, MaxCodeCount},
    {"DeleteEmptyRows",
     The(&TForm1::SB_DelEmptyRow),
     [](CapacityTest& t) { t.Empty(2, 11); },
     {"删除10行."},
     MaxCodeCount - 10,
     1},
    {"SwapTheColumns",
     The(&TForm1::SB_ChangeFB),
     nullptr,
     {},
     MaxCodeCount,
     0,
     [](CapacityTest& t) { EXPECT_EQ(t.F->Grid->GetCellCode(1, 7), CodeBytes(FullRow(7).Back)); }},
    {"FindEqualNeighbours", The(&TForm1::SB_FindSame), nullptr, {}, MaxCodeCount, 5001},
    {"FindNoEqualNeighboursAfterThem",
     The(&TForm1::SB_FindSame),
     [](CapacityTest& t) { t.Select(5003); },
     {"找不到字首相同的相邻行.请尝试从头搜索。"},
     MaxCodeCount,
     5003},
    {"FindFrontEqualToBack", The(&TForm1::SB_FindUseless), nullptr, {}, MaxCodeCount, 1000},
    {"ExtractEqualNeighbours",
     The(&TForm1::SB_FindSameToFile),
     nullptr,
     {},
     MaxCodeCount - 3,
     0,
     [](CapacityTest& t) { EXPECT_EQ(t.LineCount(t.Temp("tmp_1.csv")), 3u); }},
    {"ExtractFrontEqualToBack",
     The(&TForm1::SB_FindUselessToFile),
     nullptr,
     {},
     MaxCodeCount - 22,
     0,
     [](CapacityTest& t) { EXPECT_EQ(t.LineCount(t.Temp("tmp_1.csv")), 22u); }},

    // --- the code panel ---
    {"SearchACharacter",
     The(&TForm1::Button_SearchStr),
     [](CapacityTest& t) { t.F->TntEdit_Search->SetText(WideString(1, GbkCode(20000))); },
     {},
     MaxCodeCount,
     19999},
    {"SearchACode",
     The(&TForm1::Button_SearchHex),
     [](CapacityTest& t) {
         t.Select(20000);
         t.F->SearchHexEdit->SetText("81 41");
     },
     {},
     MaxCodeCount,
     1},
    {"SearchWithoutMatch",
     The(&TForm1::Button_SearchHex),
     [](CapacityTest& t) { t.F->SearchHexEdit->SetText("7E 7E"); },
     {"找不到指定字符。"},
     MaxCodeCount,
     1},
    {"WriteTheCodesOfTheLastRow",
     The(&TForm1::Button_HexDo),
     [](CapacityTest& t) {
         t.Select(MaxCodeCount);
         t.F->FrontHexEdit->SetText("41 42");
         t.F->BackHexEdit->SetText("43 44");
     },
     {},
     MaxCodeCount,
     MaxCodeCount,
     [](CapacityTest& t) { EXPECT_EQ(t.F->Grid->GetCellCode(2, MaxCodeCount), "CD"); }},
};

std::string CaseName(const ::testing::TestParamInfo<CapacityTest::ParamType>& Info) {
    static const char* const Modes[] = {"Unicode", "Ansi", "UnicodeAnsi", "AnsiUnicode"};
    return std::string(std::get<0>(Info.param).Name) + "_" + Modes[std::get<1>(Info.param)];
}

INSTANTIATE_TEST_SUITE_P(Capacity, CapacityTest,
                         ::testing::Combine(::testing::ValuesIn(Cases),
                                            ::testing::Values(gmUnicode, gmAnsi, gmUnicodeAnsi,
                                                              gmAnsiUnicode)),
                         CaseName);

} // namespace
