#include "platform/rtl/Classes.h"

#include "platform/win32/Paths.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

namespace {

using Lines = std::vector<AnsiString>;

Lines LinesOf(const TStringList& list) {
    Lines out;
    for (Integer i = 0; i < list.Count(); ++i)
        out.push_back(list[i]);
    return out;
}

TEST(StringList, LoadFromFileSplitsLinesByThePlatformsRules) {
    using namespace std::string_literals;
    const struct {
        std::string content;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\n\r\n", {"a", ""}}, // two ends at the end: one empty line
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a\n\rb", {"a", "", "b"}}, // LF CR is two ends
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\0b\nc"s, {"a"}}, // the text ends at the first NUL
        {"ab\nc\0\nd"s, {"ab", "c"}},
        {"\0abc"s, {}},
        {" a , b \r\n\xD6\xD0,\x81\x5C\r\n",
         {" a , b ", "\xD6\xD0,\x81\x5C"}}, // bytes as they stand
    };
    TempDir dir;
    for (const auto& c : cases) {
        const AnsiString name = ProgramPath(dir.Write("in.txt", c.content));
        TStringList list;
        list.Add("old");
        list.LoadFromFile(name);
        EXPECT_EQ(LinesOf(list), c.lines) << testing::PrintToString(c.content);
    }
}

TEST(StringList, EditsMoveLinesAsThePlatformsListDoes) {
    TStringList list;
    EXPECT_EQ(list.Add("a"), 0);
    EXPECT_EQ(list.Add("b"), 1);
    list.Add("c");
    list.Move(0, 2);
    EXPECT_EQ(LinesOf(list), (Lines{"b", "c", "a"}));
    list.Move(2, 0);
    EXPECT_EQ(LinesOf(list), (Lines{"a", "b", "c"}));
    list.Insert(1, "x");
    list.Insert(4, "end"); // Count appends
    list.Delete(0);
    list[0] = "y";
    EXPECT_EQ(LinesOf(list), (Lines{"y", "b", "c", "end"}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(StringList, AnIndexOutsideTheListRaisesAndChangesNothing) {
    const struct {
        const char* what;
        Integer index;
        std::function<void(TStringList&)> step;
    } cases[] = {
        {"get 3", 3, [](TStringList& l) { (void)l[3]; }},
        {"get -1", -1, [](TStringList& l) { (void)l[-1]; }},
        {"insert 4", 4, [](TStringList& l) { l.Insert(4, "x"); }},
        {"insert -1", -1, [](TStringList& l) { l.Insert(-1, "x"); }},
        {"delete 3", 3, [](TStringList& l) { l.Delete(3); }},
        {"move from 3", 3, [](TStringList& l) { l.Move(3, 0); }},
        {"move to 3", 3, [](TStringList& l) { l.Move(0, 3); }},
    };
    for (const auto& c : cases) {
        TStringList list;
        list.Add("a");
        list.Add("b");
        list.Add("c");
        try {
            c.step(list);
            ADD_FAILURE() << "no error: " << c.what;
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message, "List index out of bounds (" + std::to_string(c.index) + ")");
        }
        EXPECT_EQ(LinesOf(list), (Lines{"a", "b", "c"})) << c.what;
    }
}

TEST(StringList, AFileThatCannotBeOpenedNamesItsFullPathAndReason) {
    TempDir dir;
    dir.MakeDir("folder");
    const AnsiString base = ProgramPath(dir.path()) + "\\";
    const AnsiString prefix = "Cannot open file \"";
    const AnsiString names[] = {base + "missing.txt", base + "folder"};
    for (const auto& name : names) {
        TStringList list;
        list.Add("kept");
        try {
            list.LoadFromFile(name);
            ADD_FAILURE() << "no error for " << name;
        } catch (const EFOpenError& e) {
            const AnsiString head = prefix + name + "\". ";
            EXPECT_EQ(e.Message.substr(0, head.size()), head);
            EXPECT_GT(e.Message.size(), head.size()) << "no reason given";
        }
        EXPECT_EQ(LinesOf(list), Lines{"kept"});
    }

    // A relative name is shown from the current folder.
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    TStringList list;
    try {
        list.LoadFromFile("rel.txt");
        ADD_FAILURE() << "no error";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Message.substr(0, prefix.size() + base.size() + 9),
                  prefix + base + "rel.txt\".");
    }
    ASSERT_EQ(chdir(old), 0);
}

} // namespace
