#include "GridPanelFixture.h"

#include "table/CodeUnit.h"

#include <chrono>

namespace {

using SenderList = std::vector<TObject*>;

TEST_F(GridPanelTest, ANewPanelHasTwoNumberedRowsAndShowsNothing) {
    TGridPanel& p = *Panel;
    EXPECT_EQ(p.GetRowCount(), 2);
    EXPECT_EQ(p.GetCurrentRow(), 1);
    EXPECT_EQ(p.GetTypeCode(), 0);
    EXPECT_EQ(p.GetMode(), gmUnicode);
    for (TCustomGrid* g :
         {static_cast<TCustomGrid*>(p.FrontAnsi), static_cast<TCustomGrid*>(p.BackAnsi),
          static_cast<TCustomGrid*>(p.FrontWide), static_cast<TCustomGrid*>(p.BackWide)}) {
        EXPECT_FALSE(g->Visible());
        EXPECT_EQ(g->RowCount(), 3);
        EXPECT_EQ(g->ColCount(), 2);
        EXPECT_EQ(g->Row(), 1);
        EXPECT_TRUE(g->Options().Contains(goEditing));
        EXPECT_EQ(g->GridLineWidth(), 0);
        EXPECT_EQ(g->ScrollBars(), ssNone);
        EXPECT_EQ(g->BorderStyle(), bsNone);
        EXPECT_EQ(g->Owner(), Panel.get());
        EXPECT_EQ(g->Parent(), Panel.get());
        EXPECT_EQ(g->Font().Name(), Ansi("宋体"));
        EXPECT_EQ(g->Font().Size(), 12);
        EXPECT_EQ(g->Width(), 90);
    }
    EXPECT_EQ(p.FrontAnsi->Tag(), 1);
    EXPECT_EQ(p.FrontWide->Tag(), 2);
    EXPECT_EQ(p.BackAnsi->Tag(), 3);
    EXPECT_EQ(p.BackWide->Tag(), 4);
    EXPECT_EQ(p.FrontAnsi->ColWidths(0), 45);
    EXPECT_EQ(p.FrontWide->ColWidths(0), 45);
    EXPECT_EQ(p.BackAnsi->ColWidths(0), 0);
    EXPECT_EQ(p.BackWide->ColWidths(0), 0);
    EXPECT_EQ(p.FrontAnsi->Cells(0, 0), "No.");
    EXPECT_EQ(p.BackWide->Cells(0, 0), u"No.");
    EXPECT_EQ(p.FrontAnsi->Cells(1, 0), "ASCII-GBK");
    EXPECT_EQ(p.BackAnsi->Cells(1, 0), "ASCII-GBK");
    EXPECT_EQ(p.FrontWide->Cells(1, 0), u"Unicode");
    EXPECT_EQ(p.BackWide->Cells(1, 0), u"Unicode");
    EXPECT_EQ(p.FrontAnsi->Cells(0, 1), "1");
    EXPECT_EQ(p.FrontAnsi->Cells(0, 2), "2");
    EXPECT_EQ(p.FrontWide->Cells(0, 2), u"2");
    EXPECT_EQ(p.BackAnsi->Cells(0, 2), "");

    TScrollBar& sb = *p.ScrollBar;
    EXPECT_EQ(sb.Kind(), sbVertical);
    EXPECT_EQ(sb.Align(), alRight);
    EXPECT_TRUE(sb.Visible());
    EXPECT_TRUE(sb.ShowHint());
    EXPECT_EQ(sb.Width(), SystemScrollBarThickness);
    EXPECT_EQ(sb.Min(), 1);
    EXPECT_EQ(sb.Max(), 2);
    EXPECT_EQ(sb.Position(), 1);
    EXPECT_TRUE(Senders.empty());
}

// The first pass has no row to cut; later passes cut the row that was left,
// in the shown grids only.
TEST_F(GridPanelTest, LeavingARowCutsItsShownCells) {
    TGridPanel& p = *Panel;
    p.SetMode(gmAnsiUnicode);
    p.SetRowCount(5);
    Put(1, "abc", "xyz", u"\u4E2D\u6587", u"\u4E2D\u6587");
    p.SelectRow(2);
    EXPECT_EQ(p.FrontAnsi->Cells(1, 1), "abc"); // no row was current before

    Put(2, "ab\xD6\xD0", "xyz", u"AB", u"\U0001F600x");
    p.FrontAnsi->SetCells(1, 3, "long");
    p.SelectRow(3);
    // The second pass (FrontWide's) is for the row just made current: it
    // cuts nothing.
    EXPECT_EQ(p.FrontAnsi->Cells(1, 3), "long");
    EXPECT_EQ(p.FrontAnsi->Cells(1, 2), "ab");     // bytes, not characters
    EXPECT_EQ(p.BackWide->Cells(1, 2), u"\xD83D"); // the first unit of the pair
    EXPECT_EQ(p.BackAnsi->Cells(1, 2), "xyz");     // hidden
    EXPECT_EQ(p.FrontWide->Cells(1, 2), u"AB");    // hidden

    Put(3,
        "\xB0\xA1"
        "c",
        "", u"", u"");
    p.SelectRow(3); // the same row: nothing is cut
    EXPECT_EQ(p.FrontAnsi->Cells(1, 3), "\xB0\xA1"
                                        "c");
    p.SelectRow(4);
    EXPECT_EQ(p.FrontAnsi->Cells(1, 3), "\xB0\xA1");
}

// Typed text is in the cell before the cut, however the row is left.
TEST_F(GridPanelTest, TextTypedIntoACellIsCutWhenTheUserLeavesTheRow) {
    TGridPanel& p = *Panel;
    NewTable(gmAnsi, 5);
    p.SelectRow(2);
    Senders.clear();
    for (char c : std::string("abc")) {
        p.FrontAnsi->UserChar(static_cast<unsigned char>(c));
        p.FrontAnsi->UserKeyUp(static_cast<Word>(c));
    }
    EXPECT_TRUE(p.FrontAnsi->EditorMode());
    EXPECT_EQ(p.FrontAnsi->Cells(1, 2), "abc");
    EXPECT_EQ(Senders.size(), 3u); // each key release

    p.FrontAnsi->UserKeyDown(VK_DOWN);
    EXPECT_EQ(p.GetCurrentRow(), 3);
    EXPECT_EQ(p.FrontAnsi->Cells(1, 2), "ab");
    EXPECT_EQ(Senders.size(), 4u);
}

TEST_F(GridPanelTest, SelectRowInAnsiRunsTwoPassesAndInUnicodeOne) {
    TGridPanel& p = *Panel;
    NewTable(gmAnsi, 10);
    p.SelectRow(4);
    EXPECT_EQ(Senders, (SenderList{p.FrontAnsi, p.FrontWide}));
    EXPECT_EQ(p.GetCurrentRow(), 4);
    EXPECT_EQ(p.BackAnsi->Row(), 4);
    EXPECT_EQ(p.BackWide->Row(), 1); // hidden grids of the other column stay
    EXPECT_EQ(p.ScrollBar->Position(), 4);
    EXPECT_EQ(p.ScrollBar->Hint(), "4:10");

    NewTable(gmUnicode, 10);
    p.SelectRow(7);
    // FrontAnsi, hidden, runs the pass; the scroll bar moves FrontWide inside
    // it, so FrontWide is already there afterwards.
    EXPECT_EQ(Senders, (SenderList{p.FrontAnsi}));
    EXPECT_EQ(p.FrontWide->Row(), 7);
    EXPECT_EQ(p.BackWide->Row(), 7);
    EXPECT_EQ(p.BackAnsi->Row(), 4);
    EXPECT_EQ(p.ScrollBar->Position(), 7);

    Senders.clear();
    p.ScrollBar->SetHint("");
    p.SelectRow(7);
    EXPECT_TRUE(Senders.empty());
    EXPECT_EQ(p.ScrollBar->Hint(), "7:10"); // set all the same
}

TEST_F(GridPanelTest, ASelectionInTheShownBackGridMovesTheFrontAndTheScrollBar) {
    TGridPanel& p = *Panel;
    NewTable(gmAnsi, 10);
    p.SelectRow(2);
    Put(2, "abc", "xyz", u"AB", u"CD");
    Senders.clear();

    p.BackAnsi->MouseSelectCell(1, 6);
    EXPECT_EQ(Senders, (SenderList{p.BackAnsi}));
    EXPECT_EQ(p.FrontAnsi->Row(), 6);
    EXPECT_EQ(p.BackAnsi->Row(), 6);
    EXPECT_EQ(p.ScrollBar->Position(), 6);
    EXPECT_EQ(p.GetCurrentRow(), 6);
    EXPECT_EQ(p.FrontAnsi->Cells(1, 2), "ab");
    EXPECT_EQ(p.BackAnsi->Cells(1, 2), "xy");
    EXPECT_EQ(p.FrontWide->Cells(1, 2), u"AB");

    Senders.clear();
    p.BackAnsi->MouseSelectCell(1, 6); // the same row
    EXPECT_TRUE(Senders.empty());

    p.ScrollBar->UserScroll(9);
    EXPECT_EQ(Senders, (SenderList{p.FrontAnsi}));
    EXPECT_EQ(p.BackAnsi->Row(), 9);

    Senders.clear();
    p.FrontAnsi->UserKeyUp(VK_DOWN);
    EXPECT_EQ(Senders, (SenderList{p.FrontAnsi})); // a key release notifies too
}

TEST_F(GridPanelTest, ShrinkingUnderTheCurrentRowMovesItAndNotifies) {
    TGridPanel& p = *Panel;
    NewTable(gmAnsi, 5);
    Put(4, "keep", "", u"", u"");
    p.SelectRow(5);
    Senders.clear();
    p.SetRowCount(3);
    EXPECT_FALSE(Senders.empty());
    EXPECT_EQ(Senders.front(), p.FrontAnsi);
    EXPECT_EQ(p.GetCurrentRow(), 3);
    EXPECT_EQ(p.ScrollBar->Hint(), "3:3");
    EXPECT_EQ(p.ScrollBar->Position(), 3);
    EXPECT_EQ(p.ScrollBar->Max(), 3);
    for (TCustomGrid* g :
         {static_cast<TCustomGrid*>(p.FrontAnsi), static_cast<TCustomGrid*>(p.BackAnsi)})
        EXPECT_EQ(g->Row(), 3);

    // Growing again brings none of the removed rows back.
    Senders.clear();
    p.SetRowCount(5);
    EXPECT_TRUE(Senders.empty());
    EXPECT_EQ(p.FrontAnsi->Cells(1, 4), "");
    EXPECT_EQ(p.FrontAnsi->Cells(0, 5), "5");
    EXPECT_EQ(p.FrontWide->Cells(0, 4), u"4");
    EXPECT_EQ(p.ScrollBar->Max(), 5);
    EXPECT_EQ(p.ScrollBar->Hint(), "3:5");

    p.ScrollBar->SetHint("unchanged");
    p.SetRowCount(5);
    EXPECT_EQ(p.ScrollBar->Hint(), "unchanged");
}

TEST_F(GridPanelTest, RowCountStaysWithinOneAndTheRecordsCapacity) {
    TGridPanel& p = *Panel;
    NewTable(gmAnsi, 5);
    p.SetRowCount(0);
    EXPECT_EQ(p.GetRowCount(), 1);
    EXPECT_EQ(p.FrontAnsi->RowCount(), 2);
    EXPECT_EQ(p.ScrollBar->Max(), 1);
    p.SetRowCount(-3);
    EXPECT_EQ(p.GetRowCount(), 1);
    p.SetRowCount(MaxCodeCount + 5);
    EXPECT_EQ(p.GetRowCount(), MaxCodeCount);
    EXPECT_EQ(p.BackWide->RowCount(), MaxCodeCount + 1);
    EXPECT_EQ(p.FrontAnsi->Cells(0, MaxCodeCount), "22001");
}

TEST_F(GridPanelTest, SelectRowOutsideTheTableIsRefusedBeforeAnythingChanges) {
    TGridPanel& p = *Panel;
    NewTable(gmAnsi, 5);
    p.SelectRow(3);
    Senders.clear();
    for (Integer row : {0, 6, -1}) {
        EXPECT_THROW(p.SelectRow(row), EInvalidGridOperation) << row;
        EXPECT_EQ(p.GetCurrentRow(), 3);
        EXPECT_EQ(p.FrontAnsi->Row(), 3);
        EXPECT_EQ(p.FrontWide->Row(), 3);
        EXPECT_EQ(p.ScrollBar->Hint(), "3:5");
    }
    EXPECT_TRUE(Senders.empty());
}

TEST_F(GridPanelTest, APassThatFailsStillEndsSoLaterSelectionsWork) {
    TGridPanel& p = *Panel;
    NewTable(gmAnsi, 5);
    // A back grid shorter than the table makes the pass's move of it fail.
    p.BackAnsi->SetRowCount(3);
    EXPECT_THROW(p.SelectRow(4), EInvalidGridOperation);
    p.BackAnsi->SetRowCount(6);
    Senders.clear();
    p.SelectRow(2);
    EXPECT_EQ(Senders, (SenderList{p.FrontAnsi, p.FrontWide}));
    EXPECT_EQ(p.BackAnsi->Row(), 2);
}

TEST_F(GridPanelTest, AnInteractivePassPausesTenMillisecondsABulkOneDoesNot) {
    using Clock = std::chrono::steady_clock;
    TGridPanel& p = *Panel;
    NewTable(gmAnsi, 100);

    NoPause.reset();
    auto start = Clock::now();
    p.SelectRow(2); // two passes
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(20));
    EXPECT_EQ(Senders.size(), 2u);

    NoPause.emplace(Panel.get());
    Senders.clear();
    start = Clock::now();
    for (Integer row = 3; row <= 52; ++row)
        p.SelectRow(row);
    // 100 passes with the pause would take a second.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(250));
    EXPECT_EQ(Senders.size(), 100u); // cut, move and notify as usual
    EXPECT_EQ(p.BackAnsi->Row(), 52);
    EXPECT_EQ(p.ScrollBar->Position(), 52);
}

struct ModeCase {
    TGridMode Mode;
    const char* FrontHeader;
    const char* BackHeader;
    Integer TypeCode;
    bool FrontAnsiShown;
    bool BackAnsiShown;
};

TEST_F(GridPanelTest, SetModeShowsTheModesGridsAndDerivesTheTypeCode) {
    const ModeCase cases[] = {
        {gmAnsi, "ASCII-Big5", "ASCII-JP", 24, true, true},
        {gmUnicodeAnsi, "ASCII-Big5", "ASCII-Korean", 53, false, true},
        {gmAnsiUnicode, "ASCII-GBK", "ASCII-JP", 15, true, false},
        {gmUnicode, "ASCII-JP", "ASCII-Korean", 55, false, false},
        {gmAnsi, "ascii-big5", "whatever", 11, true, true}, // exact texts only
    };
    TGridPanel& p = *Panel;
    for (const ModeCase& c : cases) {
        p.FrontAnsi->SetCells(1, 0, c.FrontHeader);
        p.BackAnsi->SetCells(1, 0, c.BackHeader);
        p.SetMode(c.Mode);
        EXPECT_EQ(p.GetTypeCode(), c.TypeCode) << c.FrontHeader << " " << c.BackHeader;
        EXPECT_EQ(p.GetMode(), c.Mode);
        EXPECT_EQ(p.FrontAnsi->Visible(), c.FrontAnsiShown);
        EXPECT_EQ(p.FrontWide->Visible(), !c.FrontAnsiShown);
        EXPECT_EQ(p.BackAnsi->Visible(), c.BackAnsiShown);
        EXPECT_EQ(p.BackWide->Visible(), !c.BackAnsiShown);
        EXPECT_EQ(p.FrontAnsi->Align(), alLeft);
        EXPECT_EQ(p.BackWide->Align(), alClient);
    }
}

TEST_F(GridPanelTest, SetModeMovesTheShownFrontGridToRowOne) {
    TGridPanel& p = *Panel;
    NewTable(gmAnsi, 10);
    p.SelectRow(5);
    Senders.clear();
    p.SetMode(gmAnsiUnicode);
    EXPECT_EQ(Senders, (SenderList{p.FrontAnsi}));
    EXPECT_EQ(p.GetCurrentRow(), 1);
    EXPECT_EQ(p.BackWide->Row(), 1);

    // A mode outside the four is stored and shows nothing new; FrontWide
    // goes to row 1.
    p.SetMode(static_cast<TGridMode>(7));
    EXPECT_EQ(p.GetMode(), 7);
    EXPECT_EQ(p.GetTypeCode(), 15);
    EXPECT_TRUE(p.FrontAnsi->Visible());
    EXPECT_TRUE(p.BackWide->Visible());
    EXPECT_EQ(p.FrontWide->Row(), 1);
}

TEST_F(GridPanelTest, SetCodePageSetsTheEightBitGridAndOneDigit) {
    TGridPanel& p = *Panel;
    NewTable(gmAnsi, 3);
    EXPECT_EQ(p.GetTypeCode(), 11);
    Put(1, "a", "\xD6\xD0", u"", u"");
    p.SetCodePage(2, 1);
    EXPECT_EQ(p.GetTypeCode(), 12);
    EXPECT_EQ(p.BackAnsi->Font().Name(), "MingLiU");
    EXPECT_EQ(p.BackAnsi->Font().Charset(), CHINESEBIG5_CHARSET);
    EXPECT_EQ(p.BackAnsi->Font().Size(), 12);
    EXPECT_EQ(p.BackAnsi->Cells(1, 0), "ASCII-Big5");
    EXPECT_EQ(p.BackAnsi->Cells(1, 1), "\xD6\xD0");
    EXPECT_EQ(p.FrontAnsi->Font().Name(), Ansi("宋体"));

    p.SetCodePage(1, 4); // no such code page
    EXPECT_EQ(p.GetTypeCode(), 12);
    EXPECT_EQ(p.FrontAnsi->Cells(1, 0), "ASCII-GBK");
    p.SetCodePage(7, 2); // any column but 1 is the back
    EXPECT_EQ(p.GetTypeCode(), 13);
    EXPECT_EQ(p.BackAnsi->Font().Name(), "GulimChe");
    EXPECT_EQ(p.BackAnsi->Font().Charset(), HANGEUL_CHARSET);
    p.SetCodePage(1, 3);
    EXPECT_EQ(p.FrontAnsi->Font().Name(), "MS PMincho");
    EXPECT_EQ(p.FrontAnsi->Font().Charset(), SHIFTJIS_CHARSET);
    EXPECT_EQ(p.FrontAnsi->Cells(1, 0), "ASCII-JP");
    EXPECT_EQ(p.GetTypeCode(), 43);
    p.SetCodePage(1, 0);
    EXPECT_EQ(p.FrontAnsi->Font().Charset(), GB2312_CHARSET);

    // It reads no mode: in gmUnicode it changes the hidden grid and the
    // digit, which the next SetMode puts right again.
    p.SetMode(gmUnicode);
    p.SetCodePage(1, 3);
    EXPECT_EQ(p.GetTypeCode(), 45);
    EXPECT_FALSE(p.FrontAnsi->Visible());
    p.SetMode(gmUnicode);
    EXPECT_EQ(p.GetTypeCode(), 55);
    p.SetMode(gmAnsiUnicode);
    EXPECT_EQ(p.GetTypeCode(), 45);
}

TEST_F(GridPanelTest, ResizeSplitsTheRoomHalvesToEven) {
    struct Case {
        Integer PanelWidth, W;
    };
    TGridPanel& p = *Panel;
    for (const Case c :
         {Case{400, 169}, Case{401, 170}, Case{403, 170}, Case{404, 171}, Case{50, 0}}) {
        p.SetWidth(c.PanelWidth);
        EXPECT_EQ(p.FrontAnsi->ColWidths(1), c.W) << c.PanelWidth;
        EXPECT_EQ(p.FrontAnsi->Width(), 45 + c.W);
        EXPECT_EQ(p.FrontWide->ColWidths(1), c.W);
        EXPECT_EQ(p.FrontWide->Width(), 45 + c.W);
        EXPECT_EQ(p.BackAnsi->ColWidths(1), c.W);
        EXPECT_EQ(p.BackAnsi->Width(), c.W);
        EXPECT_EQ(p.BackWide->Width(), c.W);
    }
}

TEST_F(GridPanelTest, ClearCellsEmptiesDataCellsOnly) {
    TGridPanel& p = *Panel;
    NewTable(gmAnsi, 3, 1, 2);
    p.SelectRow(2);
    Put(2, "a", "b", u"c", u"d");
    Senders.clear();
    p.ClearCells();
    EXPECT_EQ(Data(p.FrontAnsi), (std::vector<AnsiString>{"", "", ""}));
    EXPECT_EQ(Data(p.BackWide), (std::vector<WideString>{u"", u"", u""}));
    EXPECT_EQ(p.FrontAnsi->Cells(1, 0), "ASCII-Big5");
    EXPECT_EQ(p.FrontAnsi->Cells(0, 2), "2");
    EXPECT_EQ(p.GetCurrentRow(), 2);
    EXPECT_EQ(p.GetTypeCode(), 23);
    EXPECT_TRUE(Senders.empty());

    p.SetRowHeight(20);
    EXPECT_EQ(p.BackWide->DefaultRowHeight(), 20);
    EXPECT_EQ(p.FrontAnsi->RowHeights(0), 20);
}

} // namespace
