// libvondrel: the value kept for each application name and version, in its
// file under the state folder, written whole or not at all.
#include "vondrel/vondrel.h"

#include "support/AsNobody.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Points XDG_STATE_HOME (and HOME) at a fresh folder for the test.
class VondrelTest : public ::testing::Test {
protected:
    std::int32_t Check(const char* Name, const char* Version) {
        std::int32_t state = 12345;
        const std::int32_t r = Check_Registry(Name, Version, &state);
        EXPECT_EQ(state, r);
        return r;
    }
    // The state files in the folder.
    std::vector<fs::path> Files(const std::string& Folder) {
        std::vector<fs::path> out;
        if (fs::exists(Folder))
            for (const auto& e : fs::directory_iterator(Folder))
                out.push_back(e.path());
        return out;
    }

    TempDir Dir{"vondrel-test-"};
    ScopedEnv StateHome{"XDG_STATE_HOME", (Dir / "state").c_str()};
    ScopedEnv Home{"HOME", (Dir / "home").c_str()};
};

TEST_F(VondrelTest, KeepsOneValuePerNameAndVersion) {
    EXPECT_EQ(Check("Quorvel", "20"), 0); // nothing stored yet
    EXPECT_TRUE(Files(Dir / "state/vondrel").empty());
    EXPECT_EQ(Write_Registry("Quorvel", "20", 5), 1);
    EXPECT_EQ(Write_Registry("Quorvel", "21", -3), 1);
    EXPECT_EQ(Write_Registry("Other", "20", 7), 1);
    EXPECT_EQ(Check("Quorvel", "20"), 5);
    EXPECT_EQ(Check("Quorvel", "21"), -3);
    EXPECT_EQ(Check("Other", "20"), 7);
    EXPECT_EQ(Check("quorvel", "20"), 0); // names are exact bytes
    EXPECT_EQ(Write_Registry("Quorvel", "20", 0), 1);
    EXPECT_EQ(Check("Quorvel", "20"), 0);
    EXPECT_EQ(Check_Registry("Quorvel", "21", nullptr), -3);
    // The extremes of the 32-bit value.
    for (std::int32_t v : {INT32_MIN, INT32_MAX}) {
        Write_Registry("Quorvel", "20", v);
        EXPECT_EQ(Check("Quorvel", "20"), v);
    }
    // Only the three files, nothing temporary left behind.
    EXPECT_EQ(Files(Dir / "state/vondrel").size(), 3u);
}

TEST_F(VondrelTest, FileNamesAreSafeForAnyBytes) {
    const std::string names[] = {"..",
                                 "a/b",
                                 "../../escape",
                                 std::string("\xB9\xE3\xB8\xE6", 4), // GBK text
                                 "a@b",
                                 "a%40b",
                                 "",
                                 std::string(300, 'x'),
                                 std::string(300, '\xFF'),
                                 " space",
                                 "-n"};
    std::set<fs::path> seen;
    std::int32_t value = 100;
    for (const std::string& name : names) {
        SCOPED_TRACE(name.substr(0, 20));
        ASSERT_EQ(Write_Registry(name.c_str(), "1.0/..", value), 1);
        EXPECT_EQ(Check(name.c_str(), "1.0/.."), value);
        ++value;
    }
    // Every file lies in the folder itself, with a name of at most 255 bytes.
    for (const fs::path& f : Files(Dir / "state/vondrel")) {
        EXPECT_EQ(f.parent_path(), fs::path(Dir / "state/vondrel"));
        EXPECT_LE(f.filename().string().size(), 255u);
        seen.insert(f);
    }
    EXPECT_EQ(seen.size(), std::size(names));
    // Name and version are told apart: "a@b" + "c" is not "a" + "b@c".
    Write_Registry("a", "b@c", 1);
    Write_Registry("a@b", "c", 2);
    EXPECT_EQ(Check("a", "b@c"), 1);
    EXPECT_EQ(Check("a@b", "c"), 2);
    EXPECT_EQ(Check(nullptr, nullptr), Check("", ""));
}

TEST_F(VondrelTest, ADamagedOrForeignFileReadsAsNoValue) {
    ASSERT_EQ(Write_Registry("Quorvel", "20", 5), 1);
    const auto files = Files(Dir / "state/vondrel");
    ASSERT_EQ(files.size(), 1u);
    const fs::path file = files[0];
    std::string good;
    {
        std::ifstream in(file, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_NE(good.find("value 5\n"), std::string::npos) << good;
    const std::string header = good.substr(0, good.find("value "));
    const std::string cases[] = {
        "",                                                     // empty
        good.substr(0, good.size() - 1),                        // cut before the last line feed
        good.substr(0, good.size() / 2),                        // torn
        header + "value \n",                                    // no number
        header + "value 5x\n",                                  // not a number
        header + "value 99999999999\n",                         // beyond 32 bits
        header + "value 5\nvalue 6\n",                          // more after the value
        "vondrel-state 2\n" + good.substr(good.find('\n') + 1), // another format
        header.substr(0, header.find("version ")) + "version 21\nvalue 5\n", // another version
        std::string(5000, '1'),                                              // too large
        std::string("\0\0\0\5", 4),                                          // binary
    };
    for (const std::string& content : cases) {
        SCOPED_TRACE(content.substr(0, 40));
        std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
        EXPECT_EQ(Check("Quorvel", "20"), 0);
    }
    // A folder in the file's place reads as no value, and cannot be replaced.
    fs::remove(file);
    fs::create_directory(file);
    EXPECT_EQ(Check("Quorvel", "20"), 0);
    EXPECT_EQ(Write_Registry("Quorvel", "20", 5), 0);
    EXPECT_EQ(Files(Dir / "state/vondrel").size(), 1u); // no temporary file stays
    // A damaged file is replaced whole by the next write.
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << "garbage";
    EXPECT_EQ(Write_Registry("Quorvel", "20", 5), 1);
    EXPECT_EQ(Check("Quorvel", "20"), 5);
}

TEST_F(VondrelTest, TheStateFolderFollowsTheEnvironment) {
    // Without XDG_STATE_HOME, or with a relative one: ~/.local/state.
    for (const char* xdg : {static_cast<const char*>(nullptr), "relative/state"}) {
        SCOPED_TRACE(xdg ? xdg : "(unset)");
        StateHome.Set(xdg);
        fs::remove_all(Dir / "home");
        ASSERT_EQ(Write_Registry("Quorvel", "20", 5), 1);
        EXPECT_EQ(Files(Dir / "home/.local/state/vondrel").size(), 1u);
        EXPECT_EQ(Check("Quorvel", "20"), 5);
    }
    // The folders it makes are the user's alone.
    struct stat st {};
    ASSERT_EQ(stat((Dir / "home/.local/state/vondrel").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_FALSE(fs::exists(Dir / "state"));
}

TEST_F(VondrelTest, AFolderThatCannotBeWrittenKeepsTheOldValue) {
    ASSERT_EQ(Write_Registry("Quorvel", "20", 3), 1);
    // Readable and searchable for others, writable for no one.
    chmod(Dir.path().c_str(), 0755);
    chmod((Dir / "state").c_str(), 0755);
    chmod((Dir / "state/vondrel").c_str(), 0555);
    for (const auto& f : Files(Dir / "state/vondrel"))
        chmod(f.c_str(), 0644);
    const std::string outcome = AsNobody([] {
        return std::to_string(Write_Registry("Quorvel", "20", 5)) + " " +
               std::to_string(Check_Registry("Quorvel", "20", nullptr));
    });
    EXPECT_EQ(outcome, "0 3");
    chmod((Dir / "state/vondrel").c_str(), 0700);
    EXPECT_EQ(Check("Quorvel", "20"), 3);
    EXPECT_EQ(Files(Dir / "state/vondrel").size(), 1u);
}

TEST_F(VondrelTest, ConcurrentWritersNeverLeaveATornFile) {
    // Processes write their own values over and over while others read:
    // every read sees one whole value that was written.
    ASSERT_EQ(Write_Registry("Quorvel", "20", 1000), 1);
    constexpr int kWriters = 4, kReaders = 2, kRounds = 150;
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            bool ok = true;
            for (int i = 0; i < kRounds; ++i)
                ok = Write_Registry("Quorvel", "20", 1000 + w * kRounds + i) == 1 && ok;
            _exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (int r = 0; r < kReaders; ++r) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            bool ok = true;
            for (int i = 0; i < kRounds * 2; ++i) {
                const std::int32_t v = Check_Registry("Quorvel", "20", nullptr);
                ok = ok && v >= 1000 && v < 1000 + kWriters * kRounds;
            }
            _exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // One of the last values is there, and only the one file.
    const std::int32_t last = Check("Quorvel", "20");
    bool isLast = false;
    for (int w = 0; w < kWriters; ++w)
        isLast = isLast || last == 1000 + w * kRounds + kRounds - 1;
    EXPECT_TRUE(isLast) << last;
    EXPECT_EQ(Files(Dir / "state/vondrel").size(), 1u);
}

} // namespace
