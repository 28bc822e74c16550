#pragma once
// What the randomised tests share: the generator, a number drawn from a
// range, a text's units shown as hexadecimal numbers, and a GBK character of
// its own for every row of the largest table.

#include "platform/rtl/System.h"

#include <random>
#include <sstream>
#include <string>
#include <type_traits>

using Rng = std::mt19937;

inline Integer Pick(Rng& R, Integer Lo, Integer Hi) {
    return std::uniform_int_distribution<Integer>(Lo, Hi)(R);
}

// "d6.d0." for the two bytes D6 D0; a UTF-16 text unit by unit.
template <class S> std::string UnitsText(const S& Text) {
    std::ostringstream out;
    for (auto c : Text)
        out << std::hex << static_cast<unsigned>(static_cast<std::make_unsigned_t<decltype(c)>>(c))
            << '.';
    return out.str();
}

// Row r's own GBK character (rows 1 to 23,940): lead bytes 81 to FE, trail
// bytes 40 to FE without 7F.
inline std::string RowCharacter(Integer Row) {
    const Integer trail = 0x40 + (Row - 1) % 190;
    return {static_cast<char>(0x81 + (Row - 1) / 190), static_cast<char>(trail + (trail >= 0x7F))};
}
