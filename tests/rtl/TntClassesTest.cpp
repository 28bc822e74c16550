#include "platform/rtl/TntClasses.h"

#include "platform/win32/CodePages.h"
#include "platform/win32/Paths.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;
using Lines = std::vector<WideString>;

Lines Load(const std::string& content) {
    TempDir dir;
    TTntWideStringList list;
    list.Add(u"old");
    list.LoadFromFile(ProgramPath(dir.Write("in.txt", content)));
    Lines out;
    for (Integer i = 0; i < list.Count(); ++i)
        out.push_back(list[i]);
    return out;
}

TEST(TntWideStringList, EightBitTextIsReadWithTheAnsiCodePage) {
    const UINT saved = GetACP();
    SetACP(936);
    // A broken character becomes the page's default character, as the
    // platform's conversion makes it.
    EXPECT_EQ(Load("\xD6\xD0\xCE\xC4\r\nA,\xB0\n"), (Lines{u"中文", u"A,?"}));
    SetACP(950);
    EXPECT_EQ(Load("\xA4\xA4\r\n"), Lines{u"中"});
    SetACP(saved);
}

TEST(TntWideStringList, ByteOrderMarkFFFEMeansUtf16) {
    const struct {
        std::string content;
        Lines lines;
    } cases[] = {
        {"\xFF\xFE"s, {}},
        {"\xFF\xFE-N\r\0A\0\n\0"s, {u"中", u"A"}},
        {"\xFF\xFE\x0D\x0A\r\0\n\0"s, {u"\u0A0D"}}, // one unit, no line end
        {"\xFF\xFE\x61\0\0\0\x62\0"s, {u"a"}},      // the text ends at the first NUL unit
        {"\xFF\xFE\x61\0\x62"s, {u"a"}},            // half a unit is dropped
    };
    for (const auto& c : cases)
        EXPECT_EQ(Load(c.content), c.lines) << testing::PrintToString(c.content);
}

TEST(TntWideStringList, AMissingFileRaisesAndKeepsTheList) {
    TempDir dir;
    TTntWideStringList list;
    list.Add(u"kept");
    EXPECT_THROW(list.LoadFromFile(ProgramPath(dir / "none.txt")), EFOpenError);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0], u"kept");
}

} // namespace
