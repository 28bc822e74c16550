#include "platform/vcl/CustomGrid.h"

#include <cstdlib>

namespace {
const char* const SIndexOutOfRange = "Grid index out of range";
} // namespace

TCustomGrid::TCustomGrid(TComponent* AOwner)
    : TWinControl(AOwner), FColWidths(5, 64), FRowHeights(5, 24) {
    SetBounds(0, 0, FColCount * FDefaultColWidth, FRowCount * FDefaultRowHeight);
    SetColor(clWindow);
    // clWindow is also TControl's starting colour, so SetColor alone would
    // leave ParentColor on and the box would take its parent's colour.
    SetParentColor(false);
}

// --- axis arithmetic: the platform's rules for what is in view ---

TCustomGrid::TAxis TCustomGrid::RowAxis() const {
    return TAxis{&FRowHeights,
                 FRowCount,
                 FFixedRows,
                 FTopRow,
                 FOptions.Contains(goHorzLine) ? FGridLineWidth : 0,
                 ClientHeight()};
}

TCustomGrid::TAxis TCustomGrid::ColAxis() const {
    return TAxis{&FColWidths,
                 FColCount,
                 FFixedCols,
                 FLeftCol,
                 FOptions.Contains(goVertLine) ? FGridLineWidth : 0,
                 ClientWidth()};
}

Integer TCustomGrid::FixedBoundary(const TAxis& a) {
    Integer b = 0;
    for (Integer i = 0; i < a.Fixed; ++i)
        b += (*a.Extents)[static_cast<std::size_t>(i)] + a.Line;
    return b;
}

// The last cell from First whose extent fits whole; the grid line after the
// last cell may be cut off. First itself counts even when it does not fit.
Integer TCustomGrid::LastFullVisible(const TAxis& a) {
    Integer boundary = FixedBoundary(a);
    Integer last = a.First;
    for (Integer i = a.First; i < a.Count; ++i) {
        boundary += (*a.Extents)[static_cast<std::size_t>(i)] + a.Line;
        if (boundary > a.Extent + a.Line)
            break;
        last = i;
    }
    return last;
}

// The smallest First that still shows Cell whole (Cell itself at least).
Integer TCustomGrid::MaxFirstFor(const TAxis& a, Integer Cell) {
    Integer room = a.Extent + a.Line;
    Integer fixed = FixedBoundary(a);
    Integer result = Cell;
    for (Integer i = Cell; i >= a.Fixed; --i) {
        room -= (*a.Extents)[static_cast<std::size_t>(i)] + a.Line;
        if (room < fixed)
            break;
        result = i;
    }
    return result;
}

bool TCustomGrid::CellSpan(const TAxis& a, Integer Cell, Integer& Start, Integer& End) {
    if (Cell < 0 || Cell >= a.Count || (Cell >= a.Fixed && Cell < a.First))
        return false;
    Integer pos = 0;
    Integer from = Cell < a.Fixed ? 0 : a.First;
    if (Cell >= a.Fixed)
        pos = FixedBoundary(a);
    for (Integer i = from; i < Cell; ++i) {
        pos += (*a.Extents)[static_cast<std::size_t>(i)] + a.Line;
        if (pos >= a.Extent)
            return false;
    }
    if (pos >= a.Extent)
        return false;
    Start = pos;
    End = pos + (*a.Extents)[static_cast<std::size_t>(Cell)];
    return true;
}

Integer TCustomGrid::VisibleRowCount() const {
    TAxis a = RowAxis();
    return LastFullVisible(a) - a.First + 1;
}

Integer TCustomGrid::VisibleColCount() const {
    TAxis a = ColAxis();
    return LastFullVisible(a) - a.First + 1;
}

TRect TCustomGrid::CellRect(Integer ACol, Integer ARow) const {
    TRect r;
    if (!CellSpan(ColAxis(), ACol, r.Left, r.Right) || !CellSpan(RowAxis(), ARow, r.Top, r.Bottom))
        return TRect{};
    return r;
}

TGridCoord TCustomGrid::MouseCoord(Integer X, Integer Y) const {
    auto cellAt = [](const TAxis& a, Integer pos) -> Integer {
        if (pos < 0 || pos >= a.Extent)
            return -1;
        Integer edge = 0;
        for (Integer i = 0; i < a.Count; ++i) {
            if (i == a.Fixed)
                i = a.First;
            if (i >= a.Count)
                break;
            edge += (*a.Extents)[static_cast<std::size_t>(i)] + a.Line;
            if (pos < edge)
                return i;
            if (edge >= a.Extent)
                break;
        }
        return -1;
    };
    TGridCoord c{cellAt(ColAxis(), X), cellAt(RowAxis(), Y)};
    if (c.X < 0 || c.Y < 0)
        return TGridCoord{-1, -1};
    return c;
}

// --- sizes ---

void TCustomGrid::LayoutChanged() {
    Changed(chGridLayout);
    ClampInView();
    if (FEditorMode)
        PlaceEdit();
}

void TCustomGrid::SetColCount(Integer Value) {
    if (Value < FFixedCols + 1)
        Value = FFixedCols + 1;
    if (Value == FColCount)
        return;
    Integer old = FColCount;
    FColCount = Value;
    FColWidths.resize(static_cast<std::size_t>(Value), FDefaultColWidth);
    SizeChanged(old, FRowCount);
    if (FLeftCol >= Value)
        FLeftCol = Value - 1;
    Changed(chCells);
    LayoutChanged();
    if (FCol >= Value)
        MoveCurrent(Value - 1, FRow, true);
}

void TCustomGrid::SetRowCount(Integer Value) {
    if (Value < FFixedRows + 1)
        Value = FFixedRows + 1;
    if (Value == FRowCount)
        return;
    Integer old = FRowCount;
    FRowCount = Value;
    FRowHeights.resize(static_cast<std::size_t>(Value), FDefaultRowHeight);
    SizeChanged(FColCount, old);
    if (FTopRow >= Value)
        FTopRow = Value - 1;
    Changed(chCells);
    LayoutChanged();
    if (FRow >= Value)
        MoveCurrent(FCol, Value - 1, true);
}

void TCustomGrid::SizeChanged(Integer, Integer) {}

void TCustomGrid::Initialize() {
    HideEditor();
    FCol = FFixedCols;
    FRow = FFixedRows;
    FLeftCol = FFixedCols;
    FTopRow = FFixedRows;
    Changed(chCurrent);
}

void TCustomGrid::SetFixedCols(Integer Value) {
    if (Value < 0)
        throw EInvalidGridOperation(SIndexOutOfRange);
    if (Value >= FColCount)
        throw EInvalidGridOperation("Fixed column count must be less than column count");
    if (Value == FFixedCols)
        return;
    FFixedCols = Value;
    Initialize();
    LayoutChanged();
}

void TCustomGrid::SetFixedRows(Integer Value) {
    if (Value < 0)
        throw EInvalidGridOperation(SIndexOutOfRange);
    if (Value >= FRowCount)
        throw EInvalidGridOperation("Fixed row count must be less than row count");
    if (Value == FFixedRows)
        return;
    FFixedRows = Value;
    Initialize();
    LayoutChanged();
}

void TCustomGrid::SetDefaultColWidth(Integer Value) {
    FDefaultColWidth = Value;
    FColWidths.assign(static_cast<std::size_t>(FColCount), Value);
    LayoutChanged();
}

void TCustomGrid::SetDefaultRowHeight(Integer Value) {
    FDefaultRowHeight = Value;
    FRowHeights.assign(static_cast<std::size_t>(FRowCount), Value);
    LayoutChanged();
}

Integer TCustomGrid::ColWidths(Integer Index) const {
    if (Index < 0 || Index >= FColCount)
        throw EInvalidGridOperation(SIndexOutOfRange);
    return FColWidths[static_cast<std::size_t>(Index)];
}

void TCustomGrid::SetColWidths(Integer Index, Integer Value) {
    if (Index < 0 || Index >= FColCount)
        throw EInvalidGridOperation(SIndexOutOfRange);
    if (FColWidths[static_cast<std::size_t>(Index)] == Value)
        return;
    FColWidths[static_cast<std::size_t>(Index)] = Value;
    LayoutChanged();
}

Integer TCustomGrid::RowHeights(Integer Index) const {
    if (Index < 0 || Index >= FRowCount)
        throw EInvalidGridOperation(SIndexOutOfRange);
    return FRowHeights[static_cast<std::size_t>(Index)];
}

void TCustomGrid::SetRowHeights(Integer Index, Integer Value) {
    if (Index < 0 || Index >= FRowCount)
        throw EInvalidGridOperation(SIndexOutOfRange);
    if (FRowHeights[static_cast<std::size_t>(Index)] == Value)
        return;
    FRowHeights[static_cast<std::size_t>(Index)] = Value;
    LayoutChanged();
}

void TCustomGrid::SetOptions(TGridOptions Value) {
    if (Value == FOptions)
        return;
    FOptions = Value;
    if (!Value.Contains(goEditing))
        HideEditor();
    LayoutChanged();
}

void TCustomGrid::SetGridLineWidth(Integer Value) {
    if (Value < 0)
        Value = 0;
    if (Value == FGridLineWidth)
        return;
    FGridLineWidth = Value;
    LayoutChanged();
}

void TCustomGrid::SetScrollBars(TScrollStyle Value) {
    if (Value == FScrollBars)
        return;
    FScrollBars = Value;
    Changed(chGridLayout);
}

void TCustomGrid::SetBorderStyle(TBorderStyle Value) {
    SetFrameStyle(FBorderStyle, Value);
}

void TCustomGrid::ClientSizeChanged() {
    TWinControl::ClientSizeChanged();
    ClampInView();
    if (FEditorMode)
        PlaceEdit();
}

// --- current cell ---

void TCustomGrid::CheckRow(Integer ARow) const {
    if (ARow < FFixedRows || ARow >= FRowCount)
        throw EInvalidGridOperation(SIndexOutOfRange);
}

void TCustomGrid::CheckCol(Integer ACol) const {
    if (ACol < FFixedCols || ACol >= FColCount)
        throw EInvalidGridOperation(SIndexOutOfRange);
}

void TCustomGrid::SetRow(Integer Value) {
    CheckRow(Value);
    if (Value != FRow)
        MoveCurrent(FCol, Value);
}

void TCustomGrid::SetCol(Integer Value) {
    CheckCol(Value);
    if (Value != FCol)
        MoveCurrent(Value, FRow);
}

bool TCustomGrid::SelectCell(Integer ACol, Integer ARow) {
    bool canSelect = true;
    if (OnSelectCell)
        OnSelectCell(this, ACol, ARow, canSelect);
    return canSelect;
}

bool TCustomGrid::MoveCurrent(Integer ACol, Integer ARow, bool Force) {
    if (!SelectCell(ACol, ARow) && !Force)
        return false;
    FCol = ACol;
    FRow = ARow;
    if (!FOptions.Contains(goAlwaysShowEditor))
        HideEditor();
    ClampInView();
    Changed(chCurrent);
    if (FEditorMode)
        ShowEdit();
    return true;
}

void TCustomGrid::ClampInView() {
    Integer left = FLeftCol;
    Integer top = FTopRow;
    if (FRow >= FFixedRows && FRow < FRowCount)
        top = TopRowShowing(FRow, top);
    if (FCol >= FFixedCols && FCol < FColCount) {
        TAxis a = ColAxis();
        if (FCol < left)
            left = FCol;
        else if (FCol > LastFullVisible(a))
            left = MaxFirstFor(a, FCol);
    }
    MoveTopLeft(left, top);
}

Integer TCustomGrid::TopRowShowing(Integer ARow, Integer ATop) const {
    TAxis a = RowAxis();
    a.First = ATop;
    if (ARow < ATop)
        return ARow;
    if (ARow > LastFullVisible(a))
        return MaxFirstFor(a, ARow);
    return ATop;
}

void TCustomGrid::MoveTopLeft(Integer ALeft, Integer ATop) {
    auto clamp = [](Integer v, Integer lo, Integer hi) { return v < lo ? lo : (v > hi ? hi : v); };
    ALeft = clamp(ALeft, FFixedCols, FColCount - 1);
    ATop = clamp(ATop, FFixedRows, FRowCount - 1);
    if (ALeft == FLeftCol && ATop == FTopRow)
        return;
    FLeftCol = ALeft;
    FTopRow = ATop;
    Changed(chCurrent);
    if (FEditorMode)
        PlaceEdit();
}

void TCustomGrid::SetTopRow(Integer Value) {
    MoveTopLeft(FLeftCol, Value);
}

void TCustomGrid::SetLeftCol(Integer Value) {
    MoveTopLeft(Value, FTopRow);
}

// --- editor ---

void TCustomGrid::SetEditorMode(bool Value) {
    if (Value)
        ShowEditor();
    else
        HideEditor();
}

void TCustomGrid::ShowEditor() {
    if (!FOptions.Contains(goEditing))
        return;
    bool opened = !FEditorMode;
    FEditorMode = true;
    ShowEdit();
    if (opened)
        Changed(chCurrent);
}

void TCustomGrid::HideEditor() {
    if (!FEditorMode)
        return;
    FEditorMode = false;
    HideEdit();
    Changed(chCurrent);
}

void TCustomGrid::ShowEditorChar(WPARAM Char) {
    ShowEditor();
    if (FEditorMode)
        EditChar(Char);
}

// --- input ---

void TCustomGrid::KeyDown(Word& Key, TShiftState Shift) {
    TWinControl::KeyDown(Key, Shift);
    if (Key == 0)
        return;
    TAxis rows = RowAxis();
    Integer page = LastFullVisible(rows) - FTopRow + 1;
    if (page < 1)
        page = 1;
    TGridCoord cur{FCol, FRow};
    TGridCoord topLeft{FLeftCol, FTopRow};
    bool rowSelect = FOptions.Contains(goRowSelect);
    if (Shift.Contains(ssCtrl)) {
        switch (Key) {
        case VK_UP:
            --topLeft.Y;
            break;
        case VK_DOWN:
            ++topLeft.Y;
            break;
        case VK_LEFT:
            if (!rowSelect)
                --topLeft.X;
            break;
        case VK_RIGHT:
            if (!rowSelect)
                ++topLeft.X;
            break;
        case VK_NEXT:
            cur.Y = LastFullVisible(rows);
            break;
        case VK_PRIOR:
            cur.Y = FTopRow;
            break;
        case VK_HOME:
            cur = TGridCoord{FFixedCols, FFixedRows};
            break;
        case VK_END:
            cur = TGridCoord{FColCount - 1, FRowCount - 1};
            break;
        default:
            break;
        }
    } else {
        switch (Key) {
        case VK_UP:
            --cur.Y;
            break;
        case VK_DOWN:
            ++cur.Y;
            break;
        case VK_LEFT:
            --cur.X;
            break;
        case VK_RIGHT:
            ++cur.X;
            break;
        case VK_NEXT:
            cur.Y += page;
            topLeft.Y += page;
            break;
        case VK_PRIOR:
            cur.Y -= page;
            topLeft.Y -= page;
            break;
        case VK_HOME:
            if (rowSelect)
                cur.Y = FFixedRows;
            else
                cur.X = FFixedCols;
            break;
        case VK_END:
            if (rowSelect)
                cur.Y = FRowCount - 1;
            else
                cur.X = FColCount - 1;
            break;
        case VK_F2:
            ShowEditor();
            break;
        default:
            break;
        }
    }
    auto clamp = [](Integer v, Integer lo, Integer hi) { return v < lo ? lo : (v > hi ? hi : v); };
    topLeft.X = clamp(topLeft.X, FFixedCols, MaxFirst(ColAxis()));
    topLeft.Y = clamp(topLeft.Y, FFixedRows, MaxFirst(rows));
    if (topLeft.X != FLeftCol || topLeft.Y != FTopRow)
        MoveTopLeft(topLeft.X, topLeft.Y);
    cur.X = clamp(cur.X, FFixedCols, FColCount - 1);
    cur.Y = clamp(cur.Y, FFixedRows, FRowCount - 1);
    if (cur.X != FCol || cur.Y != FRow)
        MoveCurrent(cur.X, cur.Y);
}

void TCustomGrid::KeyPress(WPARAM& Key) {
    TWinControl::KeyPress(Key);
    if (Key == VK_RETURN && !FOptions.Contains(goAlwaysShowEditor)) {
        if (FEditorMode)
            HideEditor();
        else
            ShowEditor();
        Key = 0;
    }
}

void TCustomGrid::DefaultHandler(TMessage& Message) {
    switch (Message.Msg) {
    case WM_CHAR:
        if (FEditorMode)
            EditChar(Message.WParam);
        else if (FOptions.Contains(goEditing) &&
                 (Message.WParam == VK_BACK || Message.WParam >= 32))
            ShowEditorChar(Message.WParam);
        break;
    case WM_LBUTTONDOWN: {
        TGridCoord c = MouseCoord(LParamX(Message.LParam), LParamY(Message.LParam));
        if (c.X < 0) {
            if (CanFocus())
                SetFocus();
            break;
        }
        MouseSelectCell(c.X, c.Y);
        break;
    }
    case WM_MOUSEWHEEL:
        MouseWheel(WheelDelta(Message.WParam));
        break;
    default:
        TWinControl::DefaultHandler(Message);
        break;
    }
}

void TCustomGrid::MouseSelectCell(Integer ACol, Integer ARow) {
    if (CanFocus())
        SetFocus();
    if (ACol < FFixedCols || ACol >= FColCount || ARow < FFixedRows || ARow >= FRowCount)
        return;
    if (ACol == FCol && ARow == FRow) {
        ShowEditor();
        return;
    }
    MoveCurrent(ACol, ARow);
}

void TCustomGrid::MouseWheel(Integer WheelDelta_) {
    FWheelAccumulator += WheelDelta_;
    while (std::abs(FWheelAccumulator) >= WHEEL_DELTA) {
        bool down = FWheelAccumulator < 0;
        FWheelAccumulator = std::abs(FWheelAccumulator) - WHEEL_DELTA;
        if (down) {
            FWheelAccumulator = -FWheelAccumulator;
            if (FRow < FRowCount - 1)
                SetRow(FRow + 1);
        } else if (FRow > FFixedRows) {
            SetRow(FRow - 1);
        }
    }
}
