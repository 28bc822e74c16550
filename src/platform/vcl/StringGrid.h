#pragma once
// String grids: TStringGrid (8-bit cells, AnsiString, never converted: the
// peer draws the bytes in the code page of the font's character set) and
// TTntStringGrid (UTF-16 cells, WideString), both TCustomStringGrid<S>.
//
// Cells(col, row) reads a cell (a cell outside the grid reads empty), as a
// copy: the cells are kept compact (CellText.h);
// SetCells writes one (outside the grid: EInvalidGridOperation). Cells of
// rows or columns that a smaller count removes are gone; growing the grid
// again gives empty cells.
//
// Column texts: GetColumnTexts(col) gives one entry per grid row, row 0
// first, whatever a cell holds (CR, LF, VT, FF, NUL, U+2028, U+2029 stay
// inside their own entry). AssignColumn(col, texts) is the platform's
// assignment of a whole column's text: every cell of the column, the fixed
// rows included, is emptied; the texts fill it from row 0 down, one per
// row, an empty text stored as a single space " "; texts beyond the last
// row are dropped, rows beyond the last text stay empty.
//
// The in-place editor (goEditing, see CustomGrid.h) is a TInplaceEdit<S>, an
// edit box child of the grid, shown on the current cell while EditorMode is
// on. Each change of its text goes into the cell at once (SetEditText); a
// cell that the program rewrites under an open editor shows in the editor.
// Peers show it as any edit box and send it the keys while it has the focus.

#include "platform/vcl/CellText.h"
#include "platform/vcl/CustomGrid.h"
#include "platform/vcl/Edit.h"

#include <vector>

template <class S> class TCustomStringGrid;

// The grid's in-place editor. Keys that move in the grid (up, down, page
// keys, Escape, Tab, left/home at the start and right/end at the end of the
// text, Ctrl+Delete, Insert) go to the grid; Enter goes to the grid, which
// closes the editor; every key press also raises the grid's OnKeyDown, and
// every key release the grid's OnKeyUp.
template <class S> class TInplaceEdit : public TCustomEdit<S> {
public:
    explicit TInplaceEdit(TCustomStringGrid<S>* AGrid);

    TCustomStringGrid<S>* Grid() const { return FGrid; }

protected:
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyUp(Word& Key, TShiftState Shift) override;
    void KeyPress(WPARAM& Key) override;
    void Change() override;

private:
    friend class TCustomStringGrid<S>;
    TCustomStringGrid<S>* FGrid;
    bool FLoading = false; // the grid is putting the cell's text in
};

template <class S> class TCustomStringGrid : public TCustomGrid {
public:
    using StringType = S;

    explicit TCustomStringGrid(TComponent* AOwner);

    S Cells(Integer ACol, Integer ARow) const;
    void SetCells(Integer ACol, Integer ARow, const S& Value);

    std::vector<S> GetColumnTexts(Integer ACol) const;
    void AssignColumn(Integer ACol, const std::vector<S>& Texts);

    // What the in-place editor reads and writes: the cell's text.
    S GetEditText(Integer ACol, Integer ARow) const { return Cells(ACol, ARow); }
    virtual void SetEditText(Integer ACol, Integer ARow, const S& Value);

    // The editor; nullptr until it is first opened.
    TInplaceEdit<S>* InplaceEditor() const { return FEditor; }

protected:
    void SizeChanged(Integer OldColCount, Integer OldRowCount) override;
    void ShowEdit() override;
    void HideEdit() override;
    void EditChar(WPARAM Char) override;
    void PlaceEdit() override;

private:
    friend class TInplaceEdit<S>;

    void CheckCell(Integer ACol, Integer ARow) const;
    void ReloadEditor();

    using TCell = TCellText<typename S::value_type>;
    std::vector<std::vector<TCell>> FCells; // [column][row]
    TInplaceEdit<S>* FEditor = nullptr;
    Integer FEditCol = -1; // the cell the editor holds, -1 when closed
    Integer FEditRow = -1;
};

extern template class TInplaceEdit<AnsiString>;
extern template class TInplaceEdit<WideString>;
extern template class TCustomStringGrid<AnsiString>;
extern template class TCustomStringGrid<WideString>;

class TStringGrid : public TCustomStringGrid<AnsiString> {
public:
    explicit TStringGrid(TComponent* AOwner) : TCustomStringGrid<AnsiString>(AOwner) {}
};

class TTntStringGrid : public TCustomStringGrid<WideString> {
public:
    explicit TTntStringGrid(TComponent* AOwner) : TCustomStringGrid<WideString>(AOwner) {}
};
