#include "table/HexEdit.h"

THexEdit::THexEdit(TComponent* AOwner) : TEdit(AOwner) {
    SetWidth(70);
    Font().SetHeight(-17);
    Font().SetName("MS Sans Serif");
    SetVisible(true);
    SetEnabled(true);
}

void THexEdit::WndProc(TMessage& Message) {
    if (Message.Msg == WM_CHAR) {
        const WPARAM c = Message.WParam;
        if (c >= 'a' && c <= 'f')
            Message.WParam = c - 32;
        else if (!(c == 8 || c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return; // discarded: it never reaches the edit box
    } else if (Message.Msg == WM_RBUTTONDOWN) {
        return;
    }
    TEdit::WndProc(Message);
}
