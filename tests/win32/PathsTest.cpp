#include "platform/win32/Paths.h"

#include "platform/win32/CodePages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

std::string Utf8Of(char32_t u) {
    WideString w;
    if (u >= 0x10000) {
        w += static_cast<char16_t>(0xD800 + ((u - 0x10000) >> 10));
        w += static_cast<char16_t>(0xDC00 + ((u - 0x10000) & 0x3FF));
    } else {
        w += static_cast<char16_t>(u);
    }
    return WideToUtf8(w);
}

TEST(Paths, ProgramFormAndHostFormTurnSeparatorsAndText) {
    const struct {
        const char* program;
        const char* host;
    } cases[] = {
        {"\\opt\\quorvel\\user\\", "/opt/quorvel/user/"},
        {"\\\xD3\xC3\xBB\xA7\\\xD6\xD0.zqs", "/用户/中.zqs"},
        {"\\a\\\x80.txt", "/a/€.txt"}, // 0x80 is the euro in windows-936
        {"rel\\x", "rel/x"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HostPath(c.program), c.host) << c.host;
        EXPECT_EQ(ProgramPath(c.host), c.program) << c.host;
    }
    // The program's mixed separators reach the host as written.
    EXPECT_EQ(HostPath("\\opt\\quorvel\\/temp/tmp_1.csv"), "/opt/quorvel//temp/tmp_1.csv");
}

TEST(Paths, ABackslashByteInsideACharacterIsNoSeparator) {
    // 81 5C is one GBK character; 95 5C is one Shift-JIS character.
    EXPECT_EQ(HostPath("\\\x81\x5C"), "/乗");
    SetACP(932);
    EXPECT_EQ(HostPath("\\\x95\x5C\\a"), "/表/a");
    EXPECT_EQ(ProgramPath("/表/a"), "\\\x95\x5C\\a");
    SetACP(936);
}

TEST(Paths, EveryGbkCharacterNamesTheHostFileOfThatCharacter) {
    // A path the program built from its own GBK text must name the file of
    // the same characters on the host, and come back byte for byte.
    int checked = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead)
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            const AnsiString bytes{static_cast<char>(lead), static_cast<char>(trail)};
            const WideString w = MultiByteToWide(936, bytes);
            if (w.size() != 1 || w == u"?")
                continue;
            ++checked;
            ASSERT_EQ(HostPath(bytes), WideToUtf8(w)) << std::hex << lead << " " << trail;
            ASSERT_EQ(ProgramPath(WideToUtf8(w)), bytes) << std::hex << lead << " " << trail;
        }
    EXPECT_GT(checked, 21000);
}

TEST(Paths, EveryCharacterSurvivesTheRoundTripAndStaysDistinct) {
    std::set<AnsiString> seen;
    auto check = [&](char32_t u) {
        const std::string host = "/d/" + Utf8Of(u);
        const AnsiString program = ProgramPath(host);
        ASSERT_EQ(HostPath(program), host) << std::hex << static_cast<unsigned>(u);
        ASSERT_TRUE(seen.insert(program).second) << std::hex << static_cast<unsigned>(u);
    };
    for (char32_t u = 1; u < 0x10000; ++u)
        if (u != '/' && (u < 0xD800 || u > 0xDFFF))
            check(u);
    for (char32_t u : {0x10000u, 0x1F600u, 0x20000u, 0x10FFFFu})
        check(u);
}

TEST(Paths, NamesTheProgramTextCannotHoldSurviveTheRoundTrip) {
    const char* names[] = {
        "/tmp/한국어 😀.txt",
        "/x/\xE1\xB8\xBF\xEE\x9F\x87", // U+1E3F and U+E7C7: GB18030 and windows-936 share A8 BC
        "/x/a\\b",                     // a backslash inside a host name
        "/x/\xFF\xFE",                 // not UTF-8
        "/x/\xC0\x80z",                // overlong
        "/x/\xED\xA0\x80",             // an encoded surrogate
        "/x/\xE4\xB8",                 // truncated
    };
    for (const char* name : names)
        EXPECT_EQ(HostPath(ProgramPath(name)), name) << name;
    // The backslash of a host name does not split the name in program form.
    EXPECT_EQ(ProgramPath("/x/a\\b").rfind('\\'), 2u);
}

TEST(Paths, OtherCodePagesConvertWithTheirTable) {
    SetACP(949);
    EXPECT_EQ(ProgramPath("/한/b"), "\\\xC7\xD1\\b");
    EXPECT_EQ(HostPath("\\\xC7\xD1\\b"), "/한/b");
    SetACP(936);
}

TEST(Paths, ExecutableFolderIsTheFolderOfThisProgram) {
    const AnsiString folder = ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), '\\');
    EXPECT_EQ(folder.back(), '\\');
    EXPECT_EQ(std::filesystem::canonical("/proc/self/exe"),
              std::filesystem::path(HostPath(folder + "test_win32")));
}

} // namespace
