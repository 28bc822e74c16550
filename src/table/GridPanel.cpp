#include "table/GridPanel.h"

#include "platform/rtl/SysUtils.h"
#include "platform/win32/CodePages.h"
#include "platform/win32/Sleep.h"
#include "table/CodeUnit.h"
#include "table/QuorvelEvent.h"

namespace {

// The pause of every interactive selection pass, in milliseconds.
constexpr DWORD PassPause = 10;

struct TCodePageInfo {
    const char* FontName; // UTF-8 here, ANSI text in the model
    TFontCharset Charset;
    const char* Header;
};

// By code page index, the encoding digit - 1.
const TCodePageInfo CodePages[4] = {
    {"宋体", GB2312_CHARSET, "ASCII-GBK"},
    {"MingLiU", CHINESEBIG5_CHARSET, "ASCII-Big5"},
    {"GulimChe", HANGEUL_CHARSET, "ASCII-Korean"},
    {"MS PMincho", SHIFTJIS_CHARSET, "ASCII-JP"},
};

WideString WideText(const char* Ascii) {
    WideString w;
    for (const char* p = Ascii; *p; ++p)
        w += static_cast<char16_t>(*p);
    return w;
}

} // namespace

TGridPanel::TGridPanel(TComponent* AOwner) : TPanel(AOwner) {
    CreateGrids();

    ScrollBar = new TScrollBar(this);
    ScrollBar->SetParent(this);
    ScrollBar->SetKind(sbVertical);
    ScrollBar->SetAlign(alRight);
    ScrollBar->SetVisible(true);
    ScrollBar->SetShowHint(true);
    // The position moves from 0 to 1 here; the handler is bound only
    // afterwards, so that this runs none.
    ScrollBar->SetMin(1);
    ScrollBar->OnChange = [this](TObject* Sender) { ScrollBarChange(Sender); };

    SetRowCount(2);
    FCurrentRow = 1;
}

void TGridPanel::CreateGrids() {
    FrontWide = new TTntStringGrid(this);
    FrontWide->SetParent(this);
    FrontAnsi = new TStringGrid(this);
    FrontAnsi->SetParent(this);
    BackWide = new TTntStringGrid(this);
    BackWide->SetParent(this);
    BackAnsi = new TStringGrid(this);
    BackAnsi->SetParent(this);

    InitWideGrid(FrontWide);
    InitAnsiGrid(FrontAnsi);
    InitWideGrid(BackWide);
    InitAnsiGrid(BackAnsi);

    FrontAnsi->SetColWidths(0, 45);
    FrontWide->SetColWidths(0, 45);
    BackAnsi->SetColWidths(0, 0);
    BackWide->SetColWidths(0, 0);
    FrontAnsi->SetCells(DataCol, 0, CodePages[0].Header);
    FrontWide->SetCells(DataCol, 0, u"Unicode");
    BackAnsi->SetCells(DataCol, 0, CodePages[0].Header);
    BackWide->SetCells(DataCol, 0, u"Unicode");
    FrontAnsi->SetTag(1);
    FrontWide->SetTag(2);
    BackAnsi->SetTag(3);
    BackWide->SetTag(4);
}

// The 8-bit and the UTF-16 grids take the same settings, in this order.
template <class G> void TGridPanel::InitGrid(G* Grid) {
    using S = typename G::StringType;
    Grid->SetTop(0);
    Grid->SetWidth(90);
    Grid->SetColCount(2);
    Grid->Font().SetName(Ansi("宋体"));
    Grid->Font().SetSize(12);
    Grid->SetVisible(false);
    Grid->SetOptions(Grid->Options() + TGridOptions{goEditing});
    Grid->SetCells(0, 0, S{'N', 'o', '.'});
    Grid->SetGridLineWidth(0);
    Grid->SetBorderStyle(BorderStyle());
    Grid->SetScrollBars(ssNone);
    Grid->OnSelectCell = [this](TObject* Sender, Integer ACol, Integer ARow, bool& CanSelect) {
        GridSelectCell(Sender, ACol, ARow, CanSelect);
    };
    Grid->OnKeyUp = [this](TObject* Sender, Word& Key, TShiftState Shift) {
        GridKeyUp(Sender, Key, Shift);
    };
}

void TGridPanel::InitAnsiGrid(TStringGrid* Grid) {
    InitGrid(Grid);
}

void TGridPanel::InitWideGrid(TTntStringGrid* Grid) {
    InitGrid(Grid);
}

// --- display modes and code pages ---

Integer TGridPanel::HeaderCode(const AnsiString& Text) {
    if (Text == "ASCII-Big5")
        return ecBig5;
    if (Text == "ASCII-Korean")
        return ecKorean;
    if (Text == "ASCII-JP")
        return ecJapanese;
    return ecGBK;
}

TCustomGrid* TGridPanel::ShownFront() const {
    if (FrontShowsAnsi())
        return FrontAnsi;
    return FrontWide;
}

TCustomGrid* TGridPanel::ShownBack() const {
    if (BackShowsAnsi())
        return BackAnsi;
    return BackWide;
}

void TGridPanel::SetMode(TGridMode Mode) {
    FMode = Mode;
    // The shown back grid fills what the shown front grid and the scroll bar
    // leave.
    FrontWide->SetAlign(alLeft);
    FrontAnsi->SetAlign(alLeft);
    BackAnsi->SetAlign(alClient);
    BackWide->SetAlign(alClient);

    const Integer front = HeaderCode(FrontAnsi->Cells(DataCol, 0));
    const Integer back = HeaderCode(BackAnsi->Cells(DataCol, 0));
    switch (Mode) {
    case gmUnicode:
        FrontAnsi->Hide();
        BackAnsi->Hide();
        FrontWide->Show();
        BackWide->Show();
        FTypeCode = ecUnicode * 10 + ecUnicode;
        break;
    case gmAnsi:
        FrontWide->Hide();
        BackWide->Hide();
        FrontAnsi->Show();
        BackAnsi->Show();
        FTypeCode = front * 10 + back;
        break;
    case gmUnicodeAnsi:
        FrontAnsi->Hide();
        BackWide->Hide();
        FrontWide->Show();
        BackAnsi->Show();
        FTypeCode = ecUnicode * 10 + back;
        break;
    case gmAnsiUnicode:
        FrontWide->Hide();
        BackAnsi->Hide();
        FrontAnsi->Show();
        BackWide->Show();
        FTypeCode = front * 10 + ecUnicode;
        break;
    default:
        break;
    }
    ShownFront()->SetRow(1);
}

void TGridPanel::SetCodePage(Integer Column, Byte CodePage) {
    if (CodePage > 3)
        return;
    TStringGrid* grid = Column == 1 ? FrontAnsi : BackAnsi;
    const TCodePageInfo& info = CodePages[CodePage];
    grid->Font().SetName(Ansi(info.FontName));
    grid->Font().SetCharset(info.Charset);
    grid->SetCells(DataCol, 0, info.Header);
    const Integer digit = CodePage + 1;
    if (Column == 1)
        FTypeCode = FTypeCode % 10 + digit * 10;
    else
        FTypeCode = FTypeCode / 10 * 10 + digit;
}

void TGridPanel::SetRowHeight(Integer Height) {
    FrontAnsi->SetDefaultRowHeight(Height);
    BackAnsi->SetDefaultRowHeight(Height);
    FrontWide->SetDefaultRowHeight(Height);
    BackWide->SetDefaultRowHeight(Height);
}

void TGridPanel::Resize() {
    // The platform also reports sizes while the panel is being built.
    if (FrontAnsi && ScrollBar) {
        // Halves go to the even neighbour (169.5 and 170.5 both give 170). A
        // panel narrower than the scroll bar and the number column gives
        // its data columns no width at all.
        const Integer room = Width() - ScrollBar->Width() - FrontAnsi->ColWidths(0);
        Integer w = 0;
        if (room > 0) {
            w = room / 2;
            if (room % 2 != 0 && w % 2 != 0)
                ++w;
        }
        FrontAnsi->SetColWidths(DataCol, w);
        FrontAnsi->SetWidth(FrontAnsi->ColWidths(0) + w);
        FrontWide->SetColWidths(DataCol, w);
        FrontWide->SetWidth(FrontWide->ColWidths(0) + w);
        BackAnsi->SetColWidths(DataCol, w);
        BackAnsi->SetWidth(w);
        BackWide->SetColWidths(DataCol, w);
        BackWide->SetWidth(w);
    }
    TPanel::Resize();
}

// --- rows and selection ---

void TGridPanel::UpdateHint() {
    ScrollBar->SetHint(IntToStr(FCurrentRow) + ":" + IntToStr(FRowCount));
}

void TGridPanel::SetRowCount(Integer Count) {
    if (Count < 1)
        Count = 1;
    if (Count > MaxCodeCount)
        Count = MaxCodeCount;
    if (Count == FRowCount)
        return;
    const Integer first = FRowCount == 0 ? 1 : FRowCount;
    FRowCount = Count;
    UpdateHint();

    // A grid whose current row goes moves to the new last row through its
    // selection event, so a pass runs for it unless an earlier pass moved it.
    FrontAnsi->SetRowCount(Count + 1);
    BackAnsi->SetRowCount(Count + 1);
    FrontWide->SetRowCount(Count + 1);
    BackWide->SetRowCount(Count + 1);

    for (Integer r = first; r <= Count; ++r) {
        const AnsiString number = IntToStr(r);
        FrontAnsi->SetCells(0, r, number);
        FrontWide->SetCells(0, r, WideText(number.c_str()));
    }
    if (ScrollBar->Position() > Count)
        ScrollBar->SetPosition(Count);
    ScrollBar->SetMax(Count);
}

void TGridPanel::SelectRow(Integer Row) {
    FrontAnsi->SetRow(Row);
    FrontWide->SetRow(Row);
    FCurrentRow = Row;
    UpdateHint();
}

void TGridPanel::ClearCells() {
    for (Integer r = 1; r <= FRowCount; ++r) {
        FrontAnsi->SetCells(DataCol, r, AnsiString());
        BackAnsi->SetCells(DataCol, r, AnsiString());
        FrontWide->SetCells(DataCol, r, WideString());
        BackWide->SetCells(DataCol, r, WideString());
    }
}

void TGridPanel::TrimLastRow() {
    if (FLastRow == 0 || FLastRow > FRowCount)
        return;
    TrimRow(FLastRow);
}

void TGridPanel::TrimRow(Integer Row) {
    // An 8-bit cell keeps two bytes (counting bytes, not characters), a
    // UTF-16 cell one unit (the first half of a surrogate pair).
    if (FrontShowsAnsi())
        FrontAnsi->SetCells(DataCol, Row, CutCell(FrontAnsi->Cells(DataCol, Row)));
    else
        FrontWide->SetCells(DataCol, Row, CutCell(FrontWide->Cells(DataCol, Row)));
    if (BackShowsAnsi())
        BackAnsi->SetCells(DataCol, Row, CutCell(BackAnsi->Cells(DataCol, Row)));
    else
        BackWide->SetCells(DataCol, Row, CutCell(BackWide->Cells(DataCol, Row)));
}

// Raised by any of the four grids just before its current row becomes ARow.
// The pass's own moves of the other grid and of the scroll bar raise this
// again; FBusy makes those return at once. Every move is accepted.
void TGridPanel::GridSelectCell(TObject* Sender, Integer, Integer ARow, bool&) {
    if (FBusy)
        return;
    FBusy = true;
    try {
        FCurrentRow = ARow;
        UpdateHint();
        if (FLastRow != ARow) {
            TrimLastRow();
            FLastRow = ARow;
        }
        const auto* component = dynamic_cast<const TComponent*>(Sender);
        const Integer tag = component ? component->Tag() : 0;
        if (tag == 1 || tag == 2)
            ShownBack()->SetRow(ARow);
        else if (tag == 3 || tag == 4)
            ShownFront()->SetRow(ARow);
        // The bar clamps the row into its range; a real move runs
        // ScrollBarChange, whose move of the front grid ends at FBusy.
        ScrollBar->SetPosition(ARow);
        if (FNoPause == 0)
            Sleep(PassPause);
    } catch (...) {
        FBusy = false;
        throw;
    }
    FBusy = false;
    if (GridEvent)
        GridEvent->DoEvent(Sender);
}

void TGridPanel::GridKeyUp(TObject* Sender, Word&, TShiftState) {
    if (GridEvent)
        GridEvent->DoEvent(Sender);
}

void TGridPanel::ScrollBarChange(TObject*) {
    ShownFront()->SetRow(ScrollBar->Position());
}
