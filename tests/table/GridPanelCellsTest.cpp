#include "GridPanelFixture.h"

namespace {

using namespace std::string_literals;
using Ansis = std::vector<AnsiString>;
using Wides = std::vector<WideString>;

struct ShownCase {
    TGridMode Mode;
    AnsiString Front; // cell codes of row 1 with the four grids filled below
    AnsiString Back;
};

// Each grid holds a different character, so the code shows which grid was
// read.
TEST_F(GridPanelTest, CellCodesComeFromTheShownGridOfEachColumn) {
    const ShownCase cases[] = {
        {gmUnicode, "\x4E\x2D", "\x00\x41"s},
        {gmAnsi, "\xB0\xA1", "AB"},
        {gmUnicodeAnsi, "\x4E\x2D", "AB"},
        {gmAnsiUnicode, "\xB0\xA1", "\x00\x41"s},
    };
    for (const ShownCase& c : cases) {
        NewTable(c.Mode, 3);
        Put(1, "\xB0\xA1", "AB", u"\u4E2D\u6587", u"A");
        EXPECT_EQ(Panel->GetCellCode(1, 1), c.Front) << int(c.Mode);
        EXPECT_EQ(Panel->GetCellCode(2, 1), c.Back) << int(c.Mode);
        EXPECT_EQ(Panel->GetCellCode(7, 1), c.Back) << int(c.Mode);
        EXPECT_EQ(Panel->GetCellCode(1, 2), "");
        EXPECT_EQ(Panel->GetCellCode(2, 2), "");
    }
}

TEST_F(GridPanelTest, AnEightBitCellCodeIsTheWholeTextAndAWideOneTheFirstUnit) {
    TGridPanel& p = *Panel;
    NewTable(gmAnsi, 3);
    p.FrontAnsi->SetCells(1, 1, "abc"); // not cut while its row is current
    EXPECT_EQ(p.GetCellCode(1, 1), "abc");
    EXPECT_EQ(p.GetCellCode(1, 0), "ASCII-GBK");

    NewTable(gmUnicode, 3);
    p.FrontWide->SetCells(1, 1, u" ");
    p.BackWide->SetCells(1, 1, u"\U0001F600");
    EXPECT_EQ(p.GetCellCode(1, 1), "\x00\x20"s);
    EXPECT_EQ(p.GetCellCode(2, 1), "\xD8\x3D");
    EXPECT_EQ(p.GetCellCode(1, 0), "\x00\x55"s); // the U of "Unicode"
}

TEST_F(GridPanelTest, SetCellCodeWritesTheShownGridOnly) {
    TGridPanel& p = *Panel;
    NewTable(gmAnsi, 3);
    Put(1, "", "", u"old", u"old");
    p.SetCellCode(1, 1, "\xD6\xD0xyz"); // no trimming, no limit
    p.SetCellCode(2, 1, "\x00"s);
    EXPECT_EQ(p.FrontAnsi->Cells(1, 1), "\xD6\xD0xyz");
    EXPECT_EQ(p.BackAnsi->Cells(1, 1), "\x00"s);
    EXPECT_EQ(p.FrontWide->Cells(1, 1), u"old");
    EXPECT_EQ(p.GetCellCode(1, 1), "\xD6\xD0xyz");

    NewTable(gmUnicodeAnsi, 3);
    Put(1, "old", "", u"", u"old");
    p.SetCellCode(1, 1, "\x4E\x2D");
    EXPECT_EQ(p.FrontWide->Cells(1, 1), u"\u4E2D");
    p.SetCellCode(1, 1, "\x4E\x2D\x41");
    EXPECT_EQ(p.FrontWide->Cells(1, 1), u"\u4E2D");
    EXPECT_EQ(p.GetCellCode(1, 1), "\x4E\x2D");
    p.SetCellCode(1, 1, "A");
    EXPECT_EQ(p.FrontWide->Cells(1, 1), u"");
    p.SetCellCode(1, 1, "\x00\x00"s);
    EXPECT_EQ(p.FrontWide->Cells(1, 1), WideString(1, u'\0'));
    EXPECT_EQ(p.FrontAnsi->Cells(1, 1), "old");
    p.SetCellCode(2, 1, "B");
    EXPECT_EQ(p.BackAnsi->Cells(1, 1), "B");
    EXPECT_EQ(p.BackWide->Cells(1, 1), u"old");
}

// Three rows: the front cell of row 2 and the back cell of row 3 are empty
// in every grid.
void FillSwapTable(TGridPanel& p) {
    p.FrontAnsi->SetCells(1, 1, "F1");
    p.BackAnsi->SetCells(1, 1, "B1");
    p.BackAnsi->SetCells(1, 2, "B2");
    p.FrontAnsi->SetCells(1, 3, "F3");
    p.FrontWide->SetCells(1, 1, u"f");
    p.BackWide->SetCells(1, 1, u"b");
    p.BackWide->SetCells(1, 2, u"c");
    p.FrontWide->SetCells(1, 3, u"g");
}

TEST_F(GridPanelTest, SwapInAnsiTradesCellsAndEncodings) {
    TGridPanel& p = *Panel;
    NewTable(gmAnsi, 3, 0, 1);
    ASSERT_EQ(p.GetTypeCode(), 12);
    FillSwapTable(p);
    p.SelectRow(2);
    Senders.clear();

    p.SwapColumns();
    EXPECT_EQ(p.GetTypeCode(), 21);
    EXPECT_EQ(p.GetMode(), gmAnsi);
    EXPECT_EQ(Data(p.FrontAnsi), (Ansis{"B1", "B2", ""})); // copied: empty stays empty
    EXPECT_EQ(Data(p.BackAnsi), (Ansis{"F1", " ", "F3"})); // rewritten: empty is " "
    EXPECT_EQ(p.FrontAnsi->Cells(1, 0), "ASCII-Big5");
    EXPECT_EQ(p.FrontAnsi->Font().Name(), "MingLiU");
    EXPECT_EQ(p.FrontAnsi->Font().Charset(), CHINESEBIG5_CHARSET);
    EXPECT_EQ(p.BackAnsi->Cells(1, 0), "ASCII-GBK");
    EXPECT_EQ(p.BackAnsi->Font().Name(), Ansi("宋体"));
    EXPECT_EQ(p.BackAnsi->Font().Charset(), GB2312_CHARSET);
    EXPECT_EQ(Data(p.FrontWide), (Wides{u"f", u"", u"g"}));
    EXPECT_EQ(Data(p.BackWide), (Wides{u"b", u"c", u""}));
    EXPECT_EQ(p.GetCurrentRow(), 2);
    EXPECT_TRUE(Senders.empty());

    p.SwapColumns();
    EXPECT_EQ(p.GetTypeCode(), 12);
    EXPECT_EQ(Data(p.FrontAnsi), (Ansis{"F1", " ", "F3"}));
    EXPECT_EQ(Data(p.BackAnsi), (Ansis{"B1", "B2", " "}));
    EXPECT_EQ(p.FrontAnsi->Cells(1, 0), "ASCII-GBK");
    EXPECT_EQ(p.BackAnsi->Cells(1, 0), "ASCII-Big5");
    EXPECT_EQ(p.BackAnsi->Font().Charset(), CHINESEBIG5_CHARSET);
}

TEST_F(GridPanelTest, SwapInUnicodeTradesTheWideGridsOnly) {
    TGridPanel& p = *Panel;
    NewTable(gmUnicode, 3);
    FillSwapTable(p);
    p.SwapColumns();
    EXPECT_EQ(p.GetTypeCode(), 55);
    EXPECT_EQ(p.GetMode(), gmUnicode);
    EXPECT_EQ(Data(p.FrontWide), (Wides{u"b", u"c", u""}));
    EXPECT_EQ(Data(p.BackWide), (Wides{u"f", u" ", u"g"}));
    EXPECT_EQ(p.FrontWide->Cells(1, 0), u"Unicode");
    EXPECT_EQ(p.BackWide->Cells(1, 0), u"Unicode");
    EXPECT_EQ(p.GetCellCode(2, 2), "\x00\x20"s);
    EXPECT_EQ(Data(p.FrontAnsi), (Ansis{"F1", "", "F3"}));
    EXPECT_EQ(Data(p.BackAnsi), (Ansis{"B1", "B2", ""}));
}

TEST_F(GridPanelTest, SwapInMixedModesCopiesAndTurnsTheMode) {
    TGridPanel& p = *Panel;
    NewTable(gmUnicodeAnsi, 3, 0, 2);
    ASSERT_EQ(p.GetTypeCode(), 53);
    FillSwapTable(p);
    p.SelectRow(3);
    p.SwapColumns();
    EXPECT_EQ(p.GetMode(), gmAnsiUnicode);
    EXPECT_EQ(p.GetTypeCode(), 35);
    EXPECT_EQ(Data(p.FrontAnsi), (Ansis{"B1", "B2", ""})); // the former back cells
    EXPECT_EQ(Data(p.BackWide), (Wides{u"f", u"", u"g"}));
    EXPECT_EQ(Data(p.FrontWide), (Wides{u"f", u"", u"g"}));
    EXPECT_EQ(Data(p.BackAnsi), (Ansis{"B1", "B2", ""}));
    EXPECT_EQ(p.FrontAnsi->Cells(1, 0), "ASCII-Korean");
    EXPECT_EQ(p.FrontAnsi->Font().Name(), "GulimChe");
    EXPECT_EQ(p.GetCellCode(1, 1), "B1");
    EXPECT_EQ(p.GetCellCode(2, 1), "\x00\x66"s);
    EXPECT_EQ(p.GetCurrentRow(), 1); // SetMode's move to row 1

    NewTable(gmAnsiUnicode, 3, 3, 0);
    ASSERT_EQ(p.GetTypeCode(), 45);
    FillSwapTable(p);
    p.SwapColumns();
    EXPECT_EQ(p.GetMode(), gmUnicodeAnsi);
    EXPECT_EQ(p.GetTypeCode(), 54);
    EXPECT_EQ(Data(p.BackAnsi), (Ansis{"F1", "", "F3"}));
    EXPECT_EQ(Data(p.FrontWide), (Wides{u"b", u"c", u""}));
    EXPECT_EQ(p.BackAnsi->Cells(1, 0), "ASCII-JP");
    EXPECT_EQ(p.BackAnsi->Font().Charset(), SHIFTJIS_CHARSET);
    EXPECT_EQ(p.GetCellCode(1, 2), "\x00\x63"s);
    EXPECT_EQ(p.GetCellCode(2, 1), "F1");
}

} // namespace
