// The code panel: the three hexadecimal boxes, the display of the current
// row's number and codes, the boxes' change rule and the write-back.

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/win32/CodePages.h"
#include "table/GridPanel.h"
#include "table/HexEdit.h"
#include "window/Quorvel.h"

namespace {

AnsiString HexByte(unsigned char B) {
    static const char Digits[] = "0123456789ABCDEF";
    return AnsiString{Digits[B >> 4], Digits[B & 15]};
}

// The value of one hexadecimal digit of either case; -1 for anything else.
int HexDigit(char C) {
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    return -1;
}

// Two digits at Text[At], Text[At + 1] as one byte; -1 unless both are
// hexadecimal digits (a space, a sign or a prefix is not).
int HexPair(const AnsiString& Text, std::size_t At) {
    const int High = HexDigit(Text[At]);
    const int Low = HexDigit(Text[At + 1]);
    return High < 0 || Low < 0 ? -1 : High * 16 + Low;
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

// Keeps a box in the five-character form "XX XX" while the user types,
// deletes or pastes, and when the program sets a text. No digit is checked:
// any text is brought to at most five characters with a space in third
// place, and HexToChars judges it when it is used.
//
// Setting the text fires this handler again, inside SetText, for the new
// text; that text has its space in third place, so the nested run only puts
// the caret, and the caret this run puts afterwards is the one that stays.
// SetText leaves the caret at 0, so a text the program sets ('D6D0') ends
// with the caret at 1 ('D|6 D0').
void TForm1::HexEditChange(TObject* Sender) {
    auto* Box = dynamic_cast<TEdit*>(Sender);
    if (!Box)
        return;
    AnsiString T = Box->Text();
    const Integer P = Box->SelStart();
    const std::size_t N = T.size();
    if (N < 3)
        return;
    if (N == 3 && T[0] == ' ')
        return;
    if ((N == 3 || N == 4) && T[1] == ' ')
        return;
    if (N > 5)
        T.resize(5);
    if (T[2] == ' ') {
        Box->SetText(T);
        Box->SetSelStart(P);
        return;
    }
    T = T.substr(0, 2) + ' ' + T.substr(2);
    if (T.size() > 5)
        T.resize(5);
    Box->SetText(T);
    Box->SetSelStart(P + 1);
}

Boolean TForm1::HexToChars(AnsiString& Text) {
    if (Text.size() != 5 || Text[2] != ' ')
        return false;
    const int First = HexPair(Text, 0);
    const int Second = HexPair(Text, 3);
    if (First < 0 || Second < 0)
        return false;
    AnsiString Code{static_cast<char>(First), static_cast<char>(Second)};
    // Bytes up to the space (compared unsigned) are dropped from both ends.
    while (!Code.empty() && static_cast<Byte>(Code.back()) <= 0x20)
        Code.pop_back();
    while (!Code.empty() && static_cast<Byte>(Code.front()) <= 0x20)
        Code.erase(0, 1);
    Text = Code;
    return true;
}

// Writes the two codes into the current row's shown cells, front first: a
// bad back code leaves the front cell written. Neither write fires a grid
// event, so the boxes keep what the user entered.
void TForm1::Button_HexDoClick(TObject* Sender) {
    (void)Sender;
    // A click queued behind the close finds the boxes released.
    if (!FrontHexEdit || !BackHexEdit)
        return;
    AnsiString T = FrontHexEdit->Text();
    if (!HexToChars(T)) {
        ShowMessage(Ansi("1格式错误"));
        return;
    }
    Grid->SetCellCode(1, Grid->GetCurrentRow(), T);
    T = BackHexEdit->Text();
    if (!HexToChars(T)) {
        ShowMessage(Ansi("2格式错误"));
        return;
    }
    Grid->SetCellCode(2, Grid->GetCurrentRow(), T);
}
