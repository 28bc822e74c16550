// The grid panel's cell codes and its column swap.

#include "table/Global.h"
#include "table/GridPanel.h"

#include <vector>

namespace {

// Column copy: every cell of the target's data column, header included,
// takes the source's text of the same row unchanged; an empty text stays
// empty. Both grids have the same rows.
template <class G> void CopyColumn(const G* Source, G* Target) {
    for (Integer r = 0; r < Target->RowCount(); ++r)
        Target->SetCells(DataCol, r, Source->Cells(DataCol, r));
}

// The column rewrite exchange of gmUnicode and gmAnsi: Front takes Back's
// cells by copy, Back the former front cells by rewrite (an empty one
// becomes " ").
template <class G> void ExchangeColumns(G* Front, G* Back) {
    const auto texts = Front->GetColumnTexts(DataCol);
    CopyColumn(Back, Front);
    Back->AssignColumn(DataCol, texts);
}

} // namespace

AnsiString TGridPanel::GetCellCode(Integer Column, Integer Row) const {
    if (Column == 1)
        return FrontShowsAnsi() ? FrontAnsi->Cells(DataCol, Row)
                                : WideCharCode(FrontWide->Cells(DataCol, Row));
    return BackShowsAnsi() ? BackAnsi->Cells(DataCol, Row)
                           : WideCharCode(BackWide->Cells(DataCol, Row));
}

void TGridPanel::SetCellCode(Integer Column, Integer Row, const AnsiString& Code) {
    if (Column == 1) {
        if (FrontShowsAnsi())
            FrontAnsi->SetCells(DataCol, Row, Code);
        else
            FrontWide->SetCells(DataCol, Row, CodeToWideChar(Code));
    } else if (BackShowsAnsi()) {
        BackAnsi->SetCells(DataCol, Row, Code);
    } else {
        BackWide->SetCells(DataCol, Row, CodeToWideChar(Code));
    }
}

void TGridPanel::SwapColumns() {
    const TGridMode mode = FMode;
    switch (mode) {
    case gmUnicode:
        ExchangeColumns(FrontWide, BackWide);
        break;
    case gmAnsi:
        ExchangeColumns(FrontAnsi, BackAnsi);
        break;
    case gmUnicodeAnsi:
        CopyColumn(BackAnsi, FrontAnsi);
        CopyColumn(FrontWide, BackWide);
        break;
    case gmAnsiUnicode:
        CopyColumn(FrontAnsi, BackAnsi);
        CopyColumn(BackWide, FrontWide);
        break;
    default:
        break;
    }

    // The encodings trade places; a UTF-16 digit has no 8-bit grid to set.
    const Integer front = FTypeCode / 10;
    const Integer back = FTypeCode % 10;
    if (front >= ecGBK && front <= ecJapanese)
        SetCodePage(2, static_cast<Byte>(front - 1));
    if (back >= ecGBK && back <= ecJapanese)
        SetCodePage(1, static_cast<Byte>(back - 1));

    if (mode == gmUnicodeAnsi)
        SetMode(gmAnsiUnicode);
    else if (mode == gmAnsiUnicode)
        SetMode(gmUnicodeAnsi);
}
