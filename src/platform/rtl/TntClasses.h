#pragma once
// The list of UTF-16 lines.

#include "platform/rtl/Classes.h"

class TTntWideStringList : public strings_detail::TStringsOf<WideString> {
public:
    // Replaces the lines by those of the file (a program path). A file that
    // starts with the UTF-16 little-endian byte-order mark FF FE is read as
    // UTF-16; any other is 8-bit text in the ANSI code page. When the file
    // cannot be read the list stays as it was.
    void LoadFromFile(const AnsiString& FileName);
};
