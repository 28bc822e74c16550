#pragma once
// Conversions between the program's 8-bit text and UTF-16, as the platform's
// MultiByteToWideChar / WideCharToMultiByte make them, with the Windows
// code-page tables.

#include "platform/rtl/System.h"
#include "platform/win32/WinTypes.h"

#include <string>
#include <string_view>

constexpr UINT CP_UTF8 = 65001;

// The ANSI code page of the running thread: 936 (GBK) unless set.
UINT GetACP();
void SetACP(UINT codePage);

// Bytes that are no character of the page become U+FFFD.
WideString MultiByteToWide(UINT codePage, const AnsiString& bytes);
// A character that the page lacks becomes '?'.
AnsiString WideToMultiByte(UINT codePage, const WideString& text);

WideString AnsiToWide(const AnsiString& s);
AnsiString WideToAnsi(const WideString& s);

// A UTF-8 source literal as text in the ANSI code page: Ansi("不存在").
AnsiString Ansi(std::string_view utf8);
// ANSI text as UTF-8, for display.
std::string AnsiToUtf8(const AnsiString& s);

// Invalid input becomes U+FFFD in both directions.
std::string WideToUtf8(const WideString& s);
WideString Utf8ToWide(std::string_view s);

// The code page of a font's character set: 134 GB2312, 136 Big5, 129 Hangul,
// 128 Shift-JIS; any other set uses the ANSI code page.
UINT CodePageOfCharset(Byte charset);

// Whether TestChar is the lead byte of a double-byte character in the code
// page (932, 936, 949, 950); false for every other page.
bool IsDBCSLeadByteEx(UINT CodePage, Byte TestChar);
