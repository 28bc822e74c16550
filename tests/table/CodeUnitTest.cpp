#include "table/CodeUnit.h"

#include "platform/rtl/SysUtils.h"
#include "platform/win32/CodePages.h"
#include "platform/win32/Paths.h"
#include "support/AsNobody.h"
#include "support/FileBytes.h"
#include "support/SmallTmpfs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sys/stat.h>

namespace {

using namespace std::string_literals;
using Names = std::vector<std::string>;

// A record with every field distinct, so that a misplaced byte shows.
std::unique_ptr<TCodes> PatternCodes() {
    auto codes = std::make_unique<TCodes>();
    codes->FScheme.TypeCode = 0x04030201;
    codes->FScheme.Count = MaxCodeCount;
    for (size_t k = 0; k < codes->FScheme.Items.size(); ++k)
        codes->FScheme.Items[k] = {static_cast<Word>(k * 2 + 0x8001), static_cast<Word>(k * 3 + 7)};
    return codes;
}

bool SameRecord(const TSchemeRecord& a, const TSchemeRecord& b) {
    if (a.TypeCode != b.TypeCode || a.Count != b.Count)
        return false;
    for (size_t k = 0; k < a.Items.size(); ++k)
        if (a.Items[k].Front != b.Items[k].Front || a.Items[k].Back != b.Items[k].Back)
            return false;
    return true;
}

bool AllEntriesZero(const TSchemeRecord& r) {
    for (const auto& e : r.Items)
        if (e.Front != 0 || e.Back != 0)
            return false;
    return true;
}

// The pattern record's file bytes, written without the code under test.
std::string PatternBytes() {
    std::string b = "\x01\x02\x03\x04\xF1\x55\0\0"s;
    for (unsigned k = 0; k < 22001; ++k) {
        const unsigned front = (k * 2 + 0x8001) & 0xFFFF, back = (k * 3 + 7) & 0xFFFF;
        b += {static_cast<char>(front), static_cast<char>(front >> 8), static_cast<char>(back),
              static_cast<char>(back >> 8)};
    }
    return b;
}

TEST(CodeUnit, ANewBufferSavesAs88012ZeroBytes) {
    TempDir dir;
    auto codes = std::make_unique<TCodes>();
    EXPECT_EQ(codes->FScheme.TypeCode, 0);
    EXPECT_EQ(codes->FScheme.Count, 0);
    codes->SaveToFile(ProgramPath(dir / "new.zqs"));
    EXPECT_EQ(ReadBytes(dir / "new.zqs"), std::string(88012, '\0'));
}

TEST(CodeUnit, TheFileIsTheRecordFieldByFieldInLittleEndian) {
    TempDir dir;
    auto codes = PatternCodes();
    codes->SaveToFile(ProgramPath(dir / "p.zqs"));
    EXPECT_TRUE(ReadBytes(dir / "p.zqs") == PatternBytes());

    codes->FScheme.Items[0] = {0x4E2D, 0xD0D6};
    codes->SaveToFile(ProgramPath(dir / "p.zqs"));
    const std::string bytes = ReadBytes(dir / "p.zqs");
    EXPECT_EQ(bytes.substr(8, 4), "\x2D\x4E\xD6\xD0");

    auto back = std::make_unique<TCodes>();
    back->LoadFromFile(ProgramPath(dir / "p.zqs"));
    EXPECT_TRUE(SameRecord(back->FScheme, codes->FScheme));
}

TEST(CodeUnit, ClearKeepsTheTypeCode) {
    auto codes = PatternCodes();
    codes->Clear();
    EXPECT_EQ(codes->FScheme.TypeCode, 0x04030201);
    EXPECT_EQ(codes->FScheme.Count, 0);
    EXPECT_TRUE(AllEntriesZero(codes->FScheme));
}

TEST(CodeUnit, SortOrdersTheRowsInUseByUnsignedFront) {
    struct Row {
        Word front, back;
        bool operator==(const Row&) const = default;
    };
    using Rows = std::vector<Row>;
    const struct {
        const char* what;
        Rows in;
        Integer count;
        Rows out;
    } cases[] = {
        {"count 0", {{2, 1}, {1, 2}}, 0, {{2, 1}, {1, 2}}},
        {"count 1", {{2, 1}, {1, 2}}, 1, {{2, 1}, {1, 2}}},
        {"count -1", {{2, 1}, {1, 2}}, -1, {{2, 1}, {1, 2}}},
        {"sorted", {{1, 9}, {2, 8}, {3, 7}}, 3, {{1, 9}, {2, 8}, {3, 7}}},
        {"unsigned",
         {{0xD6D0, 1}, {0x2041, 2}, {0x0041, 3}, {0x7FFF, 4}, {0x8000, 5}},
         5,
         {{0x0041, 3}, {0x2041, 2}, {0x7FFF, 4}, {0x8000, 5}, {0xD6D0, 1}}},
        {"not stable", {{2, 'a'}, {2, 'b'}, {1, 'c'}}, 3, {{1, 'c'}, {2, 'b'}, {2, 'a'}}},
        {"back is no key", {{5, 2}, {5, 1}}, 2, {{5, 2}, {5, 1}}},
        {"rows past count stay", {{3, 0}, {2, 0}, {1, 0}}, 2, {{2, 0}, {3, 0}, {1, 0}}},
    };
    for (const auto& c : cases) {
        auto codes = std::make_unique<TCodes>();
        for (size_t i = 0; i < c.in.size(); ++i)
            codes->FScheme.Items[i] = {c.in[i].front, c.in[i].back};
        codes->FScheme.Count = c.count;
        codes->Sort();
        Rows out;
        for (size_t i = 0; i < c.in.size(); ++i)
            out.push_back({codes->FScheme.Items[i].Front, codes->FScheme.Items[i].Back});
        EXPECT_EQ(out, c.out) << c.what;
        EXPECT_EQ(codes->FScheme.Count, c.count) << c.what;
    }

    // An unchecked Count from a file sorts the whole record and no further.
    auto codes = PatternCodes();
    codes->FScheme.Count = 70000;
    codes->FScheme.Items[MaxCodeCount - 1].Front = 0;
    codes->Sort();
    EXPECT_EQ(codes->FScheme.Items[0].Front, 0);
}

TEST(CodeUnit, LoadTakesTheFirstRecordAndFailsOnAShortFile) {
    const std::string full = PatternBytes();
    const struct {
        std::string content;
        Integer code;
    } cases[] = {
        {full, 0},
        {full + "x", 0},
        {full + std::string(20000, 'y'), 0},
        {full.substr(0, 88011), 100},
        {full.substr(0, 6), 100},
        {"", 100},
    };
    TempDir dir;
    for (const auto& c : cases) {
        const AnsiString name = ProgramPath(dir.Write("in.zqs", c.content));
        auto codes = std::make_unique<TCodes>();
        codes->FScheme.TypeCode = 0x7F6F5F4F;
        codes->FScheme.Count = 9;
        codes->FScheme.Items[MaxCodeCount - 1] = {0xAAAA, 0xBBBB};
        try {
            codes->LoadFromFile(name);
            EXPECT_EQ(c.code, 0) << c.content.size() << " bytes loaded";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.ErrorCode, c.code) << c.content.size() << " bytes";
            EXPECT_EQ(e.Message, "Read beyond end of file");
        }
        // Cleared (TypeCode kept), then overwritten from its start by the
        // bytes the file had.
        std::string expected = "\x4F\x5F\x6F\x7F"s + std::string(88008, '\0');
        const size_t got = std::min<size_t>(c.content.size(), 88012);
        expected.replace(0, got, c.content.substr(0, got));
        auto reference = std::make_unique<TCodes>();
        TempDir refDir;
        const AnsiString refName = ProgramPath(refDir.Write("ref.zqs", expected));
        reference->LoadFromFile(refName);
        EXPECT_TRUE(SameRecord(codes->FScheme, reference->FScheme)) << c.content.size();
    }
}

TEST(CodeUnit, AMissingNameRaisesTheNameAndLeavesTheBuffer) {
    TempDir dir;
    dir.MakeDir("folder.zqs");
    EXPECT_EQ(Ansi("不存在"), "\xB2\xBB\xB4\xE6\xD4\xDA");
    const AnsiString names[] = {
        ProgramPath(dir / "none.zqs"),
        ProgramPath(dir / "folder.zqs"), // a folder counts as missing
        ProgramPath(dir.path()) + "\\\xD6\xD0.zqs",
    };
    for (const auto& name : names) {
        auto codes = PatternCodes();
        try {
            codes->LoadFromFile(name);
            ADD_FAILURE() << "no error for " << name;
        } catch (const EInOutError&) {
            ADD_FAILURE() << "an I/O error for " << name;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, name + "\xB2\xBB\xB4\xE6\xD4\xDA");
        }
        EXPECT_TRUE(SameRecord(codes->FScheme, PatternCodes()->FScheme));
    }
}

TEST(CodeUnit, ASaveOverALongerFileLeavesTheRecordAndThePermissions) {
    TempDir dir;
    const std::string host = dir.Write("old.zqs", std::string(100000, '\x55'), 0640);
    PatternCodes()->SaveToFile(ProgramPath(host));
    EXPECT_TRUE(ReadBytes(host) == PatternBytes());
    struct stat st {};
    ASSERT_EQ(stat(host.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(FolderNames(dir.path()), Names{"old.zqs"});
}

TEST(CodeUnit, ASaveOntoAFullDeviceLeavesTheOldFile) {
    SmallTmpfs fs("100k"); // room for the old record and part of a second one
    QV_REQUIRE_TMPFS(fs);
    const std::string old = PatternBytes();
    { std::ofstream(fs / "old.zqs", std::ios::binary) << old; }
    auto codes = std::make_unique<TCodes>();
    try {
        codes->SaveToFile(ProgramPath(fs / "old.zqs"));
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, 101);
        EXPECT_EQ(e.Message, "Disk full");
    }
    EXPECT_TRUE(ReadBytes(fs / "old.zqs") == old);
    EXPECT_EQ(FolderNames(fs.path()), Names{"old.zqs"});
}

// Saving into a folder that may not be written fails where the temporary
// file is made, and saving over a read-only file in a folder that may be
// written fails before the rename could replace it. Both leave the old file.
TEST(CodeUnit, ASaveThatMayNotWriteIsAccessDeniedAndLeavesTheOldFile) {
    const struct {
        const char* what;
        mode_t folderMode, fileMode;
    } cases[] = {
        {"folder not writable", 0555, 0666},
        {"read-only file", 0777, 0444},
    };
    const std::string old = PatternBytes();
    for (const auto& c : cases) {
        TempDir dir;
        const std::string host = dir.Write("s.zqs", old, c.fileMode);
        chmod(dir.path().c_str(), c.folderMode);
        const std::string outcome = AsNobody([&] {
            auto codes = std::make_unique<TCodes>();
            codes->SaveToFile(ProgramPath(host));
            return std::string("saved");
        });
        EXPECT_EQ(outcome, "exception: File access denied") << c.what;
        EXPECT_TRUE(ReadBytes(host) == old) << c.what;
        EXPECT_EQ(FolderNames(dir.path()), Names{"s.zqs"}) << c.what;
        chmod(dir.path().c_str(), 0700);
    }
}

TEST(CodeUnit, AReadOnlySchemeLoads) {
    TempDir dir;
    chmod(dir.path().c_str(), 0755);
    const std::string host = dir.Write("ro.zqs", PatternBytes(), 0444);
    const std::string outcome = AsNobody([&] {
        auto codes = std::make_unique<TCodes>();
        codes->LoadFromFile(ProgramPath(host));
        return SameRecord(codes->FScheme, PatternCodes()->FScheme) ? "same" : "different";
    });
    EXPECT_EQ(outcome, "same");
}

} // namespace
