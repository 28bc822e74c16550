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

TEST(CodePages, ACharacterThePageLacksBecomesAQuestionMark) {
    const CodeCase cases[] = {
        {936, "a한b", "a?b"},                // no Hangul in GBK
        {932, "a한b", "a?b"},                // the windows-31j table's own substitute is FC FC
        {950, "😀", "?"},                     // one mark for the whole surrogate pair
        {949, "a\xE2\x82\xAC", "a\xA2\xE6"}, // the euro is in 949, as A2 E6
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.codePage) + " " + c.utf8);
        EXPECT_EQ(WideToMultiByte(c.codePage, Utf8ToWide(c.utf8)), c.bytes);
    }
    EXPECT_EQ(WideToMultiByte(936, u"a\xD800z"), "a?z"); // a lone surrogate
}

TEST(CodePages, InvalidBytesBecomeReplacementCharacters) {
    EXPECT_EQ(MultiByteToWide(936, "\x81"), u"\uFFFD");
    EXPECT_EQ(MultiByteToWide(949, "a\xC7"), u"a\uFFFD");
    // A truncated character leaves nothing behind in the cached converter.
    EXPECT_EQ(MultiByteToWide(936, "\xD6\xD0"), u"中");
    EXPECT_EQ(Utf8ToWide("a\xFF"
                         "b"),
              u"a\uFFFDb");
    EXPECT_EQ(WideToUtf8(u"\xDC00"), "\xEF\xBF\xBD");
    EXPECT_TRUE(MultiByteToWide(936, "").empty());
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

    SetACP(950);
    EXPECT_EQ(Ansi("國"), "\xB0\xEA");
    EXPECT_EQ(AnsiToUtf8("\xB0\xEA"), "國");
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
        {936, 0x80, false}, {936, 0x81, true},  {936, 0xFE, true},  {936, 0xFF, false},
        {950, 0xA4, true},  {949, 0xC7, true},  {932, 0x93, true},  {932, 0xA0, false},
        {932, 0xB1, false}, {932, 0xE0, true},  {932, 0xFD, false}, {936, 0x41, false},
        {1252, 0xC7, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsDBCSLeadByteEx(c.CodePage, c.Lead), c.Expected)
            << c.CodePage << " " << int(c.Lead);
}

} // namespace
