#include "platform/win32/FileSearch.h"

#include "platform/win32/CodePages.h"
#include "platform/win32/Paths.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(FileSearch, MasksMatchAsOnThePlatform) {
    const struct {
        const char* name;
        const char* mask;
        bool match;
    } cases[] = {
        {"a.txt", "*.txt", true},
        {"A.TXT", "*.txt", true}, // without regard to case
        {"É.txt", "é.TXT", true},
        {"a.txt.bak", "*.txt", false},
        {"x.csvx", "*.csv", false},
        {".txt", "*.txt", true},
        {"abc", "*.*", true}, // "*.*" is every name, with a dot or not
        {"a.b.c", "*.*", true},
        {"abc", "*", true},
        {".", "*", true},
        {"file1.txt", "file?.txt", true},
        {"file.txt", "file?.txt", true}, // '?' before a dot may match nothing
        {"file12.txt", "file?.txt", false},
        {"ab", "a?", true},
        {"a", "a?", true}, // ... and at the end of the mask
        {"abc", "a?", false},
        {"中文.txt", "??.txt", true}, // '?' is a character, not a byte
        {"中文.txt", "?.txt", false},
        {"中文.txt", "中*", true},
        {"report", "report", true},
        {"report", "repor", false},
        {"a", "", false},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*a*a*c", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesMask(c.name, c.mask), c.match) << c.name << " ~ " << c.mask;
}

class FileSearchFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Write("a.txt");
        dir.Write("B.TXT");
        dir.Write("c.csv");
        dir.Write("中文.txt");
        dir.MakeDir("sub.txt");
    }

    // Every entry the search reports for the mask, name -> attributes.
    std::map<AnsiString, DWORD> Find(const AnsiString& mask) {
        std::map<AnsiString, DWORD> found;
        WIN32_FIND_DATAA data;
        HANDLE h = FindFirstFileA((ProgramPath(dir.path()) + "\\" + mask).c_str(), &data);
        if (h == INVALID_HANDLE_VALUE)
            return found;
        do {
            EXPECT_TRUE(found.emplace(data.cFileName, data.dwFileAttributes).second);
        } while (FindNextFileA(h, &data));
        EXPECT_TRUE(FindClose(h));
        return found;
    }

    TempDir dir;
};

TEST_F(FileSearchFolder, ReportsEveryMatchingEntryWithItsAttributes) {
    const std::map<AnsiString, DWORD> expected = {
        {"a.txt", FILE_ATTRIBUTE_NORMAL},
        {"B.TXT", FILE_ATTRIBUTE_NORMAL},
        {Ansi("中文.txt"), FILE_ATTRIBUTE_NORMAL},
        {"sub.txt", FILE_ATTRIBUTE_DIRECTORY},
    };
    EXPECT_EQ(Find("*.txt"), expected);
    EXPECT_EQ(Find("*.CSV"), (std::map<AnsiString, DWORD>{{"c.csv", FILE_ATTRIBUTE_NORMAL}}));
    const auto all = Find("*");
    EXPECT_EQ(all.size(), 7u); // the five entries, "." and ".."
    EXPECT_EQ(all.at("."), FILE_ATTRIBUTE_DIRECTORY);
}

TEST_F(FileSearchFolder, NothingFoundGivesNoSearch) {
    WIN32_FIND_DATAA data;
    EXPECT_EQ(FindFirstFileA((ProgramPath(dir.path()) + "\\*.zqs").c_str(), &data),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(FindFirstFileA((ProgramPath(dir.path()) + "\\missing\\*").c_str(), &data),
              INVALID_HANDLE_VALUE);
    EXPECT_FALSE(FindClose(INVALID_HANDLE_VALUE));
    EXPECT_FALSE(FindNextFileA(INVALID_HANDLE_VALUE, &data));
}

TEST_F(FileSearchFolder, AFolderWithGbkNameIsSearched) {
    dir.Write("文件夹/x.txt");
    WIN32_FIND_DATAA data;
    const AnsiString folder = ProgramPath(dir.path()) + Ansi("\\文件夹\\");
    HANDLE h = FindFirstFileA((folder + "*.txt").c_str(), &data);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_STREQ(data.cFileName, "x.txt");
    EXPECT_FALSE(FindNextFileA(h, &data));
    FindClose(h);
}

} // namespace
