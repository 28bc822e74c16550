// The bulk row operations against the row-by-row ones they stand for: the
// same random table, worked once row by row (AppendRow and the four cells
// per row; DeleteRow per listed row, the highest first, until fewer than
// two rows remain) and once in bulk, must end in the same state, down to
// each grid's current and top row and what GridEvent heard last.

#include "GridPanelFixture.h"

#include "platform/rtl/Classes.h"
#include "support/PanelState.h"
#include "table/CodeUnit.h"

#include <algorithm>
#include <functional>

namespace {

// 0 to 5 bytes: letters, commas, blanks, line ends and NUL, GBK pairs,
// lead bytes without trail, and bytes that are no character.
AnsiString RandomBytes(Rng& R) {
    static const AnsiString Pieces[] = {"a",    "Z",    ",",        " ",        "\r",
                                        "\n",   {'\0'}, "\xB0\xA1", "\xD6\xD0", "\x81",
                                        "\xFF", "\x80", "\x7F",     "\t"};
    AnsiString s;
    const auto n = static_cast<std::size_t>(Pick(R, 0, 5));
    while (s.size() < n)
        s += Pieces[Pick(R, 0, 13)];
    s.resize(n);
    return s;
}

// 0 to 3 UTF-16 units, line separators and halves of surrogate pairs among
// them.
WideString RandomWide(Rng& R) {
    static const char16_t Units[] = {u'a',   u' ',   0x4E2D, 0x3000, 0x2028, 0x000B,
                                     0xD800, 0xDC00, 0x0000, 0x2020, 0xFFFD};
    WideString s;
    for (Integer n = Pick(R, 0, 3); n > 0; --n)
        s += Units[Pick(R, 0, 10)];
    return s;
}

TGridPanel::TRowTexts RandomRow(Rng& R) {
    return {RandomBytes(R), RandomBytes(R), RandomWide(R), RandomWide(R)};
}

class GridPanelBulkTest : public GridPanelTest {
protected:
    // What the last notification saw: sender, current row, both cell codes.
    std::string LastEvent;

    void SetUp() override {
        GridPanelTest::SetUp();
        GridEvent->SetOnEvent([this](TObject* Sender) {
            const auto* c = dynamic_cast<const TComponent*>(Sender);
            const Integer row = Panel->GetCurrentRow();
            LastEvent = "event from " + std::to_string(c ? c->Tag() : -1) + " at " +
                        std::to_string(row) + ": " + UnitsText(Panel->GetCellCode(1, row)) + " / " +
                        UnitsText(Panel->GetCellCode(2, row));
        });
    }

    // A fresh panel of the given height, worked by a random history: a
    // mode, cells in all four grids, selections from either column, mode
    // changes that leave a hidden grid elsewhere, scrolling, an open editor.
    void RandomTable(Rng& R, Integer Rows) {
        NoPause.reset();
        Panel = std::make_unique<TGridPanel>(nullptr);
        NoPause.emplace(Panel.get());
        TGridPanel& p = *Panel;
        p.SetBounds(0, 0, 300, Pick(R, 0, 2) == 0 ? 130 : 420);
        p.SetRowHeight(20);
        NewTable(static_cast<TGridMode>(Pick(R, 0, 3)), Rows, static_cast<Byte>(Pick(R, 0, 3)),
                 static_cast<Byte>(Pick(R, 0, 3)));
        for (Integer r = 1; r <= Rows; ++r)
            if (Rows < 1000 || Pick(R, 0, 9) == 0)
                Put(r, RandomBytes(R), RandomBytes(R), RandomWide(R), RandomWide(R));
        auto anyRow = [&] {
            return Pick(R, 0, 3) == 0 ? Pick(R, std::max(1, Rows - 30), Rows) : Pick(R, 1, Rows);
        };
        // Often the hidden back grid is left far down, where a shrinking
        // table reaches it.
        if (Pick(R, 0, 1) == 0) {
            p.SelectRow(Pick(R, std::max(1, Rows - Rows / 2), Rows));
            p.SetMode(static_cast<TGridMode>((p.GetMode() + Pick(R, 1, 3)) % 4));
        }
        for (Integer step = Pick(R, 1, 8); step > 0; --step) {
            switch (Pick(R, 0, 6)) {
            case 0:
                p.SelectRow(anyRow());
                break;
            case 1: // a click in the shown back grid
                (p.BackAnsi->Visible() ? static_cast<TCustomGrid*>(p.BackAnsi) : p.BackWide)
                    ->SetRow(anyRow());
                break;
            case 2: // the back grid shown so far stays where it was
                p.SelectRow(anyRow());
                p.SetMode(static_cast<TGridMode>(Pick(R, 0, 3)));
                break;
            case 3:
                p.ScrollBar->UserScroll(anyRow());
                break;
            case 4: { // scrolled with Ctrl+arrows: the current row out of view
                TCustomGrid* grids[] = {p.FrontAnsi, p.BackAnsi, p.FrontWide, p.BackWide};
                grids[Pick(R, 0, 3)]->SetTopRow(anyRow());
                break;
            }
            case 5:
                (p.FrontAnsi->Visible() ? static_cast<TCustomGrid*>(p.FrontAnsi) : p.FrontWide)
                    ->SetEditorMode(true);
                break;
            default:
                if (Rows < 1000)
                    p.InsertRow(0);
                break;
            }
        }
        LastEvent.clear();
    }

    // Everything the panel shows or keeps, and what GridEvent heard last.
    std::vector<std::string> State() const {
        std::vector<std::string> out = PanelState(*Panel);
        out.push_back(LastEvent);
        return out;
    }

    // The same random table worked by Slow and by Fast must end alike.
    void ExpectSameEnd(unsigned Seed, Integer Rows, const std::function<void(Rng&)>& Slow,
                       const std::function<void(Rng&)>& Fast) {
        std::vector<std::string> ends[2];
        for (int run = 0; run < 2; ++run) {
            Rng r(Seed);
            RandomTable(r, Rows);
            (run == 0 ? Slow : Fast)(r);
            ends[run] = State();
        }
        EXPECT_TRUE(SameEnd(ends[0], ends[1])) << "seed " << Seed << ", " << Rows << " rows";
    }

    // A random ascending row list: sparse, dense, runs, or every row.
    static std::vector<Integer> RandomRowList(Rng& R, Integer Rows, Integer Most) {
        std::vector<Integer> list;
        const Integer kind = Pick(R, 0, 4);
        if (kind == 0) {
            for (Integer r = 1; r <= Rows; ++r)
                list.push_back(r);
        } else if (kind == 1) { // the end of the table
            for (Integer r = std::max(1, Rows - Pick(R, 1, Most)); r <= Rows; ++r)
                list.push_back(r);
        } else {
            const Integer percent = kind == 2 ? 3 : kind == 3 ? 40 : 90;
            for (Integer r = 1; r <= Rows; ++r)
                if (Pick(R, 0, 99) < percent)
                    list.push_back(r);
        }
        if (static_cast<Integer>(list.size()) > Most) { // keep a random window
            const auto from =
                static_cast<std::size_t>(Pick(R, 0, static_cast<Integer>(list.size()) - Most));
            list = std::vector<Integer>(list.begin() + static_cast<std::ptrdiff_t>(from),
                                        list.begin() + static_cast<std::ptrdiff_t>(from) + Most);
        }
        return list;
    }
};

// The import's algorithm, line by line.
void AppendOneByOne(TGridPanel& P, const std::vector<TGridPanel::TRowTexts>& Rows) {
    for (const auto& t : Rows) {
        P.AppendRow();
        const Integer r = P.GetRowCount();
        P.FrontWide->SetCells(1, r, t.FrontWide);
        P.FrontAnsi->SetCells(1, r, t.FrontAnsi);
        P.BackWide->SetCells(1, r, t.BackWide);
        P.BackAnsi->SetCells(1, r, t.BackAnsi);
    }
}

// The extracts' algorithm, row by row from the highest.
void DeleteOneByOne(TGridPanel& P, const std::vector<Integer>& Rows) {
    for (auto it = Rows.rbegin(); it != Rows.rend(); ++it) {
        P.DeleteRow(*it);
        if (P.GetRowCount() < 2)
            break;
    }
}

std::vector<TGridPanel::TRowTexts> RandomRows(Rng& R, Integer Count) {
    std::vector<TGridPanel::TRowTexts> rows;
    for (Integer i = 0; i < Count; ++i)
        rows.push_back(RandomRow(R));
    return rows;
}

TEST_F(GridPanelBulkTest, AppendRowsEndsAsAppendingRowByRow) {
    struct Case {
        Integer Rows, MostLines, Seeds;
    };
    for (const Case c : {Case{1, 3000, 25}, Case{100, 3000, 25}, Case{22000, 1, 4}, Case{7, 3, 30}})
        for (unsigned seed = 1; seed <= static_cast<unsigned>(c.Seeds); ++seed) {
            auto lines = [&](Rng& r) { return RandomRows(r, Pick(r, 1, c.MostLines)); };
            ExpectSameEnd(
                seed * 7919 + static_cast<unsigned>(c.Rows), c.Rows,
                [&](Rng& r) { AppendOneByOne(*Panel, lines(r)); },
                [&](Rng& r) { Panel->AppendRows(lines(r)); });
        }
}

TEST_F(GridPanelBulkTest, DeleteRowsEndsAsDeletingRowByRow) {
    struct Case {
        Integer Rows, MostListed, Seeds;
    };
    for (const Case c : {Case{2, 2, 10}, Case{3, 3, 20}, Case{100, 100, 60}, Case{1500, 1500, 6},
                         Case{22000, 150, 4}})
        for (unsigned seed = 1; seed <= static_cast<unsigned>(c.Seeds); ++seed) {
            auto list = [&](Rng& r) { return RandomRowList(r, c.Rows, c.MostListed); };
            ExpectSameEnd(
                seed * 104729 + static_cast<unsigned>(c.Rows), c.Rows,
                [&](Rng& r) { DeleteOneByOne(*Panel, list(r)); },
                [&](Rng& r) { Panel->DeleteRows(list(r)); });
        }
}

TEST_F(GridPanelBulkTest, AppendRowsBeyondTheCapacityChangesNothing) {
    Rng r(5);
    RandomTable(r, 21990);
    const auto before = State();
    EXPECT_THROW(Panel->AppendRows(RandomRows(r, 12)), Exception);
    EXPECT_EQ(State(), before);
    Panel->AppendRows(RandomRows(r, 11));
    EXPECT_EQ(Panel->GetRowCount(), MaxCodeCount);
    EXPECT_EQ(Panel->GetCurrentRow(), MaxCodeCount);
}

TEST_F(GridPanelBulkTest, DeleteRowsRefusesABadListBeforeAnything) {
    Rng r(9);
    RandomTable(r, 10);
    const auto before = State();
    for (const std::vector<Integer>& bad :
         {std::vector<Integer>{0, 3}, {3, 11}, {4, 4}, {5, 2}, {-1}}) {
        EXPECT_THROW(Panel->DeleteRows(bad), EListError);
        EXPECT_EQ(State(), before);
    }
    Panel->DeleteRows({});
    EXPECT_EQ(State(), before);
}

} // namespace
