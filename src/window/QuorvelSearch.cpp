// The character and code search over both columns of the table.

#include "platform/vcl/Dialogs.h"
#include "platform/win32/CodePages.h"
#include "table/Global.h"
#include "table/GridPanel.h"
#include "table/HexEdit.h"
#include "window/Quorvel.h"

// One handler for both buttons, told apart by their Tag: 1 searches for the
// first character of TntEdit_Search, any other Tag for the code in
// SearchHexEdit.
//
// The character search has two keys: the character as text in the ANSI code
// page of the running thread (the platform's conversion, with its best fit
// for characters the page lacks; never the columns' code pages), and its
// 16-bit code, high byte first. A row matches when its front or back cell
// code (the shown grid's) equals either key byte for byte, so the keys find
// cells of either kind whenever the bytes agree. The search looks at the
// rows after the current one, then from row 1 up to the current one, which
// it tests last, and selects the first match; it changes no cell.
void TForm1::Button_SearchStrClick(TObject* Sender) {
    auto* Clicked = dynamic_cast<TComponent*>(Sender);
    AnsiString First, Second;
    if (Clicked && Clicked->Tag() == 1) {
        const WideString& Text = TntEdit_Search->Text();
        if (Text.empty()) {
            ShowMessage(Ansi("未输入搜索字符."));
            return;
        }
        // Only the first UTF-16 unit counts: the rest of the text, and the
        // second half of a character above the basic plane, are ignored.
        const WideString W(1, Text[0]);
        First = WideToAnsi(W);
        Second = WideCharCode(W);
    } else {
        // A click queued behind the close finds the box released.
        if (!SearchHexEdit)
            return;
        AnsiString T = SearchHexEdit->Text();
        if (!HexToChars(T)) {
            ShowMessage(Ansi("格式错误"));
            return;
        }
        First = T;
        Second = T;
    }

    // Read once: the passes below change neither.
    const Integer RowCount = Grid->GetRowCount();
    const Integer Current = Grid->GetCurrentRow();
    auto Matches = [&](Integer Row) {
        const AnsiString Front = Grid->GetCellCode(1, Row);
        if (Front == First || Front == Second)
            return true;
        const AnsiString Back = Grid->GetCellCode(2, Row);
        return Back == First || Back == Second;
    };
    for (Integer Row = Current + 1; Row <= RowCount; ++Row) {
        if (Matches(Row)) {
            Grid->SelectRow(Row);
            return;
        }
    }
    for (Integer Row = 1; Row <= Current; ++Row) {
        if (Matches(Row)) {
            Grid->SelectRow(Row);
            return;
        }
    }
    ShowMessage(Ansi("找不到指定字符。"));
}
