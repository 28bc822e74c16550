#include "platform/rtl/TextFile.h"

#include "platform/rtl/SysUtils.h"
#include "platform/win32/Paths.h"
#include "support/AsNobody.h"
#include "support/FileBytes.h"
#include "support/IOErrorCode.h"
#include "support/SmallTmpfs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The program's way of writing a text file: Close also after a failed step,
// so that its error replaces the first.
void Export(const AnsiString& name, const std::vector<AnsiString>& lines) {
    TTextFile F;
    try {
        F.Rewrite(name);
        for (const auto& line : lines)
            F.WriteLine(line);
    } catch (...) {
        F.Close();
        throw;
    }
    F.Close();
}

TEST(TextFile, WritesEachLineWithCrLfOverAnyOldContent) {
    TempDir dir;
    const std::string host = dir.Write("out.txt", std::string(5000, 'z'));
    Export(ProgramPath(host), {"a,b", "", " , ", "\xD6\xD0,\x4E\x2D"});
    EXPECT_EQ(ReadBytes(host), "a,b\r\n\r\n , \r\n\xD6\xD0,\x4E\x2D\r\n");

    Export(ProgramPath(host), {});
    EXPECT_EQ(ReadBytes(host), "");
}

TEST(TextFile, KeepsEveryLineOfALongFile) {
    TempDir dir;
    std::vector<AnsiString> lines;
    std::string expected;
    for (int i = 0; i < 22001; ++i) {
        lines.push_back(std::to_string(i) + "," + std::string(static_cast<size_t>(i % 7), 'x'));
        expected += lines.back() + "\r\n";
    }
    Export(ProgramPath(dir / "long.csv"), lines);
    EXPECT_EQ(ReadBytes(dir / "long.csv"), expected);
}

TEST(TextFile, AFileThatCannotBeCreatedEndsWithTheCloseErrorOf103) {
    TempDir dir;
    dir.MakeDir("folder");
    const AnsiString base = ProgramPath(dir.path()) + "\\";
    const struct {
        AnsiString name;
        Integer rewriteCode;
    } cases[] = {
        {base + "missing\\out.txt", 3},
        {base + "folder", 5},
    };
    for (const auto& c : cases) {
        TTextFile F;
        EXPECT_EQ(CodeOf([&] { F.Rewrite(c.name); }), c.rewriteCode) << c.name;
        EXPECT_FALSE(F.IsOpen());
        try {
            Export(c.name, {"a,b"});
            ADD_FAILURE() << "no error for " << c.name;
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.ErrorCode, 103);
            EXPECT_EQ(e.Message, "I/O error 103");
        }
    }
}

TEST(TextFile, AReadOnlyFileIsRefusedAndKept) {
    TempDir dir;
    chmod(dir.path().c_str(), 0777);
    const std::string host = dir.Write("ro.txt", "old", 0444);
    const std::string outcome = AsNobody([&] {
        TTextFile F;
        return std::to_string(CodeOf([&] { F.Rewrite(ProgramPath(host)); })) + " " +
               std::to_string(CodeOf([&] { Export(ProgramPath(host), {"new"}); }));
    });
    EXPECT_EQ(outcome, "5 103");
    EXPECT_EQ(ReadBytes(host), "old");
}

TEST(TextFile, ANewFileIsMadeOnlyWhereNothingHasItsName) {
    TempDir dir;
    dir.Write("file.txt", "old");
    dir.MakeDir("folder.txt");
    ASSERT_EQ(symlink((dir / "target.txt").c_str(), (dir / "link.txt").c_str()), 0);
    const struct {
        const char* name;
        Integer code;
    } cases[] = {{"file.txt", 80}, {"folder.txt", 80}, {"link.txt", 80}, {"new.txt", 0}};
    for (const auto& c : cases) {
        TTextFile F;
        EXPECT_EQ(CodeOf([&] { F.RewriteNew(ProgramPath(dir / c.name)); }), c.code) << c.name;
        EXPECT_EQ(F.IsOpen(), c.code == 0);
        if (F.IsOpen()) {
            F.WriteLine("new");
            F.Close();
        }
    }
    EXPECT_EQ(ReadBytes(dir / "file.txt"), "old");
    EXPECT_EQ(ReadBytes(dir / "new.txt"), "new\r\n");
    EXPECT_EQ(FolderNames(dir.path()),
              (std::vector<std::string>{"file.txt", "folder.txt", "link.txt", "new.txt"}));
}

TEST(TextFile, StepsOnAFileThatIsNotOpenRaise103) {
    TTextFile F;
    EXPECT_EQ(CodeOf([&] { F.Close(); }), 103);
    EXPECT_EQ(CodeOf([&] { F.WriteLine("a"); }), 103);

    TempDir dir;
    F.Rewrite(ProgramPath(dir / "a.txt"));
    F.Close();
    EXPECT_EQ(CodeOf([&] { F.Close(); }), 103);
}

TEST(TextFile, AFullDeviceIsDiskFullAndKeepsWhatWasWritten) {
    SmallTmpfs fs("64k");
    QV_REQUIRE_TMPFS(fs);
    TTextFile F;
    F.Rewrite(ProgramPath(fs / "big.txt"));
    const AnsiString line(998, 'x');
    Integer code = 0;
    for (int i = 0; i < 200 && code == 0; ++i)
        code = CodeOf([&] { F.WriteLine(line); });
    if (code == 0) {
        code = CodeOf([&] { F.Close(); });
    } else {
        // What failed to go out is not tried again.
        EXPECT_EQ(CodeOf([&] { F.Close(); }), 0);
    }
    EXPECT_EQ(code, 101);
    EXPECT_FALSE(F.IsOpen());
    EXPECT_GT(ReadBytes(fs / "big.txt").size(), 0u);
}

} // namespace
