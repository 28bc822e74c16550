#pragma once
// TCustomGrid: the platform grid's geometry, current cell, scrolling,
// keyboard and mouse handling and in-place editing, without the cell
// storage (TCustomStringGrid<S> in StringGrid.h adds that).
//
// Rows and columns are numbered from 0; the first FixedRows rows and
// FixedCols columns are fixed (headers). Defaults: 5 x 5 cells, one fixed row
// and column, cells 64 x 24, grid lines 1 pixel, options goFixedVertLine,
// goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, scroll bars
// ssBoth, a single border, current cell (1, 1), 320 x 120 pixels.
//
// The current cell (Row, Col) follows the platform's rules:
//   - setting Row or Col to its present value does nothing;
//   - setting it to another cell first raises OnSelectCell with the new cell
//     (Row and Col still hold the old one) and moves only if the handler
//     leaves CanSelect true; the handler may itself move the grid (the move
//     is then done once more with the same cell);
//   - a row outside FixedRows..RowCount-1 (a column outside
//     FixedCols..ColCount-1) raises EInvalidGridOperation
//     "Grid index out of range" before anything happens;
//   - when RowCount (ColCount) drops below the current cell, the grid moves
//     the current cell to its new last row (column) through the same
//     OnSelectCell event, and moves there even if the handler refuses, since
//     the old cell is gone;
//   - RowCount is kept at least FixedRows + 1 and ColCount at least
//     FixedCols + 1: smaller values are raised to that, so that one
//     selectable cell always exists;
//   - after every move the grid scrolls so that the current cell is fully in
//     view: TopRow (the first non-fixed row shown) becomes the row when it
//     lies above, or the smallest top row that shows it whole when it lies
//     below the last fully visible row. It does the same when its own size
//     or its row heights change.
// Setting DefaultColWidth (DefaultRowHeight) resets every column width (row
// height) to it, as on the platform.
//
// Input methods (peers and tests): MouseSelectCell, MouseWheel, and the
// keyboard through UserKeyDown / UserKeyUp / UserChar (TWinControl):
//   VK_UP/VK_DOWN one row; VK_PRIOR/VK_NEXT a page (the rows fully in view)
//   moving TopRow along; VK_HOME/VK_END the first/last column (the first/
//   last row with goRowSelect); with Ctrl: VK_HOME/VK_END the first/last
//   cell, VK_PRIOR/VK_NEXT the top/bottom row in view, VK_UP/VK_DOWN scroll
//   TopRow without moving; VK_LEFT/VK_RIGHT a column. Every move is clamped
//   to the grid and goes through OnSelectCell.
//   With goEditing: VK_F2, Enter or a click on the current cell opens the
//   in-place editor; a typed character (or backspace) opens it with that
//   character replacing the cell's text; Enter closes it; moving the current
//   cell closes it (unless goAlwaysShowEditor). The editor is a child edit
//   box of the grid (InplaceEditor in StringGrid.h) placed on the cell:
//   every change of its text is written into the cell at once, and a key
//   release in it raises the grid's OnKeyUp (and a key press its OnKeyDown).
// Peer notifications: chCells, chCurrent (Row, Col, TopRow, LeftCol,
// EditorMode), chGridLayout (counts, fixed counts, widths, heights, options,
// line width, scroll bars), chStyle (BorderStyle).

#include "platform/vcl/WinControl.h"

#include <functional>
#include <vector>

enum TGridOption {
    goFixedVertLine,
    goFixedHorzLine,
    goVertLine,
    goHorzLine,
    goRangeSelect,
    goDrawFocusSelected,
    goRowSizing,
    goColSizing,
    goRowMoving,
    goColMoving,
    goEditing,
    goTabs,
    goRowSelect,
    goAlwaysShowEditor,
    goThumbTracking
};
using TGridOptions = Set<TGridOption>;

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

struct TGridCoord {
    Integer X = 0;
    Integer Y = 0;
    constexpr bool operator==(const TGridCoord&) const = default;
};

using TSelectCellEvent =
    std::function<void(TObject* Sender, Integer ACol, Integer ARow, bool& CanSelect)>;

class EInvalidGridOperation : public Exception {
public:
    using Exception::Exception;
};

class TCustomGrid : public TWinControl {
public:
    explicit TCustomGrid(TComponent* AOwner);

    Integer ColCount() const { return FColCount; }
    void SetColCount(Integer Value);
    Integer RowCount() const { return FRowCount; }
    void SetRowCount(Integer Value);
    // Must stay below the count: a larger value raises EInvalidGridOperation.
    // Setting it makes the first non-fixed cell current without an event.
    Integer FixedCols() const { return FFixedCols; }
    void SetFixedCols(Integer Value);
    Integer FixedRows() const { return FFixedRows; }
    void SetFixedRows(Integer Value);

    Integer DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(Integer Value);
    Integer DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(Integer Value);
    // Widths and heights in pixels; an index outside the grid raises
    // EInvalidGridOperation.
    Integer ColWidths(Integer Index) const;
    void SetColWidths(Integer Index, Integer Value);
    Integer RowHeights(Integer Index) const;
    void SetRowHeights(Integer Index, Integer Value);

    TGridOptions Options() const { return FOptions; }
    void SetOptions(TGridOptions Value);
    Integer GridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(Integer Value);
    // Kept for the peer; the model leaves no room for the grid's own scroll
    // bars (the program's grids have none).
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);

    // --- current cell and scrolling ---
    Integer Col() const { return FCol; }
    void SetCol(Integer Value);
    Integer Row() const { return FRow; }
    void SetRow(Integer Value);
    // The first non-fixed row (column) in view; kept in FixedRows..RowCount-1.
    Integer TopRow() const { return FTopRow; }
    void SetTopRow(Integer Value);
    // The top row the grid scrolls to when ARow becomes current while ATop
    // is the top row: ATop when ARow is fully in view from it, ARow when it
    // lies above, the smallest top row that shows it whole when it lies
    // below. It moves nothing, so that a bulk operation can work out where
    // a run of moves leaves the grid's view and then move it once.
    Integer TopRowShowing(Integer ARow, Integer ATop) const;
    Integer LeftCol() const { return FLeftCol; }
    void SetLeftCol(Integer Value);
    // Non-fixed rows (columns) fully in view from TopRow (LeftCol); at least 1.
    Integer VisibleRowCount() const;
    Integer VisibleColCount() const;

    // The cell's rectangle in client pixels, or an empty rectangle when the
    // cell is scrolled out of view.
    TRect CellRect(Integer ACol, Integer ARow) const;
    // The cell under a client pixel, (-1, -1) outside every cell.
    TGridCoord MouseCoord(Integer X, Integer Y) const;

    // The in-place editor is open (only with goEditing).
    bool EditorMode() const { return FEditorMode; }
    void SetEditorMode(bool Value);

    TSelectCellEvent OnSelectCell;

    // --- input ---
    // A click on a cell: takes the focus, then makes the cell current
    // through OnSelectCell; a click on the current cell opens the editor
    // (goEditing); a click on a fixed cell or outside does nothing else.
    void MouseSelectCell(Integer ACol, Integer ARow);
    // The wheel turned by WheelDelta (WHEEL_DELTA a notch, positive away
    // from the user): one row up or down per whole notch, kept inside the
    // grid, through OnSelectCell.
    void MouseWheel(Integer WheelDelta);

protected:
    // Raises OnSelectCell; returns CanSelect.
    virtual bool SelectCell(Integer ACol, Integer ARow);
    // The counts have changed (the cell storage follows here).
    virtual void SizeChanged(Integer OldColCount, Integer OldRowCount);

    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyPress(WPARAM& Key) override;
    void DefaultHandler(TMessage& Message) override;
    Integer FrameWidth() const override { return FrameWidthOf(FBorderStyle); }
    void ClientSizeChanged() override;

    // The editor, implemented by the string grid: open it on the current
    // cell with its text all selected, close it, pass it a typed character,
    // and place it on the current cell again.
    virtual void ShowEdit() {}
    virtual void HideEdit() {}
    virtual void EditChar(WPARAM) {}
    virtual void PlaceEdit() {}
    void ShowEditor();
    void HideEditor();
    void ShowEditorChar(WPARAM Char);

private:
    template <class S> friend class TInplaceEdit;

    struct TAxis {
        const std::vector<Integer>* Extents;
        Integer Count;
        Integer Fixed;
        Integer First;  // TopRow or LeftCol
        Integer Line;   // effective grid line width
        Integer Extent; // client width or height
    };
    TAxis RowAxis() const;
    TAxis ColAxis() const;
    static Integer FixedBoundary(const TAxis& a);
    static Integer LastFullVisible(const TAxis& a);
    static Integer MaxFirstFor(const TAxis& a, Integer Cell);
    static Integer MaxFirst(const TAxis& a) { return MaxFirstFor(a, a.Count - 1); }
    static bool CellSpan(const TAxis& a, Integer Cell, Integer& Start, Integer& End);

    void CheckRow(Integer ARow) const;
    void CheckCol(Integer ACol) const;
    // Raises OnSelectCell and moves when accepted (or when Force).
    bool MoveCurrent(Integer ACol, Integer ARow, bool Force = false);
    void ClampInView();
    void MoveTopLeft(Integer ALeft, Integer ATop);
    void LayoutChanged();
    void Initialize();

    Integer FColCount = 5;
    Integer FRowCount = 5;
    Integer FFixedCols = 1;
    Integer FFixedRows = 1;
    Integer FDefaultColWidth = 64;
    Integer FDefaultRowHeight = 24;
    std::vector<Integer> FColWidths;
    std::vector<Integer> FRowHeights;
    TGridOptions FOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    Integer FGridLineWidth = 1;
    TScrollStyle FScrollBars = ssBoth;
    TBorderStyle FBorderStyle = bsSingle;
    Integer FCol = 1;
    Integer FRow = 1;
    Integer FTopRow = 1;
    Integer FLeftCol = 1;
    bool FEditorMode = false;
    Integer FWheelAccumulator = 0;
};
