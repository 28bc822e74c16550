// The window calls on a real X server, with a window manager (openbox) and
// without one, against the converter's stand-in.

#include "platform/win32/CodePages.h"
#include "platform/win32/Desktop.h"
#include "platform/win32/Paths.h"
#include "platform/win32/Shell.h"
#include "platform/win32/WindowCalls.h"
#include "window/MsgGo.h"

#include "XServer.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using xtest::TConverters;
using xtest::TXServer;
using xtest::WaitUntil;

HWND H(Window W) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(W));
}

std::string Hex(unsigned long V) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%lx", V);
    return buf;
}

std::chrono::milliseconds Since(Clock::time_point Start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - Start);
}

// Sets environment variables while it lives.
class TEnvironment {
public:
    explicit TEnvironment(const xtest::Env& Values) {
        for (const auto& [name, value] : Values) {
            const char* old = std::getenv(name.c_str());
            FSaved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            setenv(name.c_str(), value.c_str(), 1);
        }
    }
    ~TEnvironment() {
        for (const auto& [name, value] : FSaved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> FSaved;
};

// One server of each kind for the whole test program, started when a test
// first needs it.
TXServer& Server(bool WithManager) {
    static std::unique_ptr<TXServer> servers[2];
    std::unique_ptr<TXServer>& s = servers[WithManager ? 1 : 0];
    if (!s)
        s = std::make_unique<TXServer>(WithManager);
    return *s;
}

class X11Base : public ::testing::Test {
protected:
    virtual bool WithManager() const = 0;

    void SetUp() override {
        X = &Server(WithManager());
        ASSERT_TRUE(X->Up) << "no X server" << (WithManager() ? " with openbox" : "");
        Real = OpenX11Desktop(X->Name.c_str());
        ASSERT_NE(Real, nullptr);
        FOld = SetDesktop(Real.get());
        Converters = std::make_unique<TConverters>(*X);
    }
    void TearDown() override {
        Converters.reset();
        SetDesktop(FOld);
        Real.reset();
    }

    HWND Find(const char* Class, const AnsiString& Title) {
        return FindWindowA(Class, Title.c_str());
    }

    TXServer* X = nullptr;
    std::unique_ptr<Desktop> Real;
    std::unique_ptr<TConverters> Converters;

private:
    Desktop* FOld = nullptr;
};

class X11Desktop : public X11Base, public ::testing::WithParamInterface<bool> {
protected:
    bool WithManager() const override { return GetParam(); }
};

class X11WithManager : public X11Base {
protected:
    bool WithManager() const override { return true; }
};

class X11WithoutManager : public X11Base {
protected:
    bool WithManager() const override { return false; }
};

INSTANTIATE_TEST_SUITE_P(Desktops, X11Desktop, ::testing::Values(true, false),
                         [](const auto& info) {
                             return std::string(info.param ? "Openbox" : "NoManager");
                         });

TEST_P(X11Desktop, FindsTheWindowOfThatClassAndExactlyThatTitle) {
    const auto tamblix = Converters->Start();
    const auto spaced = Converters->Start({{"TEST_CONVERTER_TITLE", "Tamblix "}});
    Converters->Start({{"TEST_CONVERTER_TITLE", "tamblix"}});
    const auto other = Converters->Start({{"TEST_CONVERTER_CLASS", "TForm2"}});
    const auto chinese = Converters->Start({{"TEST_CONVERTER_TITLE", "转换器"}});
    const auto legacy = Converters->Start(
        {{"TEST_CONVERTER_TITLE", "Tamblix legacy"}, {"TEST_CONVERTER_LEGACY_TITLE", "1"}});
    const struct {
        const char* Class;
        AnsiString Title;
        Window Found;
    } cases[] = {
        {"TForm1", "Tamblix", tamblix.Id},
        {"TForm1", "Tamblix ", spaced.Id},
        {"TForm2", "Tamblix", other.Id},
        {"TForm1", Ansi("转换器"), chinese.Id},
        {"TForm1", "Tamblix legacy", legacy.Id}, // WM_NAME only
        {"TForm1", "Tamblix2", 0},
        {"tform1", "Tamblix", 0},
    };
    // Under the manager the client windows, not their frames.
    for (const auto& c : cases)
        EXPECT_EQ(Find(c.Class, c.Title), c.Found ? H(c.Found) : nullptr) << c.Title;

    Converters->End(tamblix.Pid);
    EXPECT_TRUE(WaitUntil([&] { return Find("TForm1", "Tamblix") == nullptr; }));
}

TEST_P(X11Desktop, SendMessageReturnsOnceTheReceiverHasHandledIt) {
    const auto c = Converters->Start();
    const struct {
        UINT Msg;
        WPARAM WParam;
        LPARAM LParam;
        const char* Logged;
    } cases[] = {
        {WM_USER + 21, 0, 0, "message 0x415 0x0 0x0"},
        {WM_USER + 200, 1, 0, "message 0x4c8 0x1 0x0"},
        {0x1234, 0xFFFF, -1, "message 0x1234 0xffff 0xffffffff"},
    };
    size_t sent = 0;
    for (const auto& m : cases) {
        const auto start = Clock::now();
        EXPECT_EQ(SendMessageA(H(c.Id), m.Msg, m.WParam, m.LParam), 0);
        EXPECT_LT(Since(start), 1000ms);
        // Handled before the call returned: the line is there already.
        const auto messages = Converters->Messages(c.Pid);
        ASSERT_EQ(messages.size(), ++sent);
        EXPECT_EQ(messages.back(), m.Logged);
    }

    // A text goes as the atom of that name, its ANSI bytes.
    const AnsiString text = Ansi("Tamblix 方案");
    EXPECT_TRUE(SendAtomMessage(H(c.Id), WM_USER + 21, 7, text));
    const Atom atom = XInternAtom(X->Probe, text.c_str(), True);
    ASSERT_NE(atom, 0u);
    EXPECT_LE(atom, 0xFFFFu);
    EXPECT_EQ(X->AtomName(atom), text);
    EXPECT_EQ(GlobalAddAtomA(text.c_str()), atom);
    const auto messages = Converters->Messages(c.Pid);
    ASSERT_EQ(messages.size(), sent + 1);
    EXPECT_EQ(messages.back(), "message 0x415 0x7 " + Hex(atom) + " atom " + text);
}

TEST_P(X11Desktop, ASendGivesUpAtTheBoundOrWhenTheWindowGoes) {
    const auto silent = Converters->Start({{"TEST_CONVERTER_NO_ACK", "1"}});
    auto start = Clock::now();
    EXPECT_EQ(Real->Send(H(silent.Id), WM_USER + 21, 0, 0, 300ms), std::nullopt);
    EXPECT_GE(Since(start), 300ms);
    EXPECT_LT(Since(start), 1500ms);
    EXPECT_EQ(Converters->Messages(silent.Pid).size(), 1u);

    // The receiver ends while the sender waits.
    std::thread ender([&] {
        std::this_thread::sleep_for(150ms);
        Converters->End(silent.Pid);
    });
    start = Clock::now();
    EXPECT_EQ(Real->Send(H(silent.Id), WM_USER + 21, 0, 0, 4000ms), std::nullopt);
    EXPECT_LT(Since(start), 2000ms);
    ender.join();

    // A window that is no more.
    start = Clock::now();
    EXPECT_EQ(SendMessageA(H(silent.Id), WM_USER + 21, 0, 0), 0);
    EXPECT_LT(Since(start), 500ms);
    EXPECT_EQ(ShowWindow(H(silent.Id), SW_RESTORE), FALSE);
}

TEST_P(X11Desktop, WinExecReturnsOnceTheStartedProgramsWindowShows) {
    TempDir folder;
    const std::string exe = folder / "Tamblix.exe";
    std::filesystem::copy_file(TEST_CONVERTER_PATH, exe);
    TEnvironment env({{"DISPLAY", X->Name},
                      {"TEST_CONVERTER_LOG", Converters->Log()},
                      {"TEST_CONVERTER_DELAY_MS", "300"}});
    auto start = Clock::now();
    ASSERT_GT(WinExec(ProgramPath(exe).c_str(), SW_SHOWNORMAL), 31u);
    EXPECT_GE(Since(start), 300ms);
    EXPECT_LT(Since(start), 5000ms);
    // One lookup right after the start finds it.
    const auto started = Converters->Started();
    ASSERT_EQ(started.size(), 1u);
    const HWND found = Find("TForm1", "Tamblix");
    EXPECT_NE(found, nullptr);
    // The converter logs its window once the server has shown it, which may
    // come a moment after the start has seen it shown.
    Window logged = 0;
    WaitUntil([&] { return (logged = Converters->ShownWindow(started[0])) != 0; });
    EXPECT_EQ(found, H(logged));

    // A program that ends without a window is not waited for.
    const std::string quick = folder.Write("quick", "#!/bin/sh\nexit 0\n", 0755);
    start = Clock::now();
    ASSERT_GT(WinExec(ProgramPath(quick).c_str(), SW_SHOWNORMAL), 31u);
    EXPECT_LT(Since(start), 1000ms);
}

TEST_F(X11WithManager, RestoringBringsAMinimisedWindowBackAndActivatesIt) {
    const auto c = Converters->Start({{"TEST_CONVERTER_MINIMIZE", "1"}});
    ASSERT_TRUE(WaitUntil([&] { return X->Iconic(c.Id); }));
    EXPECT_EQ(Find("TForm1", "Tamblix"), H(c.Id)); // minimised, still found
    EXPECT_EQ(ShowWindow(H(c.Id), SW_RESTORE), TRUE);
    EXPECT_TRUE(WaitUntil([&] {
        return X->Viewable(c.Id) && !X->Iconic(c.Id) &&
               !X->HasState(c.Id, "_NET_WM_STATE_HIDDEN") && X->Active() == c.Id;
    }));
}

TEST_F(X11WithManager, RestoringAMaximisedWindowGivesItItsNormalSize) {
    const auto c = Converters->Start({{"TEST_CONVERTER_MAXIMIZE", "1"}});
    ASSERT_TRUE(WaitUntil([&] { return X->HasState(c.Id, "_NET_WM_STATE_MAXIMIZED_VERT"); }));
    EXPECT_EQ(ShowWindow(H(c.Id), SW_RESTORE), TRUE);
    EXPECT_TRUE(WaitUntil([&] {
        return !X->HasState(c.Id, "_NET_WM_STATE_MAXIMIZED_VERT") &&
               !X->HasState(c.Id, "_NET_WM_STATE_MAXIMIZED_HORZ") && X->Active() == c.Id;
    }));
}

TEST_F(X11WithoutManager, RestoringMapsAndRaisesTheWindow) {
    const auto c = Converters->Start();
    XUnmapWindow(X->Probe, c.Id);
    XSync(X->Probe, False);
    ASSERT_TRUE(WaitUntil([&] { return !X->Viewable(c.Id); }));
    EXPECT_EQ(ShowWindow(H(c.Id), SW_RESTORE), FALSE); // it was not shown
    EXPECT_TRUE(WaitUntil([&] { return X->Viewable(c.Id); }));
}

TEST(X11Connection, AServerThatEndsLeavesTheProgramWithoutADisplay) {
    auto server = std::make_unique<TXServer>(false);
    ASSERT_TRUE(server->Up);
    const std::unique_ptr<Desktop> desktop = OpenX11Desktop(server->Name.c_str());
    ASSERT_NE(desktop, nullptr);
    Desktop* old = SetDesktop(desktop.get());
    Window converter = 0;
    {
        TConverters converters(*server);
        converter = converters.Start().Id;
        EXPECT_EQ(FindWindowA("TForm1", "Tamblix"), H(converter));
    }
    server.reset();
    EXPECT_EQ(FindWindowA("TForm1", "Tamblix"), nullptr);
    EXPECT_FALSE(desktop->Available());
    EXPECT_EQ(SendMessageA(H(converter), WM_USER + 21, 0, 0), 0);
    EXPECT_EQ(ShowWindow(H(converter), SW_RESTORE), FALSE);
    EXPECT_EQ(GlobalAddAtomA("wake"), 0);
    SetDesktop(old);
}

} // namespace
