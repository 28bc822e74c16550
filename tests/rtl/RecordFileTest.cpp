#include "platform/rtl/RecordFile.h"

#include "platform/rtl/SysUtils.h"
#include "platform/win32/Paths.h"
#include "support/AsNobody.h"
#include "support/FileBytes.h"
#include "support/IOErrorCode.h"
#include "support/SmallTmpfs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace {

TEST(RecordFile, RecordsGoOutAndComeBackInOrder) {
    TempDir dir;
    const std::string host = dir.Write("r.dat", std::string(100, 'z'));
    const AnsiString name = ProgramPath(host);
    TRecordFile F(8);
    F.Rewrite(name);
    F.Write("ABCDEFGH");
    F.Write("12345678");
    F.Close();
    EXPECT_EQ(ReadBytes(host), "ABCDEFGH12345678");

    char buf[9] = "........";
    F.Reset(name, TFileAccess::ReadOnly);
    F.Read(buf);
    EXPECT_STREQ(buf, "ABCDEFGH");
    F.Read(buf);
    EXPECT_STREQ(buf, "12345678");
    EXPECT_EQ(CodeOf([&] { F.Read(buf); }), 100);
    EXPECT_STREQ(buf, "12345678");
    F.Close();
}

TEST(RecordFile, AShortReadRaises100AfterPlacingTheBytesItGot) {
    TempDir dir;
    const AnsiString name = ProgramPath(dir.Write("short.dat", "abcde"));
    TRecordFile F(8);
    F.Reset(name);
    char buf[9] = "########";
    try {
        F.Read(buf);
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, 100);
        EXPECT_EQ(e.Message, "Read beyond end of file");
    }
    EXPECT_STREQ(buf, "abcde###");
    F.Close();
}

TEST(RecordFile, OpeningFailuresCarryThePlatformsCodes) {
    TempDir dir;
    dir.MakeDir("folder");
    const AnsiString base = ProgramPath(dir.path()) + "\\";
    TRecordFile F(4);
    EXPECT_EQ(CodeOf([&] { F.Reset(base + "missing.dat"); }), 2);
    EXPECT_EQ(CodeOf([&] { F.Reset(base + "folder", TFileAccess::ReadOnly); }), 5);
    EXPECT_EQ(CodeOf([&] { F.Rewrite(base + "folder"); }), 5);
    EXPECT_EQ(CodeOf([&] { F.Rewrite(base + "missing\\a.dat"); }), 3);
    EXPECT_FALSE(F.IsOpen());
    char buf[4] = {};
    EXPECT_EQ(CodeOf([&] { F.Read(buf); }), 103);
    EXPECT_EQ(CodeOf([&] { F.Write(buf); }), 103);
    EXPECT_EQ(CodeOf([&] { F.Close(); }), 103);
}

TEST(RecordFile, AReadOnlyFileOpensForReadingOnly) {
    TempDir dir;
    chmod(dir.path().c_str(), 0755);
    const AnsiString name = ProgramPath(dir.Write("ro.dat", "WXYZ", 0444));
    const std::string outcome = AsNobody([&] {
        TRecordFile F(4);
        const Integer readWrite = CodeOf([&] { F.Reset(name); });
        char buf[5] = {};
        F.Reset(name, TFileAccess::ReadOnly);
        F.Read(buf);
        F.Close();
        return std::to_string(readWrite) + " " + buf;
    });
    EXPECT_EQ(outcome, "5 WXYZ");
}

TEST(RecordFile, AWriteOntoAFullDeviceIsDiskFull) {
    SmallTmpfs fs("64k");
    QV_REQUIRE_TMPFS(fs);
    const std::string block(100000, 'b');
    TRecordFile F(block.size());
    F.Rewrite(ProgramPath(fs / "big.dat"));
    try {
        F.Write(block.data());
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, 101);
        EXPECT_EQ(e.Message, "Disk full");
    }
    F.Close();
}

} // namespace
