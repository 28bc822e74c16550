// String grids: the selection rules the grid panel relies on, scrolling,
// keyboard, wheel, in-place editing and the column texts.

#include "platform/vcl/StringGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Selection {
    Integer Col, Row;  // the cell the event offered
    Integer RowBefore; // the grid's row while the event ran
    Integer RowCountThen;
    bool operator==(const Selection&) const = default;
};

// A grid as the grid panel sets it up: two columns, one fixed row and
// column, rows 20 pixels high, no lines, no border.
struct GridFixture : ::testing::Test {
    TStringGrid Grid{nullptr};
    std::vector<Selection> Events;
    bool Accept = true;

    void SetUp() override {
        Grid.SetColCount(2);
        Grid.SetRowCount(101);
        Grid.SetGridLineWidth(0);
        Grid.SetBorderStyle(bsNone);
        Grid.SetScrollBars(ssNone);
        Grid.SetDefaultRowHeight(20);
        Grid.SetBounds(0, 0, 200, 100); // header + 4 rows fully in view
        Grid.SetOptions(Grid.Options() << goEditing);
        Grid.OnSelectCell = [this](TObject*, Integer c, Integer r, bool& can) {
            Events.push_back({c, r, Grid.Row(), Grid.RowCount()});
            can = Accept;
        };
    }
};

TEST_F(GridFixture, DefaultsOfThePlatformGrid) {
    TStringGrid g(nullptr);
    EXPECT_EQ(g.ColCount(), 5);
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.DefaultColWidth(), 64);
    EXPECT_EQ(g.DefaultRowHeight(), 24);
    EXPECT_EQ(g.Options(), (TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine,
                                         goRangeSelect}));
    EXPECT_EQ(g.ScrollBars(), ssBoth);
    EXPECT_EQ(g.BorderStyle(), bsSingle);
}

TEST_F(GridFixture, SameRowDoesNothingNewRowAsksFirst) {
    Grid.SetRow(1);
    EXPECT_TRUE(Events.empty());
    Grid.SetRow(7);
    EXPECT_EQ(Events, (std::vector<Selection>{{1, 7, 1, 101}}));
    EXPECT_EQ(Grid.Row(), 7);
    Accept = false;
    Grid.SetRow(9);
    EXPECT_EQ(Events.size(), 2u);
    EXPECT_EQ(Grid.Row(), 7);
}

TEST_F(GridFixture, RowsOutsideTheGridAreRefusedBeforeAnything) {
    for (Integer bad : {101, 500, 0, -1}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Grid.SetRow(bad), EInvalidGridOperation);
    }
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(Grid.Row(), 1);
    try {
        Grid.SetRow(101);
    } catch (const EInvalidGridOperation& e) {
        EXPECT_EQ(e.Message, "Grid index out of range");
    }
}

TEST_F(GridFixture, AHandlerThatMovesTheGridItselfNests) {
    // The panel's pass sets the same grid's row again from inside the event.
    int depth = 0;
    Grid.OnSelectCell = [&](TObject*, Integer, Integer r, bool&) {
        Events.push_back({0, r, Grid.Row(), 0});
        if (depth++ == 0)
            Grid.SetRow(r);
    };
    Grid.SetRow(5);
    EXPECT_EQ(Events.size(), 2u);
    EXPECT_EQ(Grid.Row(), 5);
}

TEST_F(GridFixture, ShrinkingUnderTheCurrentRowMovesToTheNewLastRow) {
    Grid.SetRow(100);
    Events.clear();
    Grid.SetRowCount(4);
    // The event comes with the new count in place and the old row current.
    EXPECT_EQ(Events, (std::vector<Selection>{{1, 3, 100, 4}}));
    EXPECT_EQ(Grid.Row(), 3);
    // The old row is gone, so even a refusing handler does not keep it.
    Grid.SetRowCount(10);
    Grid.SetRow(9);
    Accept = false;
    Grid.SetRowCount(6);
    EXPECT_EQ(Grid.Row(), 5);
    // Shrinking below the current row asks nothing.
    Events.clear();
    Grid.SetRowCount(20);
    Grid.SetRowCount(6);
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(Grid.Row(), 5);
    // At least one row besides the fixed ones.
    Grid.SetRowCount(0);
    EXPECT_EQ(Grid.RowCount(), 2);
}

TEST_F(GridFixture, RemovedRowsComeBackEmpty) {
    Grid.SetCells(1, 50, "x");
    Grid.SetRowCount(10);
    Grid.SetRowCount(101);
    EXPECT_EQ(Grid.Cells(1, 50), "");
    EXPECT_EQ(Grid.Cells(1, 500), ""); // outside reads empty
    EXPECT_THROW(Grid.SetCells(1, 500, "x"), EInvalidGridOperation);
}

TEST_F(GridFixture, TopRowKeepsTheCurrentRowInView) {
    ASSERT_EQ(Grid.VisibleRowCount(), 4);
    struct Case {
        Integer row, top;
    } cases[] = {{4, 1}, {5, 2}, {50, 47}, {49, 47}, {46, 46}, {1, 1}, {100, 97}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Grid.SetRow(c.row);
        EXPECT_EQ(Grid.TopRow(), c.top);
    }
    // A shorter grid scrolls to keep the current row whole.
    Grid.SetRow(50);
    Grid.SetRow(53);
    EXPECT_EQ(Grid.TopRow(), 50);
    Grid.SetHeight(70); // header + 2 whole rows and part of a third
    EXPECT_EQ(Grid.VisibleRowCount(), 2);
    EXPECT_EQ(Grid.TopRow(), 52);
    // Grid lines count in every row's extent; the last line may be cut off.
    Grid.SetGridLineWidth(1);
    Grid.SetHeight(104); // header 21, then 4 rows of 20 + 1, the last line cut
    EXPECT_EQ(Grid.VisibleRowCount(), 4);
    Grid.SetHeight(103);
    EXPECT_EQ(Grid.VisibleRowCount(), 3);
}

TEST_F(GridFixture, KeysMoveTheCurrentRowThroughTheEvent) {
    struct Case {
        Word key;
        TShiftState shift;
        Integer rowAfter, topAfter;
    } cases[] = {
        {VK_DOWN, {}, 2, 1},         {VK_UP, {}, 1, 1},         {VK_UP, {}, 1, 1},
        {VK_NEXT, {}, 5, 5},         {VK_NEXT, {}, 9, 9},       {VK_PRIOR, {}, 5, 5},
        {VK_END, {ssCtrl}, 100, 97}, {VK_DOWN, {}, 100, 97},    {VK_HOME, {ssCtrl}, 1, 1},
        {VK_HOME, {}, 1, 1},         {VK_DOWN, {ssCtrl}, 1, 2}, {VK_NEXT, {ssCtrl}, 5, 2},
    };
    int step = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(step++);
        std::size_t before = Events.size();
        Integer oldRow = Grid.Row();
        Grid.UserKeyDown(c.key, c.shift);
        EXPECT_EQ(Grid.Row(), c.rowAfter);
        EXPECT_EQ(Grid.TopRow(), c.topAfter);
        EXPECT_EQ(Events.size() - before, oldRow == c.rowAfter ? 0u : 1u);
    }
}

TEST_F(GridFixture, WheelMovesOneRowPerNotch) {
    Grid.MouseWheel(-WHEEL_DELTA);
    EXPECT_EQ(Grid.Row(), 2);
    Grid.MouseWheel(-3 * WHEEL_DELTA);
    EXPECT_EQ(Grid.Row(), 5);
    Grid.MouseWheel(-60); // half a notch: nothing yet
    EXPECT_EQ(Grid.Row(), 5);
    Grid.MouseWheel(-60);
    EXPECT_EQ(Grid.Row(), 6);
    Grid.Perform(WM_MOUSEWHEEL, MakeWheelWParam(10 * WHEEL_DELTA));
    EXPECT_EQ(Grid.Row(), 1); // stops at the first data row
    EXPECT_EQ(Events.size(), 10u);
}

TEST_F(GridFixture, MouseSelectsDataCellsOnly) {
    Grid.MouseSelectCell(1, 3);
    EXPECT_EQ(Grid.Row(), 3);
    Grid.MouseSelectCell(0, 4); // the number column
    Grid.MouseSelectCell(1, 0); // the header
    EXPECT_EQ(Grid.Row(), 3);
    // A click at a pixel: row 2 lies at y 40..59 (header 0..19).
    Grid.Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(80, 45));
    EXPECT_EQ(Grid.Row(), 2);
    EXPECT_EQ(Events.size(), 2u);
    EXPECT_TRUE(Grid.Focused());
}

TEST_F(GridFixture, TypingEditsTheCellAtOnceAndKeyUpReachesTheGrid) {
    std::vector<std::string> keyUps;
    Grid.OnKeyUp = [&](TObject* sender, Word&, TShiftState) {
        EXPECT_EQ(sender, &Grid);
        keyUps.push_back(Grid.Cells(1, Grid.Row()));
    };
    Grid.SetCells(1, 1, "old");
    Grid.SetFocus();
    Grid.UserChar('a'); // replaces the cell's text
    ASSERT_TRUE(Grid.EditorMode());
    EXPECT_EQ(Grid.Cells(1, 1), "a");
    TInplaceEdit<AnsiString>* editor = Grid.InplaceEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->Focused());
    EXPECT_EQ(editor->BoundsRect(), Grid.CellRect(1, 1));
    editor->UserChar('b');
    EXPECT_EQ(Grid.Cells(1, 1), "ab");
    editor->UserKeyUp('B');
    EXPECT_EQ(keyUps, (std::vector<std::string>{"ab"}));
    // Down goes to the grid: the row changes and the editor closes.
    editor->UserKeyDown(VK_DOWN);
    EXPECT_EQ(Grid.Row(), 2);
    EXPECT_FALSE(Grid.EditorMode());
    EXPECT_FALSE(editor->Visible());
    EXPECT_TRUE(Grid.Focused());
    EXPECT_EQ(Grid.Cells(1, 1), "ab");
    // A key release in the grid itself.
    Grid.UserKeyUp(VK_DOWN);
    EXPECT_EQ(keyUps.size(), 2u);
}

TEST_F(GridFixture, EditorOpensOnF2EnterOrAClickOnTheCurrentCell) {
    Grid.SetCells(1, 1, "abc");
    Grid.UserKeyDown(VK_F2);
    ASSERT_TRUE(Grid.EditorMode());
    EXPECT_EQ(Grid.InplaceEditor()->SelText(), "abc");
    Grid.UserChar(VK_RETURN); // Enter closes it
    EXPECT_FALSE(Grid.EditorMode());
    Grid.UserChar(VK_RETURN); // and opens it again
    EXPECT_TRUE(Grid.EditorMode());
    Grid.InplaceEditor()->UserChar(VK_RETURN);
    EXPECT_FALSE(Grid.EditorMode());
    Grid.MouseSelectCell(1, 1);
    EXPECT_TRUE(Grid.EditorMode());
    Grid.UserChar('\b'); // with the text selected: empties the cell
    EXPECT_EQ(Grid.Cells(1, 1), "");
    // A rewrite of the column under the open editor shows in it, and the
    // next keystroke edits the new text, not the old one.
    Grid.AssignColumn(1, {"h", "new"});
    EXPECT_EQ(Grid.InplaceEditor()->Text(), "new");
    Grid.InplaceEditor()->SetSelStart(3);
    Grid.UserChar('!');
    EXPECT_EQ(Grid.Cells(1, 1), "new!");
    // Without goEditing typing changes nothing.
    TStringGrid plain(nullptr);
    plain.SetCells(1, 1, "x");
    plain.UserChar('y');
    EXPECT_FALSE(plain.EditorMode());
    EXPECT_EQ(plain.Cells(1, 1), "x");
}

TEST(GridColumns, RewriteEmptiesTheColumnAndStoresEmptyTextsAsASpace) {
    TStringGrid g(nullptr);
    g.SetColCount(2);
    g.SetRowCount(6);
    for (Integer r = 0; r < 6; ++r)
        g.SetCells(1, r, "old" + std::to_string(r));
    g.SetCells(0, 3, "3");
    g.AssignColumn(1, {"ASCII-GBK", "", "a", ""});
    EXPECT_EQ(g.GetColumnTexts(1), (std::vector<AnsiString>{"ASCII-GBK", " ", "a", " ", "", ""}));
    EXPECT_EQ(g.Cells(0, 3), "3"); // other columns untouched
    // Texts beyond the last row are dropped.
    g.AssignColumn(1, {"h", "1", "2", "3", "4", "5", "6", "7"});
    EXPECT_EQ(g.GetColumnTexts(1), (std::vector<AnsiString>{"h", "1", "2", "3", "4", "5"}));
}

TEST(GridColumns, OneEntryPerRowWhateverTheCellsHold) {
    TTntStringGrid g(nullptr);
    g.SetColCount(2);
    const std::vector<WideString> cells = {
        u"Unicode", u"a\rb", u"\n", WideString(1, u'\0') + u"x", u"\u2028", u"\u2029\v\f"};
    g.SetRowCount(static_cast<Integer>(cells.size()));
    for (Integer r = 0; r < g.RowCount(); ++r)
        g.SetCells(1, r, cells[static_cast<std::size_t>(r)]);
    std::vector<WideString> texts = g.GetColumnTexts(1);
    EXPECT_EQ(texts, cells);
    g.AssignColumn(1, texts);
    EXPECT_EQ(g.GetColumnTexts(1), cells);
    EXPECT_THROW(g.GetColumnTexts(2), EInvalidGridOperation);
}

TEST(GridLayout, DefaultSizesResetWidthsAndHeights) {
    TStringGrid g(nullptr);
    g.SetColWidths(0, 45);
    EXPECT_EQ(g.ColWidths(0), 45);
    EXPECT_EQ(g.ColWidths(1), 64);
    g.SetDefaultColWidth(50);
    EXPECT_EQ(g.ColWidths(0), 50);
    g.SetRowHeights(2, 40);
    g.SetDefaultRowHeight(20);
    EXPECT_EQ(g.RowHeights(2), 20);
    EXPECT_THROW(g.ColWidths(5), EInvalidGridOperation);
}

} // namespace
