#include "platform/win32/WindowCalls.h"

#include "platform/win32/CodePages.h"
#include "platform/win32/Desktop.h"
#include "platform/win32/ProcessStart.h"
#include "support/ScriptedDesktop.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(FindWindow, TakesTheFirstWindowOfThatClassAndExactlyThatTitle) {
    ScriptedDesktop desk;
    desk.Add(1, "TForm1", "Tamblix ");
    desk.Add(2, "TForm2", "Tamblix");
    desk.Add(3, "TForm1", "tamblix");
    desk.Add(4, "TForm1", "Tamblix");
    desk.Add(5, "TForm1", "Tamblix");
    desk.Add(6, "TForm1", "转换器");
    desk.Add(7, "TForm1", "");
    const struct {
        const char* Class;
        AnsiString Title;
        bool AnyTitle;
        std::uintptr_t Found;
    } cases[] = {
        {"TForm1", "Tamblix", false, 4},
        {"TForm1", "Tamblix ", false, 1},
        {"TForm2", "Tamblix", false, 2},
        {"tform1", "Tamblix", false, 0},
        {"TForm1", "Tamblix2", false, 0},
        {"TForm1", Ansi("转换器"), false, 6}, // the program's ANSI text
        {"TForm1", "", false, 7},
        {nullptr, "tamblix", false, 3},
        {"TForm2", "", true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Class ? c.Class : "(any)") + " / " + c.Title);
        EXPECT_EQ(FindWindowA(c.Class, c.AnyTitle ? nullptr : c.Title.c_str()),
                  c.Found ? WindowId(c.Found) : nullptr);
    }
}

TEST(FindWindow, WithoutADisplayFindsNothing) {
    ScriptedDesktop desk;
    desk.Present = false;
    desk.Add(1, "TForm1", "Tamblix");
    EXPECT_EQ(FindWindowA("TForm1", "Tamblix"), nullptr);
    EXPECT_EQ(desk.Lookups, 0);
}

TEST(ShowWindow, RestoreAndShowNormalRestoreOtherCommandsDoNothing) {
    ScriptedDesktop desk;
    const HWND shown = desk.Add(1, "TForm1", "Tamblix");
    const HWND hidden = desk.Add(2, "TForm1", "Tamblix", 0, false);
    EXPECT_EQ(ShowWindow(shown, SW_RESTORE), TRUE);
    EXPECT_EQ(ShowWindow(hidden, SW_SHOWNORMAL), FALSE); // it was not shown
    EXPECT_EQ(ShowWindow(shown, SW_HIDE), FALSE);
    EXPECT_EQ(ShowWindow(nullptr, SW_RESTORE), FALSE);
    EXPECT_EQ(desk.Restored, (std::vector<HWND>{shown, hidden}));
}

// The program's own windows, as the component model would answer for them.
bool OwnWindow(HWND H, UINT Msg, WPARAM W, LPARAM L, LRESULT& Result) {
    if (H != WindowId(0x77))
        return false;
    Result = static_cast<LRESULT>(Msg + W + L);
    return true;
}

TEST(SendMessage, AnotherProgramsWindowIsAskedWithTheFiveSecondBound) {
    ScriptedDesktop desk;
    const HWND w = desk.Add(1, "TForm1", "Tamblix");
    desk.SendResult = 42;
    EXPECT_EQ(SendMessageA(w, WM_USER + 21, 0xFFFF, -1), 42);
    desk.SendResult = std::nullopt; // no acknowledgement in time
    EXPECT_EQ(SendMessageA(w, WM_USER + 21, 0, 0), 0);
    EXPECT_EQ(SendMessageA(nullptr, WM_USER + 21, 0, 0), 0);
    ASSERT_EQ(desk.Sends.size(), 2u);
    EXPECT_EQ(desk.Sends[0].Window, w);
    EXPECT_EQ(desk.Sends[0].Msg, 0x415u);
    EXPECT_EQ(desk.Sends[0].WParam, 0xFFFFu);
    EXPECT_EQ(desk.Sends[0].LParam, -1);
    EXPECT_EQ(desk.Sends[0].Bound, 5000ms);
}

TEST(SendMessage, TheProgramsOwnWindowsAreHandledDirectly) {
    ScriptedDesktop desk;
    const LocalWindowProc old = SetLocalWindowProc(&OwnWindow);
    EXPECT_EQ(SendMessageA(WindowId(0x77), WM_USER + 200, 1, 0), 0x4C9);
    EXPECT_TRUE(desk.Sends.empty());
    SendMessageA(WindowId(0x78), WM_USER + 200, 1, 0);
    EXPECT_EQ(desk.Sends.size(), 1u);
    SetLocalWindowProc(old);
}

TEST(GlobalAddAtom, AddsNamesOfOneTo255BytesToTheDesktopsTable) {
    ScriptedDesktop desk;
    const ATOM wake = GlobalAddAtomA("wake");
    EXPECT_NE(wake, 0);
    EXPECT_EQ(GlobalAddAtomA("wake"), wake);
    EXPECT_NE(GlobalAddAtomA(std::string(255, 'a').c_str()), 0);
    EXPECT_EQ(GlobalAddAtomA(std::string(256, 'a').c_str()), 0);
    EXPECT_EQ(GlobalAddAtomA(""), 0);
    EXPECT_EQ(GlobalAddAtomA(nullptr), 0);
    EXPECT_EQ(desk.Atoms.size(), 2u);
}

TEST(NoDisplay, FindsRestoresSendsAndAddsNothing) {
    const std::unique_ptr<Desktop> none = NoDisplayDesktop();
    Desktop* old = SetDesktop(none.get());
    EXPECT_EQ(FindWindowA("TForm1", "Tamblix"), nullptr);
    EXPECT_EQ(ShowWindow(WindowId(1), SW_RESTORE), FALSE);
    EXPECT_EQ(SendMessageA(WindowId(1), WM_USER + 21, 0, 0), 0);
    EXPECT_EQ(GlobalAddAtomA("wake"), 0);
    SetDesktop(old);
}

TEST(NoDisplay, TheX11DesktopDoesNotOpenWithoutDisplay) {
    const char* display = std::getenv("DISPLAY");
    const std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    EXPECT_EQ(OpenX11Desktop(nullptr), nullptr);
    EXPECT_EQ(OpenX11Desktop(":65533"), nullptr); // no server there
    if (display)
        setenv("DISPLAY", saved.c_str(), 1);
}

// ---------------------------------------------------------------------------
// The wait for a started program's first window

// A real child that lives until it is stopped.
class LivingChild {
public:
    LivingChild() { EXPECT_EQ(SpawnProcess("/bin/sleep", {"sleep", "10"}, false, &child), 0); }
    ~LivingChild() {
        kill(child->Pid(), SIGKILL);
        child->WaitForExit(5s);
    }
    std::shared_ptr<StartedChild> child;
};

std::chrono::milliseconds Since(Clock::time_point Start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - Start);
}

TEST(WaitForFirstWindow, ReturnsOnceANewShownWindowOfTheChildAppears) {
    enum Owner { Child, Nobody, Other };
    const struct {
        const char* Name;
        Owner Pid;
        bool Shown;
        bool Before; // was there before the start
        bool Ends;   // the wait ends when it appears
    } cases[] = {
        {"the child's window", Child, true, false, true},
        {"a window that names no process", Nobody, true, false, true},
        {"another program's window", Other, true, false, false},
        {"the child's hidden window", Child, false, false, false},
        {"a window that was there before", Child, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        LivingChild running;
        ScriptedDesktop desk;
        const int pid = c.Pid == Child ? running.child->Pid() : c.Pid == Other ? getpid() : 0;
        std::vector<HWND> before;
        if (c.Before)
            before.push_back(desk.Add(9, "TForm1", "Tamblix", pid, c.Shown));
        // The window appears at the third look.
        desk.OnLookup = [&] {
            if (desk.Lookups == 3 && !c.Before)
                desk.Add(9, "TForm1", "Tamblix", pid, c.Shown);
        };
        const auto start = Clock::now();
        WaitForFirstWindow(*running.child, before, 200ms);
        const auto waited = Since(start);
        if (c.Ends) {
            EXPECT_EQ(desk.Lookups, 3);
            EXPECT_LT(waited, 150ms);
        } else {
            EXPECT_GE(waited, 200ms);
            EXPECT_LT(waited, 2000ms);
        }
    }
}

TEST(WaitForFirstWindow, ReturnsAtOnceWhenTheChildEndsOrThereIsNoDisplay) {
    for (bool present : {true, false}) {
        SCOPED_TRACE(present ? "a child that ends" : "no display");
        ScriptedDesktop desk;
        desk.Present = present;
        std::shared_ptr<StartedChild> child;
        ASSERT_EQ(SpawnProcess(present ? "/bin/true" : "/bin/sleep",
                               present ? std::vector<std::string>{"true"}
                                       : std::vector<std::string>{"sleep", "10"},
                               false, &child),
                  0);
        const auto start = Clock::now();
        WaitForFirstWindow(*child, {}, 5000ms);
        EXPECT_LT(Since(start), 1000ms);
        if (!present) {
            EXPECT_EQ(desk.Lookups, 0);
            kill(child->Pid(), SIGKILL);
        }
        EXPECT_TRUE(child->WaitForExit(5s));
    }
}

TEST(ProcessTree, AWindowOfAGrandchildBelongsToTheChild) {
    TempDir dir;
    const std::string file = dir / "grandchild";
    std::shared_ptr<StartedChild> child;
    ASSERT_EQ(SpawnProcess("/bin/sh", {"sh", "-c", "sleep 10 & echo $! > '" + file + "'; wait"},
                           false, &child),
              0);
    int grandchild = 0;
    for (int i = 0; i < 500 && grandchild == 0; ++i) {
        std::this_thread::sleep_for(10ms);
        std::ifstream(file) >> grandchild;
    }
    ASSERT_NE(grandchild, 0);
    EXPECT_TRUE(IsProcessOrDescendant(grandchild, child->Pid()));
    EXPECT_TRUE(IsProcessOrDescendant(child->Pid(), child->Pid()));
    EXPECT_FALSE(IsProcessOrDescendant(child->Pid(), grandchild));
    EXPECT_FALSE(IsProcessOrDescendant(getpid(), child->Pid()));
    EXPECT_FALSE(IsProcessOrDescendant(0, child->Pid()));
    kill(grandchild, SIGKILL);
    EXPECT_TRUE(child->WaitForExit(5s));
}

} // namespace
