// The grids' compact cell texts: every text reads back as written, in place
// or on the heap, through copies, moves and rewrites from one kind to
// another (the sanitizer build checks that nothing leaks or is freed twice).

#include "platform/vcl/CellText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

const std::string Bytes[] = {
    "",
    " ",
    "a",
    "\xD6\xD0",
    std::string("\0a", 2),
    std::string(1, '\0'),
    "\xFF\xFE\x80\x81\x7F\x01\x20", // 7 bytes: the most kept in place
    "12345678",                     // 8: on the heap
    "ASCII-GBK",
    std::string(1000, 'x'),
};

const std::u16string Units[] = {
    u"",
    u" ",
    u"22001",                       // a row number: bytes in place
    u"\u00FF",                      // the largest unit kept as a byte
    u"\u0100",                      // the smallest kept as a unit
    u"\u4E2D",                      // one character
    std::u16string{0xD83D, 0xDE00}, // a pair of surrogates
    u"\uFFFF\u0000\u4E2D",          // 3 units: the most kept in place
    u"\u4E2D\u56FD\u6587\u5B57",    // 4: on the heap
    u"abcdefgh",                    // 8 bytes' worth: on the heap
    std::u16string(3, u'\0'),
    u"No.",
};

template <class S> void ExpectEveryTextKept(const std::vector<S>& Texts) {
    for (const S& text : Texts) {
        TCellText<typename S::value_type> cell(text);
        EXPECT_EQ(cell.Get(), text);
        EXPECT_TRUE(cell == text);
        EXPECT_EQ(cell.Empty(), text.empty());
        for (const S& other : Texts) {
            EXPECT_EQ(cell == other, text == other);
            // Rewritten into every other kind and back.
            TCellText<typename S::value_type> copy(cell);
            copy = other;
            EXPECT_EQ(copy.Get(), other);
            EXPECT_EQ(cell.Get(), text);
            copy = cell;
            EXPECT_EQ(copy.Get(), text);
            TCellText<typename S::value_type> moved(std::move(copy));
            EXPECT_EQ(moved.Get(), text);
            EXPECT_TRUE(copy.Empty());
            moved = TCellText<typename S::value_type>(other);
            EXPECT_EQ(moved.Get(), other);
            moved = moved;
            EXPECT_EQ(moved.Get(), other);
        }
    }
}

TEST(CellText, EveryTextReadsBackAsWritten) {
    ExpectEveryTextKept(std::vector<std::string>(std::begin(Bytes), std::end(Bytes)));
    ExpectEveryTextKept(std::vector<std::u16string>(std::begin(Units), std::end(Units)));
}

TEST(CellText, AColumnKeepsItsTextsThroughGrowth) {
    std::vector<TCellText<char16_t>> column;
    for (int i = 0; i < 1000; ++i)
        column.emplace_back(Units[static_cast<std::size_t>(i) % std::size(Units)]);
    column.resize(5000);
    for (int i = 0; i < 5000; ++i)
        EXPECT_EQ(column[static_cast<std::size_t>(i)].Get(),
                  i < 1000 ? Units[static_cast<std::size_t>(i) % std::size(Units)] : u"")
            << i;
}

} // namespace
