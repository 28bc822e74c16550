#pragma once
// A Windows code page as lookup tables, built once from its generated data on
// first use. Conversions go through these per cell and per imported line, so
// reading a character is one or two array reads.

#include "platform/win32/WinTypes.h"

#include <array>
#include <cstdint>
#include <vector>

struct TCodePageTable {
    // Marks in Single and Pair; no table maps to these noncharacters.
    static constexpr char16_t NoCharacter = 0xFFFF; // no |0 or |3 line
    static constexpr char16_t NoTrail = 0xFFFE;     // second byte outside the trail ranges

    UINT CodePage = 0;
    std::array<bool, 256> Lead{};
    // A byte that is no lead byte: its character, or NoCharacter.
    std::array<char16_t, 256> Single{};
    // lead * 256 + second byte: the character, NoCharacter, or NoTrail.
    std::vector<char16_t> Pair;
    // UTF-16 unit: its bytes (below 0x100 one byte, else lead * 256 + trail);
    // '?' for a unit with no |0 or |1 line, and for every surrogate.
    std::vector<std::uint16_t> Encode;
};

// The table of 932, 936, 949 or 950; nullptr for any other page.
const TCodePageTable* CodePageTable(UINT codePage);
