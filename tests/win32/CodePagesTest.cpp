#include "platform/win32/CodePages.h"

#include <gtest/gtest.h>

namespace {

struct CodeCase {
    UINT codePage;
    const char* utf8;
    const char* bytes;
};

// Each page's own table, the Windows private mappings included.
const CodeCase kCodes[] = {
    {936, "中", "\xD6\xD0"},
    {950, "國", "\xB0\xEA"},
    {949, "한", "\xC7\xD1"},
    {932, "日", "\x93\xFA"},
    {936, "€", "\x80"},
    {936, "A中b",
     "A\xD6\xD0"
     "b"},
    {932, "表", "\x95\x5C"},
};

TEST(CodePages, CharactersConvertBothWaysWithTheWindowsTables) {
    for (const CodeCase& c : kCodes) {
        SCOPED_TRACE(std::to_string(c.codePage) + " " + c.utf8);
        EXPECT_EQ(WideToMultiByte(c.codePage, Utf8ToWide(c.utf8)), c.bytes);
        EXPECT_EQ(WideToUtf8(MultiByteToWide(c.codePage, c.bytes)), c.utf8);
    }
}

struct WriteCase {
    UINT codePage;
    const char16_t* text;
    const char* bytes;
};

TEST(CodePages, ACharacterThePageLacksBecomesItsBestFitOrAQuestionMark) {
    const WriteCase cases[] = {
        {936, u"a한b", "a?b"},          // no Hangul in GBK
        {932, u"a한b", "a?b"},          // one '?', not the IBM table's FC FC
        {936, u"\u00A2", "\xA1\xE9"},   // best fit: the fullwidth cent
        {950, u"\u00A5", "\xA2\x44"},   // best fit: the fullwidth yen
        {932, u"\u00A5", "\x5C"},       // best fit to a single byte
        {936, u"\u00AD", "-"},          // the soft hyphen has a best fit
        {949, u"\u00AD", "\xA1\xA9"},   // and a code of its own in 949
        {949, u"a\u20AC", "a\xA2\xE6"}, // the euro is in 949, as A2 E6
        {936, u"\u20AC", "\x80"},
        // Nothing is dropped: format characters and variation selectors
        // that no page holds become '?' like any other.
        {936, u"a\u200Bb", "a?b"},
        {932, u"\uFEFFx", "?x"},
        {949, u"\u200C\u200D\u200E\u200F", "????"},
        {950, u"\u4E00\uFE0F", "\xA4\x40?"},
        // One '?' for each code point: a pair is one, a lone surrogate one.
        {950, u"😀", "?"},
        {936, u"a\xD800z", "a?z"},
        {936, u"\xDC00\xD83D", "??"},
        {932, u"\xD83D\xD83D\xDE00", "??"},
        {936, u"", ""},
        // Pages without a table of their own here convert with ICU's, by
        // the same rules.
        {1252, u"a\u200Bb\u20AC\u4E2D", "a?b\x80?"},
        {1252, u"😀", "?"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.codePage) + " " + WideToUtf8(c.text));
        EXPECT_EQ(WideToMultiByte(c.codePage, c.text), c.bytes);
    }
}

struct ReadCase {
    UINT codePage;
    const char* bytes;
    const char16_t* text; // '?' for each invalid character
};

TEST(CodePages, BytesReadAsTheirCharactersAndEachInvalidOneAsOneMark) {
    const ReadCase cases[] = {
        // 932's single bytes, as the Windows table has them.
        {932, "\x1A\x1C\x7F", u"\x1A\x1C\x7F"},
        {932, "\x80\xA0\xFD\xFE\xFF", u"\u0080\uF8F0\uF8F1\uF8F2\uF8F3"},
        {932, "\xB1", u"\uFF71"}, // a half-width katakana
        // A reverse fallback reads as its character; writing it back gives
        // the round-trip code.
        {950, "\xA2\xA4", u"\u2550"},
        {932, "\xED\x40", u"\u7E8A"},
        // A lead byte at the end, or before a byte outside the trail ranges:
        // the lead alone is invalid and the next byte is read anew.
        {936, "a\x81", u"a?"},
        {936,
         "\x81"
         "0",
         u"?0"},
        {936, "\x81\xFF", u"?\uF8F5"},
        {932, "\x81 \x82\xA0", u"? あ"},
        {949, "\xC7\x0D\x0A", u"?\r\n"},
        {950, "\xA4\xA4\xA4", u"中?"},
        // A pair inside the trail ranges that the table does not assign:
        // both bytes are one invalid character.
        {932,
         "\x85\x40"
         "A",
         u"?A"},
        {932, "\xEB\x40\x82\xA0", u"?あ"},
        {949, "\xC9\xA1", u"\uE000"}, // assigned: a private-use character
        {936, "\xD6\xD0", u"中"},     // nothing left behind by a broken text before
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.codePage) + " " + WideToUtf8(c.text));
        EXPECT_EQ(MultiByteToWide(c.codePage, c.bytes), c.text);
    }
    EXPECT_EQ(WideToMultiByte(950, u"\u2550"), "\xF9\xF9");
    EXPECT_TRUE(MultiByteToWide(936, "").empty());
}

TEST(CodePages, BytesShownOnScreenMarkInvalidCharactersWithTheReplacementCharacter) {
    EXPECT_EQ(MultiByteToWide(936, "a\x81", ShownInvalidChar), u"a\uFFFD");
    EXPECT_EQ(MultiByteToWide(932, "\x85\x40\x81 ", ShownInvalidChar), u"\uFFFD\uFFFD ");
    EXPECT_EQ(MultiByteToWide(CP_UTF8, "a\xFF", ShownInvalidChar), u"a\uFFFD");
    EXPECT_EQ(MultiByteToWide(CP_UTF8, "a\xFF"), u"a?");
    SetACP(932);
    EXPECT_EQ(AnsiToUtf8("\x85\x40\x93\xFA"), "\xEF\xBF\xBD日");
    EXPECT_EQ(AnsiToWide("\x85\x40\x93\xFA"), u"?日");
    SetACP(936);
}

TEST(CodePages, Utf8ConversionsMarkInvalidInputWithTheReplacementCharacter) {
    EXPECT_EQ(Utf8ToWide("a\xFF"
                         "b"),
              u"a\uFFFDb");
    EXPECT_EQ(WideToUtf8(u"\xDC00"), "\xEF\xBF\xBD");
}

TEST(CodePages, Utf8CarriesCharactersOutsideTheBmp) {
    EXPECT_EQ(Utf8ToWide("😀"), u"\xD83D\xDE00");
    EXPECT_EQ(WideToUtf8(u"\xD83D\xDE00"), "😀");
}

TEST(CodePages, AnsiTextFollowsTheAnsiCodePage) {
    EXPECT_EQ(GetACP(), 936u);
    EXPECT_EQ(Ansi("不存在"), "\xB2\xBB\xB4\xE6\xD4\xDA");
    EXPECT_EQ(AnsiToUtf8("\xD6\xD0"), "中");
    EXPECT_EQ(AnsiToWide("\xD6\xD0"), u"中");
    EXPECT_EQ(WideToAnsi(u"中"), "\xD6\xD0");

    // The program's own literals take the page's best fit as well.
    EXPECT_EQ(Ansi("¢"), "\xA1\xE9");

    SetACP(950);
    EXPECT_EQ(Ansi("國"), "\xB0\xEA");
    EXPECT_EQ(AnsiToUtf8("\xB0\xEA"), "國");
    SetACP(932);
    EXPECT_EQ(Ansi("表¥"), "\x95\x5C\x5C");
    SetACP(936);
}

TEST(CodePages, CharsetNamesItsCodePage) {
    const struct {
        Byte charset;
        UINT codePage;
    } cases[] = {{134, 936}, {136, 950}, {129, 949}, {128, 932}, {0, 936}, {1, 936}, {238, 936}};
    for (const auto& c : cases)
        EXPECT_EQ(CodePageOfCharset(c.charset), c.codePage) << int(c.charset);
    SetACP(949);
    EXPECT_EQ(CodePageOfCharset(0), 949u);
    EXPECT_EQ(CodePageOfCharset(134), 936u);
    SetACP(936);
}

TEST(CodePages, LeadBytesOfTheDoubleBytePages) {
    struct Case {
        UINT CodePage;
        Byte Lead;
        bool Expected;
    };
    const Case cases[] = {
        {936, 0x80, false},  {936, 0x81, true}, {936, 0xFE, true},  {936, 0xFF, false},
        {950, 0xA4, true},   {949, 0xC7, true}, {932, 0x93, true},  {932, 0xA0, false},
        {932, 0xB1, false},  {932, 0xE0, true}, {932, 0xFD, false}, {936, 0x41, false},
        {1252, 0xC7, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsDBCSLeadByteEx(c.CodePage, c.Lead), c.Expected)
            << c.CodePage << " " << int(c.Lead);
}

} // namespace
