#include "platform/rtl/FileReplace.h"

#include "platform/rtl/SysUtils.h"
#include "platform/win32/Paths.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Names = std::vector<std::string>;

void Replace(const std::string& host, const std::string& bytes) {
    ReplaceFileContents(ProgramPath(host), bytes.data(), bytes.size());
}

mode_t ModeOf(const std::string& host) {
    struct stat st {};
    stat(host.c_str(), &st);
    return st.st_mode & 07777;
}

TEST(FileReplace, TheReplacedFileKeepsItsPermissionBits) {
    TempDir dir;
    const std::string host = dir.Write("a.zqs", std::string(100000, 'o'), 0640);
    Replace(host, "new");
    EXPECT_EQ(ReadBytes(host), "new");
    EXPECT_EQ(ModeOf(host), 0640u);
    EXPECT_EQ(FolderNames(dir.path()), Names{"a.zqs"});
}

TEST(FileReplace, AMissingFileIsCreated) {
    TempDir dir;
    Replace(dir / "b.zqs", "abc");
    EXPECT_EQ(ReadBytes(dir / "b.zqs"), "abc");
    Replace(dir / "c.zqs", "");
    EXPECT_EQ(FolderNames(dir.path()), (Names{"b.zqs", "c.zqs"}));
}

TEST(FileReplace, ALinkStaysALinkToTheNewContent) {
    TempDir dir;
    const std::string real = dir.Write("sub/real.zqs", "old");
    ASSERT_EQ(symlink(real.c_str(), (dir / "link.zqs").c_str()), 0);
    Replace(dir / "link.zqs", "new");
    struct stat st {};
    ASSERT_EQ(lstat((dir / "link.zqs").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadBytes(real), "new");
    EXPECT_EQ(FolderNames(dir / "sub"), Names{"real.zqs"});
}

TEST(FileReplace, AnotherUsersFileStaysTheirsWhenRootSaves) {
    if (geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    TempDir dir;
    const std::string host = dir.Write("theirs.zqs", "old", 0604);
    ASSERT_EQ(chown(host.c_str(), 65534, 65534), 0);
    Replace(host, "new");
    struct stat st {};
    ASSERT_EQ(stat(host.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
}

TEST(FileReplace, FailuresBeforeWritingCarryThePlatformsCodes) {
    TempDir dir;
    dir.MakeDir("folder");
    const struct {
        std::string host;
        Integer code;
    } cases[] = {
        {dir / "folder", 5},
        {dir / "missing/a.zqs", 3},
        {dir / "folder/x/a.zqs", 3},
    };
    for (const auto& c : cases) {
        try {
            Replace(c.host, "x");
            ADD_FAILURE() << "no error for " << c.host;
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.ErrorCode, c.code) << c.host;
        }
    }
    EXPECT_EQ(FolderNames(dir.path()), Names{"folder"});
    EXPECT_EQ(FolderNames(dir / "folder"), Names{});
}

} // namespace
