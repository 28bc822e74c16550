// The grid panel's bulk row operations: appending the rows of an imported
// file and deleting the rows of an extract, in one go, to the state that
// the row-by-row operations leave.
//
// Appending row after row moves the selection down one row at a time: each
// append's passes cut the row appended before, and every grid that follows
// the selection ends on the new last row. Its view ends where one move to
// that row puts it, since a run of moves in one direction scrolls as its
// last move alone would after the first. So the rows but the last are
// written at once, cut where the passes would cut them, the grids move once,
// and the last row is appended as usual, with its passes and notifications.
//
// Deleting row after row, the highest first, moves the selection up and
// down (a grid standing on a row that goes follows the table's end), cuts
// the rows that the passes leave, and rewrites every column each time.
// TDeletionTrace works out the selection on numbers alone: the panel's
// passes, the grids' moves and views, the scroll bar, and which rows the
// passes cut, by their place in the table before the first deletion. The
// columns are then written once, the grids and the scroll bar moved once,
// and the last two deletions run as usual, with their passes and
// notifications.

#include "platform/rtl/Classes.h"
#include "table/CodeUnit.h"
#include "table/GridPanel.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace {

// The four grids in the order in which SetRowCount resizes them.
enum TGridIndex { giFrontAnsi, giBackAnsi, giFrontWide, giBackWide };

bool IsFront(int Grid) {
    return Grid == giFrontAnsi || Grid == giFrontWide;
}

} // namespace

class TGridPanel::TDeletionTrace {
public:
    struct TGridState {
        Integer Row;
        Integer Top;
        bool Moved = false; // the grid's in-place editor closes with any move
    };

    TDeletionTrace(const TGridPanel& Panel, const std::vector<Integer>& Rows)
        : FPanel(Panel),
          FRows(Rows), FGrids{Panel.FrontAnsi, Panel.BackAnsi, Panel.FrontWide, Panel.BackWide} {
        for (int g = 0; g < 4; ++g)
            Grids[static_cast<std::size_t>(g)] = {FGrids[g]->Row(), FGrids[g]->TopRow()};
        Count = Panel.FRowCount;
        Current = Panel.FCurrentRow;
        Last = Panel.FLastRow;
        Position = Panel.ScrollBar->Position();
        Max = Panel.ScrollBar->Max();
        Cut.assign(static_cast<std::size_t>(Count) + 1, false);
        Gone.assign(static_cast<std::size_t>(Count) + 1, false);
        FGoneFrom = Rows.size();
        // Rows[i] - i does not fall: the place of every gone row among the
        // rows that are left is found by bisection.
        FOffsets.reserve(Rows.size());
        for (std::size_t i = 0; i < Rows.size(); ++i)
            FOffsets.push_back(Rows[i] - static_cast<Integer>(i));
    }

    // DeleteRow(Rows[Index]), Rows[Index + 1] onwards being gone already.
    void DeleteRow(std::size_t Index) {
        const Integer r = FRows[Index];
        // The columns lose the row first; the passes below see the rest.
        FGoneFrom = Index;
        Gone[static_cast<std::size_t>(r)] = true;
        const Integer n = Count;
        Shrink(n - 1);
        const Integer m = Count;
        SelectRow(std::max(r <= m - 1 ? r : r - 1, 1));
    }

    std::array<TGridState, 4> Grids;
    Integer Count;
    Integer Current;
    Integer Last;
    Integer Position;
    Integer Max;
    // By row of the table before the first deletion.
    std::vector<bool> Cut;
    std::vector<bool> Gone;

private:
    int ShownFront() const { return FPanel.FrontShowsAnsi() ? giFrontAnsi : giFrontWide; }
    int ShownBack() const { return FPanel.BackShowsAnsi() ? giBackAnsi : giBackWide; }

    // The row of the table before the first deletion that stands at Row now.
    Integer Original(Integer Row) const {
        const auto from = FOffsets.begin() + static_cast<std::ptrdiff_t>(FGoneFrom);
        const auto upTo =
            std::upper_bound(from, FOffsets.end(), Row - static_cast<Integer>(FGoneFrom));
        return Row + static_cast<Integer>(upTo - from);
    }

    // The selection pass (GridSelectCell) without its pause and notification.
    void Pass(int Grid, Integer Row) {
        if (FBusy)
            return;
        FBusy = true;
        Current = Row;
        if (Last != Row) {
            if (Last >= 1 && Last <= Count)
                Cut[static_cast<std::size_t>(Original(Last))] = true;
            Last = Row;
        }
        SetRow(IsFront(Grid) ? ShownBack() : ShownFront(), Row);
        SetPosition(Row);
        FBusy = false;
    }

    // A grid's Row := Row: its cell-selection event first, then the move.
    void SetRow(int Grid, Integer Row) {
        TGridState& s = Grids[static_cast<std::size_t>(Grid)];
        if (s.Row == Row)
            return;
        Pass(Grid, Row);
        Moved(Grid, Row);
    }

    void Moved(int Grid, Integer Row) {
        TGridState& s = Grids[static_cast<std::size_t>(Grid)];
        s.Row = Row;
        s.Top = FGrids[Grid]->TopRowShowing(Row, s.Top);
        s.Moved = true;
    }

    // The scroll bar's position, clamped; a move runs ScrollBarChange.
    void SetPosition(Integer Value) {
        Value = std::clamp(Value, 1, Max);
        if (Value == Position)
            return;
        Position = Value;
        SetRow(ShownFront(), Position);
    }

    // SetRowCount to fewer rows.
    void Shrink(Integer NewCount) {
        Count = NewCount;
        for (int g = 0; g < 4; ++g) {
            // The grid keeps its top row among its rows and its current row
            // in view; a current row that goes moves to the new last row
            // through the cell-selection event.
            TGridState& s = Grids[static_cast<std::size_t>(g)];
            const Integer gridRows = NewCount + 1;
            if (s.Top >= gridRows)
                s.Top = gridRows - 1;
            if (s.Row < gridRows) {
                s.Top = FGrids[g]->TopRowShowing(s.Row, s.Top);
            } else {
                Pass(g, gridRows - 1);
                Moved(g, gridRows - 1);
            }
        }
        if (Position > NewCount)
            SetPosition(NewCount);
        Max = NewCount;
    }

    void SelectRow(Integer Row) {
        SetRow(giFrontAnsi, Row);
        SetRow(giFrontWide, Row);
        Current = Row;
    }

    const TGridPanel& FPanel;
    const std::vector<Integer>& FRows;
    const TCustomGrid* FGrids[4];
    std::vector<Integer> FOffsets;
    std::size_t FGoneFrom; // Rows[FGoneFrom] onwards are gone
    bool FBusy = false;
};

// --- appending ---

void TGridPanel::WriteRowTexts(Integer Row, const TRowTexts& Texts, bool Cut) {
    // In the import's order; a cut row keeps in each shown grid what
    // TrimRow leaves of it.
    const bool frontAnsi = FrontShowsAnsi();
    const bool backAnsi = BackShowsAnsi();
    FrontWide->SetCells(DataCol, Row,
                        Cut && !frontAnsi ? CutCell(Texts.FrontWide) : Texts.FrontWide);
    FrontAnsi->SetCells(DataCol, Row,
                        Cut && frontAnsi ? CutCell(Texts.FrontAnsi) : Texts.FrontAnsi);
    BackWide->SetCells(DataCol, Row, Cut && !backAnsi ? CutCell(Texts.BackWide) : Texts.BackWide);
    BackAnsi->SetCells(DataCol, Row, Cut && backAnsi ? CutCell(Texts.BackAnsi) : Texts.BackAnsi);
}

void TGridPanel::AppendRows(const std::vector<TRowTexts>& Rows) {
    if (Rows.empty())
        return;
    const auto k = static_cast<Integer>(std::min<std::size_t>(Rows.size(), MaxCodeCount + 1));
    CheckCapacity(k);
    TNoPauseScope noPause(this);
    if (k > 1) {
        const Integer n = FRowCount;
        const Integer last = n + k - 1; // current once all rows but the last are in
        SetRowCount(last);
        // The first append's pass cuts the row that was left before.
        if (FLastRow >= 1 && FLastRow <= n)
            TrimRow(FLastRow);
        for (Integer i = 0; i < k - 1; ++i)
            WriteRowTexts(n + 1 + i, Rows[static_cast<std::size_t>(i)], n + 1 + i < last);
        // Where the passes leave the selection: both front grids, the shown
        // back grid and the scroll bar on the row; the hidden back grid
        // stays.
        FBusy = true;
        try {
            FrontAnsi->SetRow(last);
            FrontWide->SetRow(last);
            ShownBack()->SetRow(last);
            ScrollBar->SetPosition(last);
        } catch (...) {
            FBusy = false;
            throw;
        }
        FBusy = false;
        FCurrentRow = last;
        FLastRow = last;
        UpdateHint();
    }
    AppendRow();
    WriteRowTexts(FRowCount, Rows.back(), false);
}

// --- deleting ---

void TGridPanel::ApplyDeletions(const TDeletionTrace& Trace) {
    const Integer n = FRowCount;
    // The column rewrite of the rows that stay: a cell cut by a pass keeps
    // what the cut left, an empty cell becomes " " (AssignColumn).
    auto kept = [&](const auto* Grid, bool Shown) {
        auto texts = Grid->GetColumnTexts(DataCol);
        std::decay_t<decltype(texts)> out;
        out.reserve(static_cast<std::size_t>(Trace.Count) + 1);
        out.push_back(std::move(texts[0]));
        for (Integer r = 1; r <= n; ++r) {
            const auto i = static_cast<std::size_t>(r);
            if (Trace.Gone[i])
                continue;
            out.push_back(Shown && Trace.Cut[i] ? CutCell(texts[i]) : std::move(texts[i]));
        }
        return out;
    };
    const auto frontAnsi = kept(FrontAnsi, FrontShowsAnsi());
    const auto backAnsi = kept(BackAnsi, BackShowsAnsi());
    const auto frontWide = kept(FrontWide, !FrontShowsAnsi());
    const auto backWide = kept(BackWide, !BackShowsAnsi());

    TCustomGrid* grids[4] = {FrontAnsi, BackAnsi, FrontWide, BackWide};
    const int shownFront = FrontShowsAnsi() ? giFrontAnsi : giFrontWide;
    FBusy = true;
    try {
        for (int g = 0; g < 4; ++g)
            grids[g]->SetRow(Trace.Grids[static_cast<std::size_t>(g)].Row);
        // The bar's move takes the shown front grid along; it goes back to
        // its row, and every row is inside the smaller table then.
        ScrollBar->SetPosition(Trace.Position);
        grids[shownFront]->SetRow(Trace.Grids[static_cast<std::size_t>(shownFront)].Row);
        SetRowCount(Trace.Count);
        FrontAnsi->AssignColumn(DataCol, frontAnsi);
        BackAnsi->AssignColumn(DataCol, backAnsi);
        FrontWide->AssignColumn(DataCol, frontWide);
        BackWide->AssignColumn(DataCol, backWide);
        for (int g = 0; g < 4; ++g) {
            const TDeletionTrace::TGridState& s = Trace.Grids[static_cast<std::size_t>(g)];
            if (s.Moved)
                grids[g]->SetEditorMode(false);
            grids[g]->SetTopRow(s.Top);
        }
    } catch (...) {
        FBusy = false;
        throw;
    }
    FBusy = false;
    FCurrentRow = Trace.Current;
    FLastRow = Trace.Last;
    UpdateHint();
}

void TGridPanel::DeleteRows(const std::vector<Integer>& Rows) {
    for (std::size_t i = 0; i < Rows.size(); ++i)
        if (Rows[i] < 1 || Rows[i] > FRowCount || (i > 0 && Rows[i] <= Rows[i - 1]))
            throw EListError(Rows[i]);
    if (Rows.empty())
        return;
    const auto m = Rows.size();
    // The deletions stop once fewer than two rows are left; the first one
    // always happens.
    const auto q =
        std::max<std::size_t>(1, std::min<std::size_t>(m, static_cast<std::size_t>(FRowCount) - 1));
    // The last two deletions run as usual: the second to last always runs a
    // pass, while the last one may run none (row 1 of two rows, with row 1
    // current), so that what GridEvent hears last happens in one of them.
    const std::size_t usual = std::min<std::size_t>(q, 2);
    TNoPauseScope noPause(this);
    if (q > usual) {
        TDeletionTrace trace(*this, Rows);
        for (std::size_t j = m - 1; j > m - q + usual - 1; --j)
            trace.DeleteRow(j);
        ApplyDeletions(trace);
    }
    for (std::size_t j = m - q + usual; j-- > m - q;)
        DeleteRow(Rows[j]);
}
