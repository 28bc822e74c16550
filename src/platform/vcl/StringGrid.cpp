#include "platform/vcl/StringGrid.h"

// --- the in-place editor ---

template <class S>
TInplaceEdit<S>::TInplaceEdit(TCustomStringGrid<S>* AGrid) : TCustomEdit<S>(AGrid), FGrid(AGrid) {
    this->SetBorderStyle(bsNone);
    this->SetVisible(false);
    this->SetParent(AGrid);
}

template <class S> void TInplaceEdit<S>::KeyDown(Word& Key, TShiftState Shift) {
    auto toGrid = [&] {
        FGrid->KeyDown(Key, Shift);
        Key = 0;
    };
    Integer length = static_cast<Integer>(this->Text().size());
    Integer start = this->SelStart();
    Integer end = start + this->SelLength();
    bool leftSide = start == 0 && (end == 0 || end == length);
    bool rightSide = (start == 0 || end == start) && end == length;
    switch (Key) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_ESCAPE:
        toGrid();
        break;
    case VK_INSERT:
        if (Shift.Empty())
            toGrid();
        break;
    case VK_LEFT:
    case VK_HOME:
        if (leftSide)
            toGrid();
        break;
    case VK_RIGHT:
    case VK_END:
        if (rightSide)
            toGrid();
        break;
    case VK_TAB:
        if (!Shift.Contains(ssAlt))
            toGrid();
        break;
    case VK_DELETE:
        if (Shift.Contains(ssCtrl))
            toGrid();
        break;
    default:
        break;
    }
    if (Key != 0) {
        if (FGrid->OnKeyDown)
            FGrid->OnKeyDown(FGrid, Key, Shift);
        if (Key != 0)
            TCustomEdit<S>::KeyDown(Key, Shift);
    }
}

template <class S> void TInplaceEdit<S>::KeyUp(Word& Key, TShiftState Shift) {
    FGrid->KeyUp(Key, Shift);
}

template <class S> void TInplaceEdit<S>::KeyPress(WPARAM& Key) {
    FGrid->KeyPress(Key);
    if (Key == VK_TAB || Key == VK_ESCAPE)
        Key = 0;
    if (Key != 0)
        TCustomEdit<S>::KeyPress(Key);
}

template <class S> void TInplaceEdit<S>::Change() {
    TCustomEdit<S>::Change();
    if (!FLoading && FGrid->FEditCol >= 0)
        FGrid->SetEditText(FGrid->FEditCol, FGrid->FEditRow, this->Text());
}

// --- the grid ---

template <class S>
TCustomStringGrid<S>::TCustomStringGrid(TComponent* AOwner) : TCustomGrid(AOwner) {
    FCells.assign(static_cast<std::size_t>(ColCount()),
                  std::vector<TCell>(static_cast<std::size_t>(RowCount())));
}

template <class S> void TCustomStringGrid<S>::CheckCell(Integer ACol, Integer ARow) const {
    if (ACol < 0 || ACol >= ColCount() || ARow < 0 || ARow >= RowCount())
        throw EInvalidGridOperation("Grid index out of range");
}

template <class S> S TCustomStringGrid<S>::Cells(Integer ACol, Integer ARow) const {
    if (ACol < 0 || ACol >= ColCount() || ARow < 0 || ARow >= RowCount())
        return S();
    return FCells[static_cast<std::size_t>(ACol)][static_cast<std::size_t>(ARow)].Get();
}

template <class S> void TCustomStringGrid<S>::SetCells(Integer ACol, Integer ARow, const S& Value) {
    CheckCell(ACol, ARow);
    TCell& cell = FCells[static_cast<std::size_t>(ACol)][static_cast<std::size_t>(ARow)];
    if (cell == Value)
        return;
    cell = Value;
    Changed(chCells);
    if (ACol == FEditCol && ARow == FEditRow)
        ReloadEditor();
}

// An open editor whose cell the program has rewritten shows the new text.
template <class S> void TCustomStringGrid<S>::ReloadEditor() {
    if (!FEditor || FEditCol < 0)
        return;
    const S text = Cells(FEditCol, FEditRow);
    if (FEditor->Text() == text)
        return;
    FEditor->FLoading = true;
    try {
        FEditor->SetText(text);
    } catch (...) {
        FEditor->FLoading = false;
        throw;
    }
    FEditor->FLoading = false;
}

template <class S> std::vector<S> TCustomStringGrid<S>::GetColumnTexts(Integer ACol) const {
    if (ACol < 0 || ACol >= ColCount())
        throw EInvalidGridOperation("Grid index out of range");
    const std::vector<TCell>& column = FCells[static_cast<std::size_t>(ACol)];
    std::vector<S> texts;
    texts.reserve(column.size());
    for (const TCell& cell : column)
        texts.push_back(cell.Get());
    return texts;
}

template <class S>
void TCustomStringGrid<S>::AssignColumn(Integer ACol, const std::vector<S>& Texts) {
    if (ACol < 0 || ACol >= ColCount())
        throw EInvalidGridOperation("Grid index out of range");
    std::vector<TCell>& column = FCells[static_cast<std::size_t>(ACol)];
    const S space(1, static_cast<typename S::value_type>(' '));
    std::size_t n = column.size();
    for (std::size_t r = 0; r < n; ++r) {
        if (r < Texts.size())
            column[r] = Texts[r].empty() ? space : Texts[r];
        else
            column[r] = TCell();
    }
    Changed(chCells);
    if (ACol == FEditCol)
        ReloadEditor();
}

template <class S>
void TCustomStringGrid<S>::SetEditText(Integer ACol, Integer ARow, const S& Value) {
    SetCells(ACol, ARow, Value);
}

template <class S> void TCustomStringGrid<S>::SizeChanged(Integer, Integer) {
    FCells.resize(static_cast<std::size_t>(ColCount()));
    for (auto& column : FCells)
        column.resize(static_cast<std::size_t>(RowCount()));
}

template <class S> void TCustomStringGrid<S>::ShowEdit() {
    if (!FEditor)
        FEditor = new TInplaceEdit<S>(this);
    if (FEditCol != Col() || FEditRow != Row()) {
        FEditCol = Col();
        FEditRow = Row();
        ReloadEditor();
        FEditor->SelectAll();
    }
    PlaceEdit();
    if (Focused() && FEditor->CanFocus())
        FEditor->SetFocus();
}

template <class S> void TCustomStringGrid<S>::HideEdit() {
    FEditCol = FEditRow = -1;
    if (!FEditor)
        return;
    bool hadFocus = FEditor->Focused();
    FEditor->SetVisible(false);
    if (hadFocus && CanFocus())
        SetFocus();
}

template <class S> void TCustomStringGrid<S>::EditChar(WPARAM Char) {
    if (FEditor)
        FEditor->Perform(WM_CHAR, Char, 0);
}

template <class S> void TCustomStringGrid<S>::PlaceEdit() {
    if (!FEditor || FEditCol < 0)
        return;
    TRect r = CellRect(FEditCol, FEditRow);
    FEditor->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    FEditor->SetVisible(r.Width() > 0 && r.Height() > 0);
}

template class TInplaceEdit<AnsiString>;
template class TInplaceEdit<WideString>;
template class TCustomStringGrid<AnsiString>;
template class TCustomStringGrid<WideString>;
