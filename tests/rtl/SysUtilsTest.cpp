#include "platform/rtl/SysUtils.h"

#include "platform/win32/Paths.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

namespace {

TEST(SysUtils, InOutErrorCarriesItsCodeAndThePlatformsMessage) {
    const struct {
        Integer code;
        const char* message;
    } cases[] = {
        {2, "File not found"},
        {3, "Invalid filename"},
        {4, "Too many open files"},
        {5, "File access denied"},
        {100, "Read beyond end of file"},
        {101, "Disk full"},
        {103, "I/O error 103"},
        {32, "I/O error 32"},
        {1, "I/O error 1"},
        {0, "I/O error 0"},
        {106, "I/O error 106"},
    };
    for (const auto& c : cases) {
        try {
            throw EInOutError(c.code);
        } catch (const Exception& e) { // an EInOutError is an Exception
            EXPECT_EQ(e.Message, c.message);
            EXPECT_STREQ(e.what(), c.message);
            ASSERT_NE(dynamic_cast<const EInOutError*>(&e), nullptr);
            EXPECT_EQ(dynamic_cast<const EInOutError&>(e).ErrorCode, c.code);
        }
    }
}

TEST(SysUtils, HostErrorsBecomeThePlatformsCodes) {
    const struct {
        int err;
        Integer code;
    } cases[] = {
        {ENOENT, 2}, {ENOTDIR, 3}, {EACCES, 5},   {EPERM, 5},    {EROFS, 5}, {EISDIR, 5},
        {EMFILE, 4}, {ENFILE, 4},  {ENOSPC, 101}, {EDQUOT, 101}, {EIO, 31},  {EEXIST, 80},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IOErrorCodeOfErrno(c.err), c.code) << "errno " << c.err;
}

TEST(SysUtils, IntToStrAndIntToHex) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-22001), "-22001");
    EXPECT_EQ(IntToHex(0x4E2D, 4), "4E2D");
    EXPECT_EQ(IntToHex(0xA, 2), "0A");
    EXPECT_EQ(IntToHex(0x12345, 2), "12345"); // Digits is a minimum
    EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFF");
}

TEST(SysUtils, FileExistsCountsFilesOnly) {
    TempDir dir;
    dir.Write("a.zqs", "x");
    dir.MakeDir("sub");
    ASSERT_EQ(symlink((dir / "gone").c_str(), (dir / "dangling").c_str()), 0);
    const AnsiString base = ProgramPath(dir.path()) + "\\";
    EXPECT_TRUE(FileExists(base + "a.zqs"));
    EXPECT_FALSE(FileExists(base + "sub"));
    EXPECT_FALSE(FileExists(base + "b.zqs"));
    EXPECT_FALSE(FileExists(base + "dangling"));
    EXPECT_FALSE(FileExists(""));
}

} // namespace
