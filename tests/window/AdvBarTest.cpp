// The main window's side of the advertisement bar: the start-up decision
// from the stored state and the probe, the bar it makes, and WM_ADVCLICKED.
#include "MainWindowFixture.h"

#include "adbar/AdvPanel.h"
#include "platform/win32/Internet.h"
#include "platform/win32/WindowCalls.h"
#include "support/StarterSpy.h"
#include "table/Global.h"

namespace {

class AdvBarTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        OldProbe = SetConnectionProbe([this](const std::string& Url) {
            Probes.push_back(Url);
            return ProbeAnswer;
        });
    }
    void TearDown() override {
        SetConnectionProbe(OldProbe);
        MainWindowTest::TearDown();
    }

    // Starts with this stored state and, when Probe is set, a probe address
    // whose probe answers ProbeAnswer.
    TForm1& StartWith(std::int32_t State, bool Probe, BOOL Answer) {
        VondrelScript().Reset(State);
        ProbeUrl.Set(Probe ? "http://127.0.0.1:9/probe" : nullptr);
        ProbeAnswer = Answer;
        return Started();
    }
    std::vector<TVondrelCall> Writes(std::vector<std::int32_t> Values) const {
        std::vector<TVondrelCall> out;
        for (std::int32_t v : Values)
            out.push_back({"Quorvel", "20", v});
        return out;
    }

    ConnectionProbe OldProbe;
    std::vector<std::string> Probes;
    BOOL ProbeAnswer = TRUE;
    ScopedEnv Server{"QUORVEL_AD_SERVER", "http://127.0.0.1:8080"};
};

TEST_F(AdvBarTest, TheStoredStateAndTheProbeDecideAtStartUp) {
    struct TCase {
        std::int32_t State;
        bool ProbeSet;
        BOOL Answer;
        bool Shown;
        size_t ProbeCalls;
        std::vector<std::int32_t> Written;
    } const cases[] = {
        {0, true, TRUE, true, 1, {}},
        {-3, true, TRUE, true, 1, {}},
        {INT32_MIN, true, TRUE, true, 1, {}},
        {0, true, FALSE, false, 1, {0}},
        {-3, true, FALSE, false, 1, {-3}},
        // No probe address: no probe, hidden, as for a failed probe.
        {0, false, TRUE, false, 0, {0}},
        // 1 or more: no probe at all, and the value goes back as it was.
        {5, true, TRUE, false, 0, {5}},
        {1, true, TRUE, false, 0, {1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.State) + (c.ProbeSet ? " probe " : " no probe ") +
                     std::to_string(c.Answer));
        Probes.clear();
        TForm1& f = StartWith(c.State, c.ProbeSet, c.Answer);
        EXPECT_EQ(VondrelScript().Checks, Writes({0})); // one check, name and version
        EXPECT_EQ(AdvState, c.State);
        EXPECT_EQ(Probes.size(), c.ProbeCalls);
        if (c.ProbeCalls) {
            EXPECT_EQ(Probes[0], "http://127.0.0.1:9/probe");
        }
        EXPECT_EQ(f.Panel_adv->Visible(), c.Shown);
        EXPECT_EQ(f.AdvBar != nullptr, c.Shown);
        EXPECT_EQ(VondrelScript().Writes, Writes(c.Written));
        if (f.AdvBar) {
            EXPECT_EQ(f.AdvBar->WebBrowser->NavigateCount(), 1);
        }
        // Closing frees the bar when there is one, and nothing else for it.
        f.Close();
        EXPECT_EQ(f.AdvBar, nullptr);
        TearDown();
        SetUp();
    }
}

TEST_F(AdvBarTest, TheShownBarFillsItsHostWithThePageAndTheHint) {
    TForm1& f = StartWith(0, true, TRUE);
    TAdvPanel* bar = f.AdvBar;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Owner(), nullptr);
    EXPECT_EQ(bar->Parent(), f.Panel_adv);
    EXPECT_EQ(bar->MainForm, &f);
    EXPECT_EQ(bar->Align(), alClient);
    // Laid out at height 60, then aligned into the host's 622 x 59.
    EXPECT_EQ(bar->BoundsRect(), Bounds(1, 1, 622, 59));
    EXPECT_EQ(bar->Labl->Width(), 112);
    EXPECT_EQ(bar->Labl->Caption(),
              ">>" +
                  Ansi("在新窗口中打开\r\n左侧广告链接，可\r\n让此栏不再出现，\r\n谢谢您的支持。"));
    EXPECT_EQ(bar->Labl->BoundsRect(), Bounds(621 - 112, 1, 112, 57));
    EXPECT_EQ(bar->WebBrowser->BoundsRect(), Bounds(1, 1, 620 - 112, 57));
    EXPECT_EQ(bar->WebBrowser->NavigateURL(),
              u"http://127.0.0.1:8080/bbs/kestrin/user.asp?&user=&software=&version=&hpsize=0");
    // The label takes the window's font through its parents.
    EXPECT_EQ(bar->Labl->Font().Name(), f.Font().Name());
    EXPECT_EQ(bar->Labl->Font().Height(), f.Font().Height());
    EXPECT_EQ(f.Panel9->Height(), 313);
}

TEST_F(AdvBarTest, AnOpenedAdvertisementHidesTheBarAndIsRecorded) {
    TForm1& f = StartWith(0, true, TRUE);
    ASSERT_NE(f.AdvBar, nullptr);
    StarterSpy spy;
    const Integer workBefore = f.Panel3->Height();
    // The page opens a new window: the bar is hidden before the link opens.
    bool hiddenFirst = false;
    SetProcessStarter([&](const std::string&, const std::vector<std::string>&, bool) {
        hiddenFirst = !f.Panel_adv->Visible();
        return 0;
    });
    f.AdvBar->WebBrowser->NewWindowRequested(u"http://127.0.0.1:8080/ad");
    EXPECT_TRUE(hiddenFirst);
    EXPECT_FALSE(f.Panel_adv->Visible());
    EXPECT_EQ(VondrelScript().Writes, Writes({5}));
    EXPECT_EQ(f.Panel3->Height(), workBefore + 61);
    EXPECT_EQ(f.Panel9->Height(), 374);
    // The bar stays, with its page; a second new window writes 5 again.
    ASSERT_NE(f.AdvBar, nullptr);
    f.AdvBar->WebBrowser->NewWindowRequested(u"http://127.0.0.1:8080/ad");
    EXPECT_EQ(VondrelScript().Writes, Writes({5, 5}));
    EXPECT_EQ(f.Panel3->Height(), workBefore + 61);
    // The message itself, sent by anyone, does the same; its parameters
    // are not looked at.
    EXPECT_EQ(SendMessageA(f.Handle(), WM_ADVCLICKED, 0, 7), 0);
    EXPECT_EQ(VondrelScript().Writes, Writes({5, 5, 5}));
    EXPECT_TRUE(Ui.Shown().empty());
}

} // namespace
