#pragma once
// A scheme file's bytes as the converter reads them, for tests that put one
// on the disk: TypeCode, Count, then the front and back code of each entry,
// all little-endian, zeros after the given entries, 88,012 bytes in all.

#include "platform/rtl/System.h"

#include <string>
#include <utility>
#include <vector>

using SchemeEntries = std::vector<std::pair<Word, Word>>;

inline std::string SchemeBytes(Integer TypeCode, Integer Count, const SchemeEntries& Items) {
    std::string b(88012, '\0');
    const auto put = [&b](std::size_t At, unsigned Value, int Bytes) {
        for (int i = 0; i < Bytes; ++i)
            b[At + i] = static_cast<char>(Value >> (8 * i));
    };
    put(0, static_cast<unsigned>(TypeCode), 4);
    put(4, static_cast<unsigned>(Count), 4);
    for (std::size_t k = 0; k < Items.size(); ++k) {
        put(8 + 4 * k, Items[k].first, 2);
        put(10 + 4 * k, Items[k].second, 2);
    }
    return b;
}
