#include "platform/vcl/Clipboard.h"

#include "platform/win32/CodePages.h"

void TClipboard::SetAsWideText(const WideString& Value) {
    FText = Value;
    if (OnChange)
        OnChange();
}

AnsiString TClipboard::AsText() const {
    return WideToAnsi(FText);
}

void TClipboard::SetAsText(const AnsiString& Value) {
    SetAsWideText(AnsiToWide(Value));
}

TClipboard* Clipboard() {
    static TClipboard clipboard;
    return &clipboard;
}
