#pragma once
// 8-bit text on screen. The model never converts an 8-bit control's bytes:
// they are shown, and what the user types is encoded, in the code page of
// the control's font's character set.

#include "platform/rtl/System.h"
#include "platform/win32/WinTypes.h"

#include <QString>

#include <vector>

class TControl;

// The code page of the control's font's character set (the ANSI code page
// for the default set).
UINT ControlCodePage(const TControl& Control);

// Bytes as the platform draws them: invalid bytes show as U+FFFD.
QString ShownBytes(const AnsiString& Bytes, UINT CodePage);
QString ShownWide(const WideString& Text);

// An 8-bit text decoded character by character, with the place of every
// character in the bytes and in the shown UTF-16 text, so that a caret or
// a selection can cross between the two.
class TShownText {
public:
    TShownText() = default;
    TShownText(const AnsiString& Bytes, UINT CodePage);
    // A UTF-16 text: both positions are the same.
    explicit TShownText(const WideString& Text);

    const QString& Text() const { return FText; }
    // The shown position of a byte position; a position inside a character
    // goes to the character's end.
    int ToShown(Integer Pos) const;
    // The byte position of a shown position, by the same rule.
    Integer ToModel(int Pos) const;

private:
    QString FText;
    // Where each character starts, and the end, in both texts.
    std::vector<Integer> FModelStarts{0};
    std::vector<int> FShownStarts{0};
};

