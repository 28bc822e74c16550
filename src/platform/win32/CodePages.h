#pragma once
// Conversions between the program's 8-bit text and UTF-16, as the platform's
// MultiByteToWideChar / WideCharToMultiByte make them without flags, with the
// Windows tables of 932, 936, 949 and 950 (the .ucm files of the shared data,
// turned into lookup tables by the build).
//
// Bytes to UTF-16 (the round-trip and reverse-fallback lines):
//  - A byte that the page's states make a single byte is its character.
//  - A lead byte followed by a byte inside the trail ranges is read with it
//    as one two-byte sequence, whether the pair is assigned or not: an
//    unassigned pair is one invalid character for both bytes.
//  - A lead byte followed by a byte outside the trail ranges, or at the end
//    of the text, is an invalid character by itself; the byte after it is
//    read again from the start (so "\x81" "A" gives an invalid character
//    and "A").
//  - Each invalid character gives one UTF-16 unit: the page's default
//    character '?' in the platform's conversion (what the text import and
//    the clipboard fill UTF-16 text with), U+FFFD where bytes are shown on
//    screen (ShownInvalidChar), so that the user sees them as broken.
// UTF-16 to bytes (the round-trip and best-fit lines, as the platform's
// default conversion applies best fit, e.g. U+00A2 to A1 E9 in 936): a
// character with neither becomes '?', and nothing is ever dropped, also not
// U+200B, U+FEFF or the other format characters. A surrogate pair (one code
// point outside the BMP, which no page holds) becomes one '?'; a lone
// surrogate becomes '?'.
// Any other page converts with ICU's table of that name, by the same rules
// for what it lacks.

#include "platform/rtl/System.h"
#include "platform/win32/WinTypes.h"

#include <string>
#include <string_view>

constexpr UINT CP_UTF8 = 65001;

// What a byte sequence that is no character of its page shows as.
constexpr char16_t ShownInvalidChar = u'\uFFFD';

// The ANSI code page of the running thread: 936 (GBK) unless set.
UINT GetACP();
void SetACP(UINT codePage);

// Each byte sequence that is no character of the page becomes invalid.
WideString MultiByteToWide(UINT codePage, const AnsiString& bytes, char16_t invalid = u'?');
// A character that the page lacks becomes '?'.
AnsiString WideToMultiByte(UINT codePage, const WideString& text);

WideString AnsiToWide(const AnsiString& s);
AnsiString WideToAnsi(const WideString& s);

// A UTF-8 source literal as text in the ANSI code page: Ansi("不存在").
AnsiString Ansi(std::string_view utf8);
// ANSI text as UTF-8, for display: invalid bytes become U+FFFD.
std::string AnsiToUtf8(const AnsiString& s);

// Invalid input becomes U+FFFD in both directions.
std::string WideToUtf8(const WideString& s);
WideString Utf8ToWide(std::string_view s);

// The code page of a font's character set: 134 GB2312, 136 Big5, 129 Hangul,
// 128 Shift-JIS; any other set uses the ANSI code page.
UINT CodePageOfCharset(Byte charset);

// Whether TestChar is the lead byte of a double-byte character in the code
// page (932, 936, 949, 950, from the page's table); false for every other
// page.
bool IsDBCSLeadByteEx(UINT CodePage, Byte TestChar);
