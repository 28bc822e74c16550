#include "platform/win32/Shell.h"

#include "platform/win32/CodePages.h"
#include "platform/win32/Paths.h"
#include "support/ScriptedDesktop.h"
#include "support/StarterSpy.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using Args = std::vector<std::string>;

intptr_t Code(HINSTANCE h) {
    return reinterpret_cast<intptr_t>(h);
}

// Writes the lines pid, argument count and the arguments to a file beside
// itself; the file appears whole, when every line is in it.
const char kRecorder[] = "#!/bin/sh\n"
                         "out=\"$(dirname \"$0\")/args.txt\"\n"
                         "{ echo $$; echo $#; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; }"
                         " > \"$out.part\" && mv \"$out.part\" \"$out\"\n";
const char kDecoy[] = "#!/bin/sh\ntouch \"$(dirname \"$0\")/decoy-ran\"\n";

// Waits up to five seconds for a file and returns its lines.
std::vector<std::string> WaitForLines(const std::string& path) {
    for (int i = 0; i < 500 && !std::filesystem::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class WinExecTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No display unless a test shows windows: a start does not wait.
        desk.Present = false;
        folder = dir.MakeDir("my programs");
        recorder = dir.Write("my programs/record args", kRecorder, 0755);
        dir.Write("my programs/record", kDecoy, 0755);
        dir.Write("my", kDecoy, 0755);
    }
    AnsiString Program(const std::string& host) { return ProgramPath(host); }

    TempDir dir{"quorvel test "};
    std::string folder, recorder;
    ScriptedDesktop desk;
};

TEST_F(WinExecTest, TheLongestLeadingPartThatNamesAFileIsTheProgram) {
    const AnsiString f = Program(folder);
    const struct {
        AnsiString line;
        std::string program;
        Args args;
    } cases[] = {
        {f + "\\record args one two", recorder, {recorder, "one two"}},
        {f + "\\record args", recorder, {recorder}},
        {f + "\\record args ", recorder, {recorder}},
        {f + "\\record args  two", recorder, {recorder, " two"}},
        {f + "\\record x", folder + "/record", {folder + "/record", "x"}},
        {f + "\\record args " + Ansi("中文\\x.txt"), recorder, {recorder, "中文/x.txt"}},
        // A folder is no program: the prefix before its space is.
        {f, dir / "my", {dir / "my", "programs"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        StarterSpy spy;
        EXPECT_GT(WinExec(c.line.c_str(), SW_SHOWNORMAL), 31u);
        ASSERT_EQ(spy.starts.size(), 1u);
        EXPECT_EQ(spy.starts[0].program, c.program);
        EXPECT_EQ(spy.starts[0].args, c.args);
        EXPECT_FALSE(spy.starts[0].search);
    }
}

TEST_F(WinExecTest, NoProgramStartsNothing) {
    StarterSpy spy;
    for (const AnsiString& line : {Program(dir / "missing") + " x", AnsiString(), AnsiString(" a")})
        EXPECT_EQ(WinExec(line.c_str(), SW_SHOWNORMAL), ERROR_FILE_NOT_FOUND) << line;
    EXPECT_TRUE(spy.starts.empty());
}

TEST_F(WinExecTest, ExplorerOpensTheFolderWithTheDesktop) {
    StarterSpy spy;
    const AnsiString line = "explorer.EXE " + Program(folder) + "\\";
    EXPECT_GT(WinExec(line.c_str(), SW_SHOWNORMAL), 31u);
    ASSERT_EQ(spy.starts.size(), 1u);
    EXPECT_EQ(spy.starts[0].program, "xdg-open");
    EXPECT_EQ(spy.starts[0].args, (Args{"xdg-open", folder + "/"}));
    EXPECT_TRUE(spy.starts[0].search);
}

TEST_F(WinExecTest, StartsTheRealProgramWithOneArgumentAndReapsIt) {
    const AnsiString line = Program(recorder) + " one  two";
    ASSERT_GT(WinExec(line.c_str(), SW_SHOWNORMAL), 31u);
    const auto lines = WaitForLines(folder + "/args.txt");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "1");
    EXPECT_EQ(lines[2], "one  two");
    EXPECT_FALSE(std::filesystem::exists(folder + "/decoy-ran"));
    EXPECT_FALSE(std::filesystem::exists(dir / "decoy-ran"));
    // The ended child must not stay behind as a zombie.
    const std::string proc = "/proc/" + lines[0];
    for (int i = 0; i < 500 && std::filesystem::exists(proc); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(std::filesystem::exists(proc));
}

TEST_F(WinExecTest, WaitsUntilTheStartedProgramHasShownAWindow) {
    const std::string sleeper =
        dir.Write("sleeper", "#!/bin/sh\necho $$ > \"$0.pid\"\nexec sleep 10\n", 0755);
    desk.Present = true;
    desk.Add(1, "TForm1", "Tamblix"); // there before: not the started one
    desk.OnLookup = [&] {
        if (desk.Lookups == 4)
            desk.Add(2, "TForm1", "Tamblix");
    };
    ASSERT_GT(WinExec(Program(sleeper).c_str(), SW_SHOWNORMAL), 31u);
    // One listing before the start, then one every 10 ms until it showed.
    EXPECT_EQ(desk.Lookups, 4);
    const auto pid = WaitForLines(sleeper + ".pid");
    ASSERT_EQ(pid.size(), 1u);
    kill(std::stoi(pid[0]), SIGKILL);
}

TEST_F(WinExecTest, WhatATestsStarterTookIsNotWaitedFor) {
    desk.Present = true;
    StarterSpy spy;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_GT(WinExec(Program(recorder).c_str(), SW_SHOWNORMAL), 31u);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(spy.starts.size(), 1u);
}

TEST_F(WinExecTest, AFileThatCannotRunIsABadFormat) {
    const std::string doc = dir.Write("notes.txt", "text", 0644);
    EXPECT_EQ(WinExec(Program(doc).c_str(), SW_SHOWNORMAL), ERROR_BAD_FORMAT);
}

TEST(ShellExecute, OpensAnExistingDocumentWithTheDesktop) {
    TempDir dir;
    const std::string doc = dir.Write("my doc 中.txt");
    StarterSpy spy;
    const HINSTANCE r =
        ShellExecuteA(nullptr, nullptr, ProgramPath(doc).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    EXPECT_GT(Code(r), 32);
    ASSERT_EQ(spy.starts.size(), 1u);
    EXPECT_EQ(spy.starts[0].program, "xdg-open");
    EXPECT_EQ(spy.starts[0].args, (Args{"xdg-open", doc}));
    EXPECT_TRUE(spy.starts[0].search);
}

TEST(ShellExecute, AWebAddressGoesToTheBrowserAsItStands) {
    const struct {
        const char* file;
        bool opened;
    } cases[] = {
        {"http://127.0.0.1:8080/ad?x=%E4%B8%AD&y=1#top", true},
        {"HTTPS://example.org/a\\b", true}, // no path conversion
        // Other schemes are file names here, and no such files exist.
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"http:/one-slash", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        StarterSpy spy;
        const intptr_t code = Code(ShellExecuteA(nullptr, "open", c.file, nullptr, nullptr, 1));
        if (c.opened) {
            EXPECT_GT(code, 32);
            ASSERT_EQ(spy.starts.size(), 1u);
            EXPECT_EQ(spy.starts[0].args, (Args{"xdg-open", c.file}));
        } else {
            EXPECT_LE(code, 32);
            EXPECT_TRUE(spy.starts.empty());
        }
    }
}

TEST(ShellExecute, FailuresGiveTheShellsSmallCodes) {
    TempDir dir;
    const std::string doc = dir.Write("doc.txt");
    const struct {
        std::string file;
        int startResult;
        intptr_t code;
        size_t starts;
    } cases[] = {
        {dir / "missing.txt", 0, SE_ERR_FNF, 0},
        {dir / "missing/doc.txt", 0, SE_ERR_PNF, 0},
        {doc, ENOENT, SE_ERR_NOASSOC, 1}, // no opener installed
    };
    for (const auto& c : cases) {
        StarterSpy spy(c.startResult);
        const AnsiString file = ProgramPath(c.file);
        EXPECT_EQ(Code(ShellExecuteA(nullptr, nullptr, file.c_str(), nullptr, nullptr, 1)), c.code)
            << c.file;
        EXPECT_EQ(spy.starts.size(), c.starts) << c.file;
    }
}

} // namespace
