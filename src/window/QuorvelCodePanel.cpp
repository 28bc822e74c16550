// The code panel: the three hexadecimal boxes, the display of the current
// row's number and codes, the boxes' change rule and the write-back.

#include "platform/rtl/SysUtils.h"
#include "table/GridPanel.h"
#include "table/HexEdit.h"
#include "window/Quorvel.h"

namespace {

AnsiString HexByte(unsigned char B) {
    static const char Digits[] = "0123456789ABCDEF";
    return AnsiString{Digits[B >> 4], Digits[B & 15]};
}

} // namespace

void TForm1::CreateHexEdits() {
    FrontHexEdit = new THexEdit(nullptr);
    BackHexEdit = new THexEdit(nullptr);
    SearchHexEdit = new THexEdit(nullptr);
    // Each text is set before the change event is bound: creation runs no
    // change rule.
    auto Change = [this](TObject* S) { HexEditChange(S); };
    FrontHexEdit->SetParent(Panel_1);
    FrontHexEdit->SetTag(1);
    FrontHexEdit->SetText("00 00");
    FrontHexEdit->OnChange = Change;
    BackHexEdit->SetParent(Panel_2);
    BackHexEdit->SetTag(2);
    BackHexEdit->SetText("00 00");
    BackHexEdit->OnChange = Change;
    SearchHexEdit->SetParent(Panel_SearchHex);
    SearchHexEdit->OnChange = Change;
}

void TForm1::ShowCurrentRow(TObject* Sender) {
    (void)Sender;
    // Before the boxes exist (the first table is built) and after the close
    // has released them, there is nothing to show the row in.
    if (!FrontHexEdit || !BackHexEdit)
        return;
    const Integer Row = Grid->GetCurrentRow();
    Panel_index->SetCaption(IntToStr(Row));
    THexEdit* Boxes[] = {FrontHexEdit, BackHexEdit};
    for (Integer Column = 1; Column <= 2; ++Column) {
        const AnsiString C = Grid->GetCellCode(Column, Row);
        AnsiString Text;
        if (C.empty())
            Text = "00 00";
        else if (C.size() == 1)
            Text = "00 " + HexByte(static_cast<unsigned char>(C[0]));
        else // the change rule puts the space between the two bytes
            Text = HexByte(static_cast<unsigned char>(C[0])) +
                   HexByte(static_cast<unsigned char>(C[1]));
        Boxes[Column - 1]->SetText(Text);
    }
}

void TForm1::HexEditChange(TObject* /*Sender*/) {}

void TForm1::Button_HexDoClick(TObject* /*Sender*/) {}
