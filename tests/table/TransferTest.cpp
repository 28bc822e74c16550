#include "GridPanelFixture.h"

#include "platform/win32/Paths.h"
#include "support/TempDir.h"
#include "table/CodeUnit.h"

#include <iterator>

namespace {

using namespace std::string_literals;

TEST(PadCode, BringsACellCodeToTwoBytes) {
    EXPECT_EQ(PadCode(""), "  ");
    EXPECT_EQ(PadCode("A"), " A");
    EXPECT_EQ(PadCode("\0"s), " \0"s);
    EXPECT_EQ(PadCode("AB"), "AB");
    EXPECT_EQ(PadCode("ABC"), "ABC");
}

class TransferTest : public GridPanelTest {
protected:
    void SetUp() override {
        GridPanelTest::SetUp();
        Codes = std::make_unique<TCodes>();
    }
    // Sorting without a change of order: the panel's cells as a saved and
    // reloaded scheme gives them back.
    void RoundTrip() {
        Codes->FromGrid(Panel.get());
        Codes->ToGrid(Panel.get());
    }
    std::unique_ptr<TCodes> Codes;
};

struct AnsiCase {
    AnsiString Cell;
    Word Code;
    AnsiString Back; // the cell after the round trip
};

TEST_F(TransferTest, EightBitCellsBecomeTheirFirstTwoBytes) {
    const AnsiCase cases[] = {
        {"", 0x2020, ""},
        {" ", 0x2020, ""},
        {"A", 0x2041, "A"},
        {" A", 0x2041, "A"},
        {"\xD6\xD0", 0xD6D0, "\xD6\xD0"},
        {"\xD6\xD0\xCE\xC4", 0xD6D0, "\xD6\xD0"},
        {"AB", 0x4142, "AB"},
        {"ABC", 0x4142, "AB"},
        {"\x05", 0x2005, ""},
        {"\0A"s, 0x0041, "A"},
        {"A\0"s, 0x4100, "A"},
    };
    const Integer n = static_cast<Integer>(std::size(cases));
    NewTable(gmAnsi, n);
    for (Integer r = 1; r <= n; ++r)
        Put(r, cases[r - 1].Cell, cases[r - 1].Cell, u"x", u"y");
    RoundTrip();
    for (Integer r = 1; r <= n; ++r) {
        const AnsiCase& c = cases[r - 1];
        EXPECT_EQ(Codes->FScheme.Items[r - 1].Front, c.Code) << r;
        EXPECT_EQ(Codes->FScheme.Items[r - 1].Back, c.Code) << r;
        EXPECT_EQ(Panel->FrontAnsi->Cells(1, r), c.Back) << r;
        EXPECT_EQ(Panel->BackAnsi->Cells(1, r), c.Back) << r;
    }
    EXPECT_EQ(Codes->FScheme.Count, n);
    EXPECT_EQ(Codes->FScheme.TypeCode, 11);
    EXPECT_EQ(Codes->FScheme.Items[n].Front, 0); // entries from Count on are zero
    // The hidden grids now hold the same codes in their own form.
    EXPECT_EQ(Panel->FrontWide->Cells(1, 5), u"\uD6D0");
    EXPECT_EQ(Panel->FrontWide->Cells(1, 3), u"\u2041");
    EXPECT_EQ(Panel->FrontWide->Cells(1, 1), u"");
    EXPECT_EQ(Panel->FrontWide->Cells(1, 9), u"\u2005");
    EXPECT_EQ(Panel->FrontWide->Cells(1, 10), u"A");
}

struct WideCase {
    WideString Cell;
    Word Code;
    WideString Back;
};

TEST_F(TransferTest, WideCellsBecomeTheirFirstUnit) {
    const WideCase cases[] = {
        {u"", 0x2020, u""},
        {u"A", 0x0041, u"A"},
        {u"AB", 0x0041, u"A"},
        {u"\u4E2D", 0x4E2D, u"\u4E2D"},
        {u" ", 0x0020, u""},
        {u"\x10", 0x0010, u""},
        {u"\U0001F600", 0xD83D, u"\xD83D"},
        {u"\u2020", 0x2020, u""},
        {u"\u2028", 0x2028, u"\u2028"},
    };
    const Integer n = static_cast<Integer>(std::size(cases));
    NewTable(gmUnicode, n);
    for (Integer r = 1; r <= n; ++r)
        Put(r, "x", "y", cases[r - 1].Cell, cases[r - 1].Cell);
    RoundTrip();
    for (Integer r = 1; r <= n; ++r) {
        const WideCase& c = cases[r - 1];
        EXPECT_EQ(Codes->FScheme.Items[r - 1].Front, c.Code) << r;
        EXPECT_EQ(Codes->FScheme.Items[r - 1].Back, c.Code) << r;
        EXPECT_EQ(Panel->FrontWide->Cells(1, r), c.Back) << r;
        EXPECT_EQ(Panel->BackWide->Cells(1, r), c.Back) << r;
    }
    EXPECT_EQ(Codes->FScheme.TypeCode, 55);
    EXPECT_EQ(Panel->GetMode(), gmUnicode);
    EXPECT_EQ(Panel->FrontAnsi->Cells(1, 4), "\x4E\x2D");
    EXPECT_EQ(Panel->FrontAnsi->Cells(1, 2), "A"); // 0x0041 less its NUL
}

// Each grid holds another character, so the codes show which grids count.
TEST_F(TransferTest, FromGridTakesTheShownGridOfEachColumn) {
    struct Case {
        TGridMode Mode;
        Word Front, Back;
        Integer TypeCode;
    };
    for (const Case c :
         {Case{gmUnicode, 0x0066, 0x0062, 55}, Case{gmAnsi, 0x2046, 0x2042, 22},
          Case{gmUnicodeAnsi, 0x0066, 0x2042, 52}, Case{gmAnsiUnicode, 0x2046, 0x0062, 25}}) {
        NewTable(c.Mode, 4, 1, 1);
        Put(1, "F", "B", u"f", u"b");
        Codes->FScheme.Items[10] = {1, 1};
        Codes->FromGrid(Panel.get());
        EXPECT_EQ(Codes->FScheme.Items[0].Front, c.Front) << int(c.Mode);
        EXPECT_EQ(Codes->FScheme.Items[0].Back, c.Back) << int(c.Mode);
        EXPECT_EQ(Codes->FScheme.TypeCode, c.TypeCode) << int(c.Mode);
        // Empty last rows count, with the code of an empty cell.
        EXPECT_EQ(Codes->FScheme.Count, 4);
        EXPECT_EQ(Codes->FScheme.Items[3].Front, 0x2020);
        EXPECT_EQ(Codes->FScheme.Items[3].Back, 0x2020);
        EXPECT_EQ(Codes->FScheme.Items[10].Front, 0); // cleared first
    }
}

struct TypeCase {
    Integer TypeCode;
    TGridMode Mode;
    const char* FrontHeader;
    const char* BackHeader;
};

TEST_F(TransferTest, ToGridSetsModeAndCodePagesFromTheTypeCode) {
    const TypeCase cases[] = {
        {24, gmAnsi, "ASCII-Big5", "ASCII-JP"},
        {31, gmAnsi, "ASCII-Korean", "ASCII-GBK"},
        {35, gmAnsiUnicode, "ASCII-Korean", "ASCII-GBK"},
        {53, gmUnicodeAnsi, "ASCII-GBK", "ASCII-Korean"},
        {55, gmUnicode, "ASCII-GBK", "ASCII-GBK"},
    };
    for (const TypeCase& c : cases) {
        NewTable(gmAnsi, 5);
        Panel->SelectRow(4);
        Codes->FScheme.TypeCode = c.TypeCode;
        Codes->FScheme.Count = 3;
        Codes->FScheme.Items[0] = {0xD6D0, 0x4E2D};
        Codes->ToGrid(Panel.get());
        EXPECT_EQ(Panel->GetTypeCode(), c.TypeCode);
        EXPECT_EQ(Panel->GetMode(), c.Mode) << c.TypeCode;
        EXPECT_EQ(Panel->FrontAnsi->Cells(1, 0), c.FrontHeader) << c.TypeCode;
        EXPECT_EQ(Panel->BackAnsi->Cells(1, 0), c.BackHeader) << c.TypeCode;
        EXPECT_EQ(Panel->GetRowCount(), 3);
        EXPECT_EQ(Panel->GetCurrentRow(), 1) << c.TypeCode;
        // All four grids, whatever the mode.
        EXPECT_EQ(Panel->FrontAnsi->Cells(1, 1), "\xD6\xD0");
        EXPECT_EQ(Panel->FrontWide->Cells(1, 1), u"\uD6D0");
        EXPECT_EQ(Panel->BackAnsi->Cells(1, 1), "\x4E\x2D");
        EXPECT_EQ(Panel->BackWide->Cells(1, 1), u"\u4E2D");
    }
}

TEST_F(TransferTest, AnUnknownTypeCodeLeavesModeAndCodePagesAlone) {
    for (Integer t : {16, 0, 60, 56, 10, -11, 1000}) {
        NewTable(gmUnicodeAnsi, 2, 0, 1);
        ASSERT_EQ(Panel->GetTypeCode(), 52);
        Codes->FScheme.TypeCode = t;
        Codes->FScheme.Count = 4;
        Codes->FScheme.Items[3] = {0x2041, 0x2042};
        Codes->ToGrid(Panel.get());
        EXPECT_EQ(Panel->GetRowCount(), 4) << t;
        EXPECT_EQ(Panel->BackAnsi->Cells(1, 4), "B") << t; // rows written
        EXPECT_EQ(Panel->GetMode(), gmUnicodeAnsi) << t;
        EXPECT_EQ(Panel->GetTypeCode(), 52) << t;
        EXPECT_EQ(Panel->BackAnsi->Cells(1, 0), "ASCII-Big5") << t;
        EXPECT_EQ(Panel->BackAnsi->Font().Name(), "MingLiU") << t;
        Codes->FromGrid(Panel.get());
        EXPECT_EQ(Codes->FScheme.TypeCode, 52) << t; // the panel's, not the file's
    }
}

TEST_F(TransferTest, ALoadedSchemeOfTypeCode16FillsTheRowsOnly) {
    TempDir dir;
    Codes->FScheme.TypeCode = 16;
    Codes->FScheme.Count = 2;
    Codes->FScheme.Items[0] = {0xD6D0, 0x2041};
    Codes->FScheme.Items[1] = {0x2042, 0x2020};
    Codes->SaveToFile(ProgramPath(dir / "t16.zqs"));

    NewTable(gmAnsiUnicode, 5, 1);
    auto loaded = std::make_unique<TCodes>();
    loaded->LoadFromFile(ProgramPath(dir / "t16.zqs"));
    loaded->ToGrid(Panel.get());
    EXPECT_EQ(Panel->GetMode(), gmAnsiUnicode);
    EXPECT_EQ(Panel->GetTypeCode(), 25);
    EXPECT_EQ(Panel->FrontAnsi->Cells(1, 0), "ASCII-Big5");
    EXPECT_EQ(Panel->FrontAnsi->Font().Name(), "MingLiU");
    EXPECT_EQ(Panel->GetRowCount(), 2);
    EXPECT_EQ(Panel->GetCellCode(1, 1), "\xD6\xD0");
    EXPECT_EQ(Panel->GetCellCode(2, 1), "\x20\x41");
    EXPECT_EQ(Panel->GetCellCode(1, 2), "B");
    EXPECT_EQ(Panel->GetCellCode(2, 2), "");
}

TEST_F(TransferTest, ToGridKeepsTheRowCountWithinTheRecord) {
    NewTable(gmAnsi, 10);
    struct Case {
        Integer Count, Rows;
    };
    for (const Case c :
         {Case{4, 4}, Case{12, 12}, Case{0, 1}, Case{-7, 1}, Case{MaxCodeCount + 100, MaxCodeCount},
          Case{MaxCodeCount, MaxCodeCount}}) {
        Codes->Clear();
        Codes->FScheme.TypeCode = 11;
        Codes->FScheme.Count = c.Count;
        Codes->FScheme.Items[0] = {0x2041, 0x2042};
        Codes->FScheme.Items[MaxCodeCount - 1] = {0x2043, 0x2044};
        Codes->ToGrid(Panel.get());
        EXPECT_EQ(Panel->GetRowCount(), c.Rows) << c.Count;
        EXPECT_EQ(Panel->FrontAnsi->Cells(1, 1), "A") << c.Count; // entry 0 always
        EXPECT_EQ(Panel->BackAnsi->Cells(1, c.Rows), c.Rows == MaxCodeCount ? "D"
                                                     : c.Rows == 1          ? "B"
                                                                            : "")
            << c.Count;
    }
    Codes->FromGrid(Panel.get());
    EXPECT_EQ(Codes->FScheme.Count, MaxCodeCount);
    EXPECT_EQ(Codes->FScheme.Items[MaxCodeCount - 1].Front, 0x2043);
}

} // namespace
