#include "GridPanelFixture.h"

#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"
#include "table/CodeUnit.h"

#include <functional>

namespace {

using namespace std::string_literals;
using Ansis = std::vector<AnsiString>;
using Wides = std::vector<WideString>;

// Row r of the marked table: every grid holds its own mark for r, except
// that each grid has an empty cell in every third row (FrontAnsi and
// BackWide in rows 3, 6, ...; BackAnsi and FrontWide in rows 1, 4, ...).
AnsiString FrontAnsiMark(Integer r) {
    return r % 3 == 0 ? "" : IntToStr(r % 100);
}
AnsiString BackAnsiMark(Integer r) {
    return r % 3 == 1 ? "" : "b" + IntToStr(r % 10);
}
WideString FrontWideMark(Integer r) {
    return r % 3 == 1 ? u"" : WideString(1, static_cast<char16_t>(0x4E00 + r));
}
WideString BackWideMark(Integer r) {
    return r % 3 == 0 ? u"" : WideString(1, static_cast<char16_t>(0x5000 + r));
}

class GridPanelRowsTest : public GridPanelTest {
protected:
    void Marked(Integer Rows, Integer Current, TGridMode Mode = gmAnsi) {
        NewTable(Mode, Rows);
        for (Integer r = 1; r <= Rows; ++r)
            Put(r, FrontAnsiMark(r), BackAnsiMark(r), FrontWideMark(r), BackWideMark(r));
        Panel->SelectRow(Current);
        Senders.clear();
    }

    // The rows expected, by their former numbers (0: a new row). A cell
    // that is empty holds " " when the operation rewrote the grids.
    void ExpectRows(const std::vector<Integer>& Ids, bool Rewritten, const std::string& Name) {
        SCOPED_TRACE(Name);
        auto text = [&](auto mark, Integer id) {
            auto t = id == 0 ? decltype(mark(1))() : mark(id);
            if (t.empty() && Rewritten)
                t.push_back(' ');
            return t;
        };
        Ansis fa, ba;
        Wides fw, bw;
        for (Integer id : Ids) {
            fa.push_back(text(FrontAnsiMark, id));
            ba.push_back(text(BackAnsiMark, id));
            fw.push_back(text(FrontWideMark, id));
            bw.push_back(text(BackWideMark, id));
        }
        const auto n = static_cast<Integer>(Ids.size());
        EXPECT_EQ(Panel->GetRowCount(), n);
        EXPECT_EQ(Data(Panel->FrontAnsi), fa);
        EXPECT_EQ(Data(Panel->BackAnsi), ba);
        EXPECT_EQ(Data(Panel->FrontWide), fw);
        EXPECT_EQ(Data(Panel->BackWide), bw);
        // Headers and row numbers stay.
        EXPECT_EQ(Panel->FrontAnsi->Cells(1, 0), "ASCII-GBK");
        EXPECT_EQ(Panel->BackAnsi->Cells(1, 0), "ASCII-GBK");
        EXPECT_EQ(Panel->FrontWide->Cells(1, 0), u"Unicode");
        EXPECT_EQ(Panel->BackWide->Cells(1, 0), u"Unicode");
        EXPECT_EQ(Panel->FrontAnsi->Cells(0, n), IntToStr(n));
        EXPECT_EQ(Panel->ScrollBar->Max(), n);
    }
};

std::vector<Integer> Range(Integer From, Integer To) {
    std::vector<Integer> v;
    for (Integer i = From; i <= To; ++i)
        v.push_back(i);
    return v;
}

std::vector<Integer> Concat(std::vector<Integer> a, const std::vector<Integer>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct RowCase {
    const char* Name;
    Integer Rows;
    Integer Current;
    std::function<void(TGridPanel&)> Op;
    std::vector<Integer> Result;
    bool Rewritten;
    Integer Selected;
};

TEST_F(GridPanelRowsTest, EachRowOperationKeepsTheFourGridsInOneOrder) {
    const RowCase cases[] = {
        {"insert at row 3",
         5,
         3,
         [](TGridPanel& p) { p.InsertRow(0); },
         {1, 2, 0, 3, 4, 5},
         true,
         3},
        {"insert at row 1", 3, 1, [](TGridPanel& p) { p.InsertRow(0); }, {0, 1, 2, 3}, true, 1},
        {"append", 100, 100, [](TGridPanel& p) { p.AppendRow(); }, Concat(Range(1, 100), {0}),
         false, 101},
        {"delete 3 of 5", 5, 3, [](TGridPanel& p) { p.DeleteRow(0); }, {1, 2, 4, 5}, true, 3},
        {"delete 4 of 5", 5, 4, [](TGridPanel& p) { p.DeleteRow(0); }, {1, 2, 3, 5}, true, 3},
        {"delete 5 of 5", 5, 5, [](TGridPanel& p) { p.DeleteRow(0); }, {1, 2, 3, 4}, true, 4},
        {"delete row 3, row 1 current",
         5,
         1,
         [](TGridPanel& p) { p.DeleteRow(3); },
         {1, 2, 4, 5},
         true,
         3},
        {"delete 2 of 2", 2, 2, [](TGridPanel& p) { p.DeleteRow(0); }, {1}, true, 1},
        {"delete 1 of 2", 2, 1, [](TGridPanel& p) { p.DeleteRow(0); }, {2}, true, 1},
        {"delete the only row", 1, 1, [](TGridPanel& p) { p.DeleteRow(0); }, {0}, true, 1},
        {"move 4 up", 5, 4, [](TGridPanel& p) { p.MoveRow(true, 0); }, {1, 2, 4, 3, 5}, true, 3},
        {"move 4 down", 10, 4, [](TGridPanel& p) { p.MoveRow(false, 0); },
         Concat({1, 2, 3, 5, 4}, Range(6, 10)), true, 5},
        {"move 1 up", 5, 1, [](TGridPanel& p) { p.MoveRow(true, 0); }, Range(1, 5), false, 1},
    };
    for (const RowCase& c : cases) {
        Marked(c.Rows, c.Current);
        c.Op(*Panel);
        ExpectRows(c.Result, c.Rewritten, c.Name);
        EXPECT_EQ(Panel->GetCurrentRow(), c.Selected) << c.Name;
        EXPECT_EQ(Panel->FrontAnsi->Row(), c.Selected) << c.Name;
        EXPECT_EQ(Panel->BackAnsi->Row(), c.Selected) << c.Name;
        EXPECT_EQ(Panel->ScrollBar->Position(), c.Selected) << c.Name;
    }
}

TEST_F(GridPanelRowsTest, MovingTheLastRowDownFailsAndChangesNothing) {
    Marked(100, 100);
    try {
        Panel->MoveRow(false, 0);
        ADD_FAILURE() << "no error";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message, "List index out of bounds (101)");
    }
    ExpectRows(Range(1, 100), false, "after the failed move");
    EXPECT_EQ(Panel->GetCurrentRow(), 100);
    EXPECT_TRUE(Senders.empty());
}

TEST_F(GridPanelRowsTest, RowsOutsideTheTableAreRefusedBeforeAnythingChanges) {
    Marked(5, 2);
    for (Integer row : {6, -1}) {
        EXPECT_THROW(Panel->InsertRow(row), EListError);
        EXPECT_THROW(Panel->DeleteRow(row), EListError);
        EXPECT_THROW(Panel->MoveRow(true, row), EListError);
    }
    ExpectRows(Range(1, 5), false, "after the refused rows");
}

TEST_F(GridPanelRowsTest, AFullTableTakesNoFurtherRow) {
    NewTable(gmAnsi, MaxCodeCount);
    Panel->SelectRow(5);
    Panel->FrontAnsi->SetCells(1, 5, "x");
    for (auto op :
         {+[](TGridPanel& p) { p.InsertRow(0); }, +[](TGridPanel& p) { p.AppendRow(); }}) {
        try {
            op(*Panel);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, Ansi("一个方案最多只能有22001行"));
        }
        EXPECT_EQ(Panel->GetRowCount(), MaxCodeCount);
        EXPECT_EQ(Panel->GetCurrentRow(), 5);
        EXPECT_EQ(Panel->FrontAnsi->Cells(1, 5), "x");
        EXPECT_EQ(Panel->FrontAnsi->Cells(1, 6), ""); // nothing rewritten
    }
    Panel->DeleteRow(1);
    Panel->AppendRow();
    EXPECT_EQ(Panel->GetRowCount(), MaxCodeCount);
}

struct EmptyCase {
    const char* Name;
    TGridMode Mode;
    AnsiString FrontAnsi, BackAnsi;
    WideString FrontWide, BackWide;
    bool Empty;
};

// Row 2 of three holds the case; rows 1 and 3 are not empty.
TEST_F(GridPanelRowsTest, ARowIsEmptyByTheCodesOfItsShownCells) {
    const EmptyCase cases[] = {
        {"blank front, empty back", gmAnsi, " ", "", u"x", u"x", true},
        {"control bytes", gmAnsi, "\t\x01", "\r\n", u"", u"", true},
        {"empty front, a back", gmAnsi, "", "a", u"", u"", false},
        {"hidden wide cells do not count", gmAnsi, "", "", u"\u4E2D", u"A", true},
        {"U+2020 and U+2018", gmUnicode, "x", "x", u"\u2020", u"\u2018", true},
        {"U+3000 is no blank", gmUnicode, "", "", u"\u3000", u"", false},
        {"a space and nothing", gmUnicodeAnsi, "x", "", u" ", u"x", true},
        {"NUL in a wide cell", gmAnsiUnicode, "", "", u"x", WideString(1, u'\0'), true},
        {"a letter after a blank", gmAnsi, " A", "", u"", u"", false},
    };
    for (const EmptyCase& c : cases) {
        NewTable(c.Mode, 3);
        Put(1, "1", "1", u"1", u"1");
        Put(2, c.FrontAnsi, c.BackAnsi, c.FrontWide, c.BackWide);
        Put(3, "3", "3", u"3", u"3");
        EXPECT_EQ(Panel->DeleteEmptyRows(), c.Empty ? 1 : 0) << c.Name;
        EXPECT_EQ(Panel->GetRowCount(), c.Empty ? 2 : 3) << c.Name;
        EXPECT_EQ(Panel->FrontAnsi->Cells(1, 2), c.Empty ? "3" : c.FrontAnsi) << c.Name;
    }
}

TEST_F(GridPanelRowsTest, DeleteEmptyRowsRemovesThemAllAtOnce) {
    Marked(5, 4);
    for (Integer r : {2, 4})
        Put(r, "", "\x20", u"\x20", u"");
    Panel->SetMode(gmUnicode); // only the wide grids decide now
    Panel->SelectRow(4);
    EXPECT_EQ(Panel->DeleteEmptyRows(), 2);
    ExpectRows({1, 3, 5}, true, "rows 2 and 4 deleted");
    EXPECT_EQ(Panel->GetCurrentRow(), 1);
    EXPECT_EQ(Panel->BackWide->Row(), 1);
    EXPECT_EQ(Panel->FrontAnsi->Cells(0, 3), "3");

    // Nothing empty: nothing written, the selection stays.
    Marked(5, 4);
    EXPECT_EQ(Panel->DeleteEmptyRows(), 0);
    ExpectRows(Range(1, 5), false, "nothing empty");
    EXPECT_EQ(Panel->GetCurrentRow(), 4);
    EXPECT_TRUE(Senders.empty());
}

TEST_F(GridPanelRowsTest, ATableOfEmptyRowsKeepsOneRowOfSpaces) {
    for (Integer rows : {1, 7}) {
        NewTable(gmUnicode, rows);
        Panel->SelectRow(rows);
        Panel->FrontAnsi->SetCells(1, 1, "hidden");
        EXPECT_EQ(Panel->DeleteEmptyRows(), rows);
        EXPECT_EQ(Panel->GetRowCount(), 1);
        EXPECT_EQ(Panel->GetCurrentRow(), 1);
        EXPECT_EQ(Data(Panel->FrontAnsi), Ansis{" "});
        EXPECT_EQ(Data(Panel->BackAnsi), Ansis{" "});
        EXPECT_EQ(Data(Panel->FrontWide), Wides{u" "});
        EXPECT_EQ(Data(Panel->BackWide), Wides{u" "});
        EXPECT_EQ(Panel->GetCellCode(1, 1), "\x00\x20"s);
        EXPECT_EQ(Panel->FrontWide->Cells(1, 0), u"Unicode");
    }
}

// Line breaks, form feeds and NUL are cell text like any other: each cell
// stays in its own row.
TEST_F(GridPanelRowsTest, CellsWithLineBreaksKeepTheirRows) {
    const Ansis ansi = {"\r\n", "\n", "\r", "\0"s, "a", ""};
    const Wides wide = {u"\u2028", u"\u2029", u"\v", u"\f", u"\r", WideString(1, u'\0')};
    NewTable(gmAnsi, 6);
    for (Integer r = 1; r <= 6; ++r)
        Put(r, ansi[r - 1], IntToStr(r), wide[r - 1],
            WideString(1, static_cast<char16_t>('0' + r)));
    Panel->SetCellCode(2, 6, ""); // row 6 is empty in the shown grids

    Panel->SelectRow(2);
    Panel->InsertRow(0);      // new row 2
    Panel->MoveRow(false, 3); // former row 2 down
    Panel->DeleteRow(1);
    Panel->SwapColumns();
    Panel->SwapColumns();
    EXPECT_EQ(Panel->DeleteEmptyRows(), 2); // the new row and former row 6

    // Former rows 3, 2, 4, 5 in this order.
    EXPECT_EQ(Data(Panel->FrontAnsi), (Ansis{"\r", "\n", "\0"s, "a"}));
    EXPECT_EQ(Data(Panel->BackAnsi), (Ansis{"3", "2", "4", "5"}));
    EXPECT_EQ(Data(Panel->FrontWide), (Wides{u"\v", u"\u2029", u"\f", u"\r"}));
    EXPECT_EQ(Data(Panel->BackWide), (Wides{u"3", u"2", u"4", u"5"}));
}

} // namespace
