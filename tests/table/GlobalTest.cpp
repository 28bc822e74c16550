#include "table/Global.h"

#include "platform/rtl/Classes.h"
#include "platform/win32/CodePages.h"
#include "platform/win32/Paths.h"
#include "support/StarterSpy.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

using Args = std::vector<std::string>;

TEST(Global, FolderAndNameSplitAtTheLastBackslashByte) {
    const struct {
        AnsiString path, folder, name;
    } cases[] = {
        {"", "", ""},
        {"name.zqs", "", "name.zqs"},
        {"c:\\a\\b.zqs", "c:\\a\\", "b.zqs"},
        {"c:\\a\\", "c:\\a\\", ""},
        {"/a/b.zqs", "", "/a/b.zqs"}, // '/' and ':' are no separators
        {"c:b", "", "c:b"},
        {"\\x\\/temp/tmp", "\\x\\", "/temp/tmp"},
        // 81 5C is one GBK character, but its second byte is a backslash.
        {"a\\\x81\x5C"
         "b",
         "a\\\x81\x5C", "b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FolderOfPath(c.path), c.folder) << c.path;
        EXPECT_EQ(NameOfPath(c.path), c.name) << c.path;
        EXPECT_EQ(FolderOfPath(c.path) + NameOfPath(c.path), c.path);
    }
}

TEST(Global, WideCharCodeIsTheFirstUnitHighByteFirst) {
    const struct {
        WideString w;
        AnsiString code;
    } cases[] = {
        {u"", ""},
        {u"A", AnsiString("\x00\x41", 2)},
        {u"\u4E2D", "\x4E\x2D"},
        {u"\u4E2DA\u6587", "\x4E\x2D"},
        {WideString(1, u'\0'), AnsiString(2, '\0')},
        {u"\xD83D\xDE00", "\xD8\x3D"}, // the first half of a surrogate pair
        {u"\xFFFF", "\xFF\xFF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WideCharCode(c.w), c.code) << WideToUtf8(c.w);
}

TEST(Global, CodeToWideCharIsOneUnitFromTheFirstTwoBytes) {
    const struct {
        AnsiString code;
        WideString w;
    } cases[] = {
        {"", u""},
        {"\x4E", u""},
        {AnsiString(2, '\0'), WideString(1, u'\0')}, // one character U+0000, not empty
        {"\x4E\x2D\x41", u"\u4E2D"},
        {"\xFF\xFE", u"\xFFFE"}, // bytes are unsigned
        {AnsiString("\x00\x41", 2), u"A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CodeToWideChar(c.code), c.w) << c.code.size();
        if (c.code.size() >= 2) {
            EXPECT_EQ(WideCharCode(CodeToWideChar(c.code)), c.code.substr(0, 2));
        }
    }
}

TEST(Global, UniqueFileNameTakesTheFirstFreeNumber) {
    const struct {
        std::vector<std::string> files, folders;
        const char* expected;
    } cases[] = {
        {{}, {}, "_1.csv"},
        {{"tmp_1.csv", "tmp_2.csv"}, {}, "_3.csv"},
        {{"tmp_2.csv"}, {}, "_1.csv"},
        {{"tmp_1.csv", "tmp_3.csv"}, {}, "_2.csv"},
        {{"tmp_1.txt"}, {"tmp_1.csv"}, "_1.csv"}, // another extension, a folder: both free
    };
    for (const auto& c : cases) {
        TempDir dir;
        dir.MakeDir("temp");
        for (const auto& f : c.files)
            dir.Write("temp/" + f);
        for (const auto& f : c.folders)
            dir.MakeDir("temp/" + f);
        // The form the program builds: the program folder, then "/temp/tmp".
        const AnsiString base = ProgramPath(dir.path()) + "\\/temp/tmp";
        EXPECT_EQ(UniqueFileName(base, "csv"), base + c.expected);
    }
}

TEST(Global, UniqueFileNameSeesFilesWithGbkNames) {
    TempDir dir;
    dir.Write("临时_1.txt");
    const AnsiString base = ProgramPath(dir.path()) + Ansi("\\临时");
    EXPECT_EQ(UniqueFileName(base, "txt"), base + "_2.txt");
}

std::vector<AnsiString> Lines(const TStringList& list) {
    std::vector<AnsiString> lines;
    for (Integer i = 0; i < list.Count(); ++i)
        lines.push_back(list[i]);
    std::sort(lines.begin(), lines.end()); // the search's order is the folder's own
    return lines;
}

TEST(Global, ListFilesGivesTheFullNamesOfMatchingFilesOnly) {
    TempDir dir;
    dir.Write("temp/a.txt");
    dir.Write("temp/B.TXT");
    dir.Write("temp/.hidden.txt");
    dir.Write("temp/c.csv");
    dir.Write("temp/中.txt");
    dir.MakeDir("temp/sub.txt"); // a folder matching the mask is no file
    dir.Write("temp/sub.txt/inner.txt");
    const AnsiString folder = ProgramPath(dir.path()) + "\\temp";

    TStringList list;
    list.Add("old line");
    for (const AnsiString& dirArg : {folder, folder + "\\"}) {
        ListFiles(dirArg, "*.txt", &list);
        const AnsiString f = folder + "\\";
        EXPECT_EQ(Lines(list), (std::vector<AnsiString>{f + ".hidden.txt", f + "B.TXT", f + "a.txt",
                                                        f + Ansi("中.txt")}))
            << dirArg;
    }
    ListFiles(folder, "*.csv", &list);
    EXPECT_EQ(Lines(list), std::vector<AnsiString>{folder + "\\c.csv"});
}

TEST(Global, ListFilesFindingNothingLeavesTheListEmpty) {
    TempDir dir;
    dir.Write("temp/a.txt");
    const AnsiString cases[][2] = {
        {ProgramPath(dir / "missing"), "*.txt"},
        {ProgramPath(dir / "temp"), "*.zqs"},
        {ProgramPath(dir / "temp/a.txt"), "*"}, // a file is no folder
    };
    for (const auto& c : cases) {
        TStringList list;
        list.Add("old line");
        ListFiles(c[0], c[1], &list);
        EXPECT_EQ(list.Count(), 0) << c[0] << " " << c[1];
    }
}

TEST(Global, RunCommandJoinsTheLineUnquoted) {
    TempDir dir{"quorvel exe "};
    const std::string exe = dir.Write("tool", "#!/bin/sh\n", 0755);
    const AnsiString Exe = ProgramPath(exe);
    const struct {
        AnsiString param, option;
        Args args;
    } cases[] = {
        {"", "", {exe}},
        {"", "x", {exe, "-x"}},
        {"p q", "", {exe, "p q"}},
        {"p", "x", {exe, "p -x"}},
    };
    for (const auto& c : cases) {
        StarterSpy spy;
        RunCommand(Exe, c.param, c.option);
        ASSERT_EQ(spy.starts.size(), 1u) << c.param << "|" << c.option;
        EXPECT_EQ(spy.starts[0].args, c.args) << c.param << "|" << c.option;
    }
}

TEST(Global, RunCommandOpensTheSchemeFolderWithExplorer) {
    TempDir dir{"quorvel app "};
    dir.MakeDir("user");
    StarterSpy spy;
    RunCommand("Explorer.exe", ProgramPath(dir.path()) + "\\" + "user\\", "");
    ASSERT_EQ(spy.starts.size(), 1u);
    EXPECT_EQ(spy.starts[0].args, (Args{"xdg-open", dir / "user/"}));
}

TEST(Global, ShellOpenOpensTheDocumentWithTheDesktop) {
    TempDir dir;
    const std::string help = dir.Write("quorvel.mht");
    StarterSpy spy;
    EXPECT_GT(reinterpret_cast<intptr_t>(ShellOpen(ProgramPath(help).c_str())), 32);
    ASSERT_EQ(spy.starts.size(), 1u);
    EXPECT_EQ(spy.starts[0].args, (Args{"xdg-open", help}));

    EXPECT_LE(reinterpret_cast<intptr_t>(ShellOpen(ProgramPath(dir / "missing.mht").c_str())), 32);
    EXPECT_EQ(spy.starts.size(), 1u);
}

} // namespace
