// The link to the converter on a scripted desktop: the start-up offer, the
// menu item, the wake message at close, and the message sender MsgGo.
#include "MainWindowFixture.h"

#include "platform/win32/Paths.h"
#include "platform/win32/ProcessStart.h"
#include "support/TempDir.h"
#include "table/CodeUnit.h"
#include "table/Global.h"
#include "window/MsgGo.h"

#include <optional>

namespace {

using namespace std::chrono_literals;

const HWND Converter = WindowId(0x200001);

// Takes the place of the real start while it lives: records what would be
// started and, when asked, lets the converter's window appear as if the
// started program had shown it.
class ConverterStart {
public:
    ConverterStart(ScriptedDesktop& Desk, std::optional<std::string> WindowTitle) {
        FOld = SetProcessStarter([this, &Desk, WindowTitle](const std::string& program,
                                                            const std::vector<std::string>& args,
                                                            bool) {
            Starts.push_back(args);
            (void)program;
            if (WindowTitle)
                Desk.Add(0x300001, "TForm1", *WindowTitle);
            return 0;
        });
    }
    ~ConverterStart() { SetProcessStarter(FOld); }
    ConverterStart(const ConverterStart&) = delete;
    ConverterStart& operator=(const ConverterStart&) = delete;

    std::vector<std::vector<std::string>> Starts;

private:
    ProcessStarter FOld;
};

TEST_F(MainWindowTest, StartingWhileTheConverterRunsAsksAndStartsNothing) {
    Desk.Add(0x200001, "TForm1", "Tamblix", 0, false); // minimised or not
    ConverterStart start(Desk, "Tamblix");
    Application->CreateForm(Form1);
    F = Form1;
    EXPECT_TRUE(Ui.Shown().empty());
    EXPECT_TRUE(start.Starts.empty());
    EXPECT_TRUE(Desk.Restored.empty());
    EXPECT_NE(F->Codes, nullptr);
}

TEST_F(MainWindowTest, WithoutADisplayTheConverterCountsAsNotRunning) {
    Desk.Present = false;
    Start(mrNo);
    ASSERT_EQ(Ui.Shown().size(), 1u);
    EXPECT_EQ(Ui.Shown()[0].Text, Ansi("发现Tamblix并没有运行，是否运行它？"));
    Ui.Clear();
    F->N4->Click();
    EXPECT_TRUE(Desk.Sends.empty());
}

TEST_F(MainWindowTest, TheMenuItemStartsTheConverterOnlyWhenItsWindowIsNotThere) {
    const struct {
        const char* Name;
        std::vector<ScriptedDesktop::Window> Running;
        mode_t Exe;                         // 0: no Tamblix.exe in the folder
        bool RealStart;                     // the real start, not the stand-in
        std::optional<std::string> Appears; // title of the window it shows
        std::vector<const char*> Messages;  // UTF-8
        size_t Starts;
        bool Restores;
    } cases[] = {
        {"running",
         {{Converter, "TForm1", "Tamblix", 0, false}},
         0755,
         false,
         "Tamblix",
         {"Tamblix已经在运行."},
         0,
         false},
        {"not running", {}, 0755, false, "Tamblix", {}, 1, true},
        {"a window of another title",
         {{WindowId(0x200001), "TForm1", "Tamblix - 1", 0, true},
          {WindowId(0x200002), "TForm2", "Tamblix", 0, true}},
         0755,
         false,
         "Tamblix",
         {},
         1,
         true},
        {"started without its window", {}, 0755, false, std::nullopt, {}, 1, false},
        {"missing", {}, 0, false, "Tamblix", {"出错！没有找到Tamblix程序！"}, 0, false},
        {"not a program", {}, 0644, true, std::nullopt, {"出错！没有找到Tamblix程序！"}, 0, false},
    };
    TForm1& f = Started();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDir folder;
        if (c.Exe)
            folder.Write("Tamblix.exe", "#!/bin/sh\n", c.Exe);
        ExePath = ProgramPath(folder.path()) + "\\";
        Desk.Windows = c.Running;
        Desk.Restored.clear();
        std::optional<ConverterStart> start;
        if (!c.RealStart)
            start.emplace(Desk, c.Appears);

        f.mn_CallTamblix->Click();

        std::vector<AnsiString> messages;
        for (const char* m : c.Messages)
            messages.push_back(Ansi(m));
        EXPECT_EQ(Ui.Messages(), messages);
        for (const TShownBox& box : Ui.Shown())
            EXPECT_EQ(box.Kind, bkMessage); // the menu never asks
        if (start) {
            ASSERT_EQ(start->Starts.size(), c.Starts);
            if (c.Starts) {
                EXPECT_EQ(start->Starts[0], std::vector<std::string>{folder / "Tamblix.exe"});
            }
        }
        EXPECT_EQ(Desk.Restored,
                  c.Restores ? std::vector<HWND>{WindowId(0x300001)} : std::vector<HWND>{});
        Ui.Clear();
    }
}

TEST_F(MainWindowTest, ClosingWakesARunningConverterLastWithOneMessage) {
    Desk.Add(0x100001, "TForm1", "Tamblix2");
    Desk.Add(0x200001, "TForm1", "Tamblix");
    Application->CreateForm(Form1); // no question: it runs
    TForm1& f = *(F = Form1);
    Application->Run();
    bool releasedFirst = false;
    Desk.OnSend = [&](const ScriptedDesktop::Sent&) {
        releasedFirst = f.Codes == nullptr && f.FrontHexEdit == nullptr &&
                        f.BackHexEdit == nullptr && f.SearchHexEdit == nullptr &&
                        f.AdvBar == nullptr;
    };
    f.N4->Click();
    ASSERT_EQ(Desk.Sends.size(), 1u);
    const ScriptedDesktop::Sent& s = Desk.Sends[0];
    EXPECT_EQ(s.Window, Converter);
    EXPECT_EQ(s.Msg, 0x415u);
    EXPECT_EQ(s.WParam, 0u);
    EXPECT_EQ(s.LParam, 0);
    EXPECT_EQ(s.Bound, 5000ms);
    EXPECT_TRUE(releasedFirst);
    EXPECT_TRUE(Desk.Atoms.empty());
    // A second close request sends nothing more.
    f.Close();
    EXPECT_EQ(Desk.Sends.size(), 1u);
}

TEST_F(MainWindowTest, ClosingWithoutTheConverterSendsNothing) {
    Desk.Add(0x100001, "TForm1", "Tamblix2");
    TForm1& f = Started();
    Application->Run();
    f.N4->Click();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(Desk.Sends.empty());
}

TEST(MsgGo, SendAtomMessagePutsTheTextsAtomInLParam) {
    // The atom's name is the text's ANSI bytes, cut to 254 characters.
    for (const AnsiString& text : {AnsiString(), AnsiString("abc"), Ansi("方案"),
                                   AnsiString(254, 'x'), AnsiString(300, 'x')}) {
        SCOPED_TRACE(text.size());
        ScriptedDesktop desk;
        desk.SendResult = std::nullopt; // the reply is never looked at
        EXPECT_TRUE(SendAtomMessage(Converter, 0xFFFF, 0xFFFF, text));
        ASSERT_EQ(desk.Sends.size(), 1u);
        EXPECT_EQ(desk.Sends[0].Window, Converter);
        EXPECT_EQ(desk.Sends[0].Msg, 0xFFFFu);
        EXPECT_EQ(desk.Sends[0].WParam, 0xFFFFu);
        if (text.empty()) {
            EXPECT_EQ(desk.Sends[0].LParam, 0);
            EXPECT_TRUE(desk.Atoms.empty());
            continue;
        }
        const AnsiString name = text.substr(0, 254);
        ASSERT_EQ(desk.Atoms.count(name), 1u);
        EXPECT_EQ(desk.Sends[0].LParam, desk.Atoms.at(name));
        EXPECT_EQ(desk.Sends[0].LParam >> 16, 0);
    }
}

TEST(MsgGo, RestoreWindowRestoresAnyWindowButNone) {
    ScriptedDesktop desk;
    EXPECT_FALSE(RestoreWindow(nullptr));
    EXPECT_TRUE(RestoreWindow(Converter)); // whatever the restore gives
    EXPECT_EQ(desk.Restored, std::vector<HWND>{Converter});
}

} // namespace
