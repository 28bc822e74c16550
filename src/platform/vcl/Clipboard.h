#pragma once
// The clipboard as the model sees it: one text. Edit boxes copy into it and
// paste from it (WM_COPY, WM_CUT, WM_PASTE). The display layer keeps it in
// step with the desktop's clipboard: it puts the desktop's text here before
// it sends a paste, and takes it to the desktop from OnChange.

#include "platform/rtl/System.h"

#include <functional>

class TClipboard {
public:
    // The text as UTF-16, as the desktop holds it.
    const WideString& AsWideText() const { return FText; }
    void SetAsWideText(const WideString& Value);
    // The text in the ANSI code page, as an 8-bit control receives it
    // (characters the page lacks become '?').
    AnsiString AsText() const;
    void SetAsText(const AnsiString& Value);
    bool HasText() const { return !FText.empty(); }
    void Clear() { SetAsWideText(WideString()); }

    // Fires after every change made through this object.
    std::function<void()> OnChange;

private:
    WideString FText;
};

TClipboard* Clipboard();
