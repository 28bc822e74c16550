// The advertisement bar on its own: its controls, the page address, the
// hint's layout in the label, the double-byte cut, the new-window message
// and the probe's settings.
#include "adbar/AdvPanel.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/TestBackend.h"
#include "platform/win32/CodePages.h"
#include "platform/win32/Internet.h"
#include "support/ScopedEnv.h"
#include "support/StarterSpy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const AnsiString& Hint() {
    static const AnsiString h =
        Ansi("在新窗口中打开左侧广告链接，可让此栏不再出现，谢谢您的支持。");
    return h;
}

std::vector<AnsiString> Lines(const AnsiString& Caption) {
    std::vector<AnsiString> out;
    size_t start = 0;
    for (size_t at; (at = Caption.find("\r\n", start)) != AnsiString::npos; start = at + 2)
        out.push_back(Caption.substr(start, at - start));
    out.push_back(Caption.substr(start));
    return out;
}

// A main window that records the messages it is sent.
class TRecordingForm : public TForm {
public:
    using TForm::TForm;
    std::vector<std::pair<WPARAM, LPARAM>> AdvClicks;
    void WndProc(TMessage& m) override {
        if (m.Msg == WM_ADVCLICKED) {
            AdvClicks.emplace_back(m.WParam, m.LParam);
            return;
        }
        TForm::WndProc(m);
    }
};

class AdvPanelTest : public ::testing::Test {
protected:
    // A bar as the main window makes it, under a 61-pixel host.
    std::unique_ptr<TAdvPanel> MakeBar(Integer Height = 60) {
        auto bar = std::make_unique<TAdvPanel>(nullptr);
        bar->SetBounds(0, 0, 622, Height);
        return bar;
    }

    TApplication App{nullptr};
    TApplication* Saved = std::exchange(Application, &App);
    TTestBackend Ui;
    ScopedEnv Server{"QUORVEL_AD_SERVER", "http://127.0.0.1:8080"};
    ~AdvPanelTest() override { Application = Saved; }
};

TEST_F(AdvPanelTest, BuildsTheLabelAndTheBrowserAndRequestsThePageOnce) {
    auto bar = MakeBar();
    EXPECT_TRUE(bar->Visible());
    ASSERT_NE(bar->Labl, nullptr);
    EXPECT_EQ(bar->Labl->Owner(), bar.get());
    EXPECT_EQ(bar->Labl->Parent(), bar.get());
    EXPECT_EQ(bar->Labl->Align(), alRight);
    EXPECT_TRUE(bar->Labl->Visible());
    EXPECT_FALSE(bar->Labl->AutoSize());
    EXPECT_EQ(bar->Labl->Color(), clWindow);
    EXPECT_TRUE(bar->Labl->ParentFont());
    ASSERT_NE(bar->WebBrowser, nullptr);
    EXPECT_EQ(bar->WebBrowser->Owner(), nullptr);
    EXPECT_EQ(bar->WebBrowser->Parent(), bar.get());
    EXPECT_EQ(bar->WebBrowser->Align(), alClient);
    EXPECT_TRUE(bar->WebBrowser->Visible());
    EXPECT_TRUE(bar->WebBrowser->OnNewWindow2 != nullptr);
    // The label takes the right edge, the browser the rest.
    bar->Labl->SetWidth(112);
    EXPECT_EQ(bar->WebBrowser->BoundsRect(), Bounds(1, 1, 620 - 112, 58));
    EXPECT_EQ(bar->Labl->BoundsRect(), Bounds(621 - 112, 1, 112, 58));

    EXPECT_EQ(bar->FURLBase, "http://127.0.0.1:8080/bbs/kestrin/user.asp?");
    EXPECT_EQ(bar->FUserName, "");
    EXPECT_EQ(bar->FSoftwareName, "");
    EXPECT_EQ(bar->FVersionText, "");
    const AnsiString page =
        "http://127.0.0.1:8080/bbs/kestrin/user.asp?&user=&software=&version=&hpsize=0";
    EXPECT_EQ(bar->PageAddress(), page);
    EXPECT_EQ(bar->WebBrowser->NavigateCount(), 1);
    EXPECT_EQ(bar->WebBrowser->NavigateURL(), AnsiToWide(page));

    // Shown already: no second request; another address: requested.
    bar->WebBrowser->DocumentNavigated(AnsiToWide(page));
    bar->ShowAdvPage();
    EXPECT_EQ(bar->WebBrowser->NavigateCount(), 1);
    bar->WebBrowser->DocumentNavigated(u"http://127.0.0.1:8080/elsewhere");
    bar->ShowAdvPage();
    EXPECT_EQ(bar->WebBrowser->NavigateCount(), 2);
}

TEST_F(AdvPanelTest, WithoutAServerThePathStandsAlone) {
    Server.Set(nullptr);
    auto bar = MakeBar();
    EXPECT_EQ(bar->PageAddress(), "/bbs/kestrin/user.asp?&user=&software=&version=&hpsize=0");
}

TEST_F(AdvPanelTest, SetMessageLaysTheHintOutInFourLinesAtHeightSixty) {
    auto bar = MakeBar(60);
    ASSERT_EQ(Hint().size(), 60u);
    bar->SetMessage(Hint());
    EXPECT_EQ(bar->Labl->Width(), 112);
    const std::vector<AnsiString> lines = Lines(bar->Labl->Caption());
    EXPECT_EQ(lines,
              (std::vector<AnsiString>{">>" + Ansi("在新窗口中打开"), Ansi("左侧广告链接，可"),
                                       Ansi("让此栏不再出现，"), Ansi("谢谢您的支持。")}));
    const std::vector<size_t> sizes = {16, 16, 16, 14};
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].size(), sizes[i]) << i;
    EXPECT_NE(bar->Labl->Caption().substr(bar->Labl->Caption().size() - 2), "\r\n");
}

TEST_F(AdvPanelTest, SetMessageAtOtherHeights) {
    const AnsiString Short = Ansi("谢谢");
    struct TCase {
        Integer Height;
        AnsiString Text;
        Integer Width;
        std::vector<AnsiString> Lines;
    } const cases[] = {
        // A text that fits one line has no break.
        {15, Short, 7 * 7, {">>" + Short}},
        {60, Short, 7 * 2, {">>", Ansi("谢"), Ansi("谢")}},
        {30,
         Hint(),
         7 * 32,
         {">>" + Ansi("在新窗口中打开左侧广告链接，可"), Ansi("让此栏不再出现，谢谢您的支持。")}},
        // Lower than one line: one line all the same.
        {14, Short, 7 * 7, {">>" + Short}},
        {0, Short, 7 * 7, {">>" + Short}},
        // More lines than bytes: a line of one byte takes no double-byte
        // character, which then stands on a line of its own.
        {15 * 8, Short, 7, {">", ">", Ansi("谢"), Ansi("谢")}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Height);
        auto bar = MakeBar(c.Height);
        bar->SetMessage(c.Text);
        EXPECT_EQ(bar->Labl->Width(), c.Width);
        EXPECT_EQ(Lines(bar->Labl->Caption()), c.Lines);
    }
}

TEST(CutDbcsHead, CutsWholeDoubleByteCharacters) {
    const AnsiString text = ">>" + Ansi("在新窗口中打开左侧广告链接");
    struct TCase {
        Integer N;
        AnsiString Head, Rest;
    } const cases[] = {
        // 19 bytes above 0x7F among the first 21: one fewer.
        {21, ">>" + Ansi("在新窗口中打开左侧"), Ansi("广告链接")},
        // An even count: exactly N.
        {20, ">>" + Ansi("在新窗口中打开左侧"), Ansi("广告链接")},
        {4, ">>" + Ansi("在"), Ansi("新窗口中打开左侧广告链接")},
        {1, ">", ">" + Ansi("在新窗口中打开左侧广告链接")},
        {3, ">>", Ansi("在新窗口中打开左侧广告链接")},
        // The whole text, and beyond it: all of it.
        {28, text, ""},
        {100, text, ""},
        // Below 1: nothing.
        {0, "", text},
        {-5, "", text},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.N);
        AnsiString s = text, head = "old";
        CutDbcsHead(s, c.N, head);
        EXPECT_EQ(head, c.Head);
        EXPECT_EQ(s, c.Rest);
    }
    // Only the bytes above 0x7F count: a lead byte that stands before ASCII.
    AnsiString odd = "\xB0"
                     "abc",
               head;
    CutDbcsHead(odd, 2, head);
    EXPECT_EQ(head, "\xB0");
    EXPECT_EQ(odd, "abc");
}

TEST_F(AdvPanelTest, ANewWindowTellsTheMainWindowBeforeTheLinkOpens) {
    StarterSpy spy;
    TRecordingForm* form = nullptr;
    App.CreateForm(form);
    auto bar = MakeBar();
    bar->MainForm = form;
    std::vector<std::string> order;
    bar->WebBrowser->NewWindowRequested(u"http://127.0.0.1:8080/ad/1");
    EXPECT_EQ(form->AdvClicks, (std::vector<std::pair<WPARAM, LPARAM>>{{1, 0}}));
    ASSERT_EQ(spy.starts.size(), 1u);
    EXPECT_EQ(spy.starts[0].args,
              (std::vector<std::string>{"xdg-open", "http://127.0.0.1:8080/ad/1"}));
    // A page that opens two windows sends the message twice.
    bar->WebBrowser->NewWindowRequested(u"http://127.0.0.1:8080/ad/2");
    EXPECT_EQ(form->AdvClicks.size(), 2u);
    EXPECT_EQ(spy.starts.size(), 2u);
    // Without a main window the message goes nowhere; the link still opens.
    bar->MainForm = nullptr;
    bar->WebBrowser->NewWindowRequested(u"http://127.0.0.1:8080/ad/3");
    EXPECT_EQ(form->AdvClicks.size(), 2u);
    EXPECT_EQ(spy.starts.size(), 3u);
}

TEST(InternetConnected, AsksTheProbeOnlyWithAnAddress) {
    std::vector<std::string> asked;
    BOOL answer = TRUE;
    ConnectionProbe old = SetConnectionProbe([&](const std::string& Url) {
        asked.push_back(Url);
        return answer;
    });
    {
        ScopedEnv probe("QUORVEL_PROBE_URL", nullptr);
        EXPECT_FALSE(InternetConnected());
        probe.Set("");
        EXPECT_FALSE(InternetConnected());
        EXPECT_TRUE(asked.empty()); // no address, no probe
        probe.Set("http://127.0.0.1:9/");
        EXPECT_TRUE(InternetConnected());
        answer = FALSE;
        EXPECT_FALSE(InternetConnected());
    }
    SetConnectionProbe(old);
    EXPECT_EQ(asked, (std::vector<std::string>{"http://127.0.0.1:9/", "http://127.0.0.1:9/"}));
}

} // namespace
