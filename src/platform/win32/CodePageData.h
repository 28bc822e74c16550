#pragma once
// The Windows code-page tables as the build step tools/UcmTables.cpp reads
// them from the .ucm files of the shared data (the file that defines these
// is generated into the build folder).

#include "platform/win32/WinTypes.h"

#include <cstddef>
#include <cstdint>

struct TCodePageData {
    UINT CodePage;
    // 256 characters, one a byte, from the page's first state line: 's' a
    // character of one byte, 'l' the lead byte of a two-byte character, '-'
    // no character.
    const char* ByteKinds;
    // 256 characters from the second state line: '1' where a byte may follow
    // a lead byte.
    const char* TrailBytes;
    // (bytes << 16) | UTF-16 unit, bytes as lead * 256 + trail or the single
    // byte: the round-trip and reverse-fallback lines, for reading bytes.
    const std::uint32_t* ToUnicode;
    std::size_t ToUnicodeCount;
    // (UTF-16 unit << 16) | bytes: the round-trip and best-fit lines, for
    // writing bytes.
    const std::uint32_t* FromUnicode;
    std::size_t FromUnicodeCount;
};

extern const TCodePageData kCodePageData[];
extern const std::size_t kCodePageDataCount;
