#pragma once
// Colours, character sets and fonts.

#include "platform/rtl/System.h"

#include <functional>

// A colour: $00BBGGRR, or a system colour (high bit set, low byte the
// system colour index) that the peer resolves from the desktop's palette.
using TColor = Integer;

constexpr TColor SystemColor(int Index) {
    return static_cast<TColor>(0x80000000u | static_cast<unsigned>(Index));
}

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor clScrollBar = SystemColor(0);
constexpr TColor clBackground = SystemColor(1);
constexpr TColor clActiveCaption = SystemColor(2);
constexpr TColor clInactiveCaption = SystemColor(3);
constexpr TColor clMenu = SystemColor(4);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowFrame = SystemColor(6);
constexpr TColor clMenuText = SystemColor(7);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clCaptionText = SystemColor(9);
constexpr TColor clActiveBorder = SystemColor(10);
constexpr TColor clInactiveBorder = SystemColor(11);
constexpr TColor clAppWorkSpace = SystemColor(12);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clInactiveCaptionText = SystemColor(19);
constexpr TColor clBtnHighlight = SystemColor(20);
constexpr TColor cl3DDkShadow = SystemColor(21);
constexpr TColor cl3DLight = SystemColor(22);
constexpr TColor clInfoText = SystemColor(23);
constexpr TColor clInfoBk = SystemColor(24);

// Character sets of a font. A grid draws its 8-bit cells in the code page
// of its font's set (CodePageOfCharset in win32/CodePages.h).
using TFontCharset = Byte;
constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset SYMBOL_CHARSET = 2;
constexpr TFontCharset SHIFTJIS_CHARSET = 128;
constexpr TFontCharset HANGEUL_CHARSET = 129;
constexpr TFontCharset GB2312_CHARSET = 134;
constexpr TFontCharset CHINESEBIG5_CHARSET = 136;
constexpr TFontCharset OEM_CHARSET = 255;

// Screen resolution that font sizes are converted with.
constexpr Integer ScreenPixelsPerInch = 96;

// A font description. Height is the truth: negative, it is the character
// height in pixels (-11 for 8 points); positive, the cell height. Size is
// points and is derived: Size = -Height * 72 / 96, rounded as the platform's
// MulDiv rounds (half away from zero); setting Size sets
// Height = -Size * 96 / 72 the same way (12 points -> -16, -17 -> 13).
// Every real change calls OnChange once; setting an equal value changes
// nothing.
class TFont {
public:
    TFont() = default;
    TFont(const TFont& Other);
    TFont& operator=(const TFont& Other); // Assign: takes the description, keeps OnChange

    const AnsiString& Name() const { return FName; }
    void SetName(const AnsiString& Value);
    Integer Height() const { return FHeight; }
    void SetHeight(Integer Value);
    Integer Size() const;
    void SetSize(Integer Value);
    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    // Takes Name, Height, Charset and Color of Source; one OnChange at most.
    void Assign(const TFont& Source);
    bool SameAs(const TFont& Other) const;

    std::function<void()> OnChange;

private:
    void Changed();

    AnsiString FName = "MS Sans Serif";
    Integer FHeight = -11;
    TFontCharset FCharset = DEFAULT_CHARSET;
    TColor FColor = clWindowText;
};

// The platform's MulDiv: a * b / c rounded to the nearest, halves away from
// zero; c == 0 gives -1.
Integer MulDiv(Integer a, Integer b, Integer c);
