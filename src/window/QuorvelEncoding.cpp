// The encoding menus: the check marks that mirror the table's TypeCode, and
// the choice of an encoding for the whole table or for the back column.

#include "window/Quorvel.h"

#include "platform/vcl/Dialogs.h"
#include "platform/win32/CodePages.h"
#include "table/GridPanel.h"

void TForm1::Update_mn_List1(Integer Code) {
    TMenuItem* Items[] = {mn_List1GB, mn_List1B5, mn_List1KR, mn_List1JP, mn_List1Un};
    for (TMenuItem* m : Items)
        m->SetChecked(false);
    const Integer Digit = Code / 10;
    for (TMenuItem* m : Items)
        if (m->Tag() == Digit)
            m->SetChecked(true);
}

void TForm1::Update_mn_List2(Integer Code) {
    TMenuItem* Items[] = {mn_List2GB, mn_List2B5, mn_List2KR, mn_List2JP, mn_List2UN};
    for (TMenuItem* m : Items)
        m->SetChecked(false);
    const Integer Digit = Code % 10;
    for (TMenuItem* m : Items)
        if (m->Tag() == Digit)
            m->SetChecked(true);
}

// Choosing an encoding converts no cell: it only says which grid of each
// column is shown and which code page the 8-bit grids are drawn in. The
// handlers go by the marks, not by the table: a click on the marked item
// does nothing. A column shown by its other grid has other cell codes, and
// no selection pass tells the code panel when the row stays: the handlers
// show the current row again.

void TForm1::mn_List1GBClick(TObject* Sender) {
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (!item || item->Checked())
        return;
    const Integer t = item->Tag();
    if (t >= ecGBK && t <= ecJapanese) {
        Grid->SetMode(gmAnsi);
        Grid->SetCodePage(1, static_cast<Byte>(t - 1));
        Grid->SetCodePage(2, static_cast<Byte>(t - 1));
    } else if (t == ecUnicode) {
        Grid->SetMode(gmUnicode);
    }
    ShowCurrentRow(Grid);
    Update_mn_List1(Grid->GetTypeCode());
    Update_mn_List2(Grid->GetTypeCode());
}

void TForm1::mn_List2GBClick(TObject* Sender) {
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (!item || item->Checked())
        return;
    // Only No stops; closing the box another way goes on.
    if (MessageDlg(Ansi("替换和被替换的字符采用不同的编码有可能导致转换后的文本出现大量乱码,"
                        "确认继续吗?"),
                   mtInformation, {mbYes, mbNo}, 0) == mrNo)
        return;
    const Integer t = item->Tag();
    const bool toAnsi = t >= ecGBK && t <= ecJapanese;
    const bool toUnicode = t == ecUnicode;
    // The front column keeps its kind, code page and digit.
    switch (Grid->GetMode()) {
    case gmUnicode:
        if (toAnsi) {
            Grid->SetMode(gmUnicodeAnsi);
            Grid->SetCodePage(2, static_cast<Byte>(t - 1));
        }
        break;
    case gmAnsi:
        if (toAnsi)
            Grid->SetCodePage(2, static_cast<Byte>(t - 1));
        else if (toUnicode)
            Grid->SetMode(gmAnsiUnicode);
        break;
    case gmUnicodeAnsi:
        if (toAnsi)
            Grid->SetCodePage(2, static_cast<Byte>(t - 1));
        else if (toUnicode)
            Grid->SetMode(gmUnicode);
        break;
    case gmAnsiUnicode:
        if (toAnsi) {
            Grid->SetMode(gmAnsi);
            Grid->SetCodePage(2, static_cast<Byte>(t - 1));
        }
        break;
    }
    ShowCurrentRow(Grid);
    Update_mn_List2(Grid->GetTypeCode());
}
