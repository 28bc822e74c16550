// Forms: the frame that the client area leaves, resize events, the close
// rules, the message hook and peer creation on first show.

#include "LocalApplication.h"

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Menu.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/TestBackend.h"
#include "platform/win32/WindowCalls.h"
#include "support/ScriptedDesktop.h"

#include <gtest/gtest.h>

namespace {

constexpr Cardinal WM_TEST = WM_USER + 200;

// A program's form class: it maps its own message in WndProc.
class TMessageForm : public TForm {
public:
    explicit TMessageForm(TComponent* AOwner) : TForm(AOwner) {}
    std::vector<WPARAM> Received;

    void WndProc(TMessage& m) override {
        if (m.Msg == WM_TEST) {
            Received.push_back(m.WParam);
            m.Result = 7;
            return;
        }
        if (m.Msg == WM_TEST + 1)
            throw Exception("handler failed");
        TForm::WndProc(m);
    }
};

struct FrameCase {
    bool WithMenu;
    Integer Width, Height;             // outer
    Integer ClientWidth, ClientHeight; // what the frame leaves
};

class FormFrame : public testing::TestWithParam<FrameCase> {};

TEST_P(FormFrame, ClientAreaIsTheOuterSizeLessTheFrameAndBack) {
    const FrameCase& c = GetParam();
    TForm form(nullptr);
    if (c.WithMenu)
        form.SetMenu(new TMainMenu(&form));
    auto* client = new TPanel(&form);
    client->SetParent(&form);
    client->SetAlign(alClient);

    form.SetBounds(276, 212, c.Width, c.Height);
    EXPECT_EQ(form.ClientWidth(), c.ClientWidth);
    EXPECT_EQ(form.ClientHeight(), c.ClientHeight);
    // Children lie in the client area, below the menu bar.
    EXPECT_EQ(client->BoundsRect(), Rect(0, 0, c.ClientWidth, c.ClientHeight));

    form.SetBounds(0, 0, 100, 100);
    form.SetClientWidth(c.ClientWidth);
    form.SetClientHeight(c.ClientHeight);
    EXPECT_EQ(form.Width(), c.Width);
    EXPECT_EQ(form.Height(), c.Height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FormFrame,
                         testing::Values(FrameCase{true, 634, 440, 626, 394},
                                         FrameCase{false, 634, 440, 626, 413},
                                         FrameCase{true, 200, 100, 192, 54}));

TEST(Form, MenuTakesItsBarFromTheClientAreaAndFiresResize) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 634, 440);
    auto* client = new TPanel(&form);
    client->SetParent(&form);
    client->SetAlign(alClient);
    std::vector<Integer> heights;
    form.OnResize = [&](TObject*) { heights.push_back(form.ClientHeight()); };

    auto* menu = new TMainMenu(&form);
    form.SetMenu(menu);
    EXPECT_EQ(client->Height(), 394);
    delete menu; // the form forgets it
    EXPECT_EQ(form.Menu(), nullptr);
    EXPECT_EQ(client->Height(), 413);
    EXPECT_EQ(heights, (std::vector<Integer>{394, 413}));
}

TEST(Form, OnResizeFiresOnEverySizeChangeOnly) {
    TForm form(nullptr);
    form.SetMenu(new TMainMenu(&form));
    int resizes = 0;
    form.OnResize = [&](TObject*) { ++resizes; };

    form.SetBounds(10, 10, 634, 440);
    form.SetBounds(20, 30, 634, 440); // a move
    form.SetWidth(634);               // unchanged
    EXPECT_EQ(resizes, 1);
    form.UserResize(700, 500); // one event for both dimensions
    EXPECT_EQ(resizes, 2);
    EXPECT_EQ(form.BoundsRect(), Bounds(20, 30, 708, 546));
    form.SetHeight(441);
    EXPECT_EQ(resizes, 3);
}

TEST(Form, CloseRunsOnCloseOnceAndEndsTheMainFormsLoop) {
    TLocalApplication app;
    TForm* form = nullptr;
    app.App.CreateForm(form);
    int closes = 0;
    form->OnClose = [&](TObject* sender, TCloseAction& action) {
        ++closes;
        EXPECT_EQ(sender, form);
        EXPECT_EQ(action, caHide);
        form->Close(); // a close request while closing does nothing
    };
    form->Show();

    form->Close();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(form->Closed());
    EXPECT_TRUE(app.App.Terminated());
    form->Close();
    form->Perform(WM_CLOSE); // the close box again
    EXPECT_EQ(closes, 1);
}

TEST(Form, CloseRefusedWithCaNoneAndHideForASecondaryForm) {
    TLocalApplication app;
    TForm *mainForm = nullptr, *second = nullptr;
    app.App.CreateForm(mainForm);
    app.App.CreateForm(second);
    TCloseAction answer = caNone;
    int closes = 0;
    second->OnClose = [&](TObject*, TCloseAction& action) {
        ++closes;
        action = answer;
    };
    second->Show();

    second->Perform(WM_CLOSE);
    EXPECT_FALSE(second->Closed());
    EXPECT_TRUE(second->Visible());
    answer = caHide;
    second->Close();
    EXPECT_TRUE(second->Closed());
    EXPECT_FALSE(second->Visible());
    EXPECT_FALSE(app.App.Terminated()); // not the main form
    second->Close();
    EXPECT_EQ(closes, 2);
    second->Show(); // closable again
    second->Close();
    EXPECT_EQ(closes, 3);
}

TEST(Form, ProgramFormHandlesItsOwnMessagesAndPassesTheRestOn) {
    TLocalApplication app;
    TMessageForm* form = nullptr;
    app.App.CreateForm(form);
    int closes = 0;
    form->OnClose = [&](TObject*, TCloseAction&) { ++closes; };

    EXPECT_EQ(form->Perform(WM_TEST, 1, 0), 7);
    form->Perform(WM_CLOSE);
    EXPECT_EQ(form->Received, (std::vector<WPARAM>{1}));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(TForm::FromHandle(form->Handle()), form);
    HWND gone = form->Handle();
    app.App.DestroyComponents();
    EXPECT_EQ(TForm::FromHandle(gone), nullptr);
}

TEST(Form, SendMessageToTheFormsHandleReachesItsWndProcAtOnce) {
    TLocalApplication app;
    TTestBackend ui;
    ScriptedDesktop desk; // another program's windows
    TMessageForm* form = nullptr;
    app.App.CreateForm(form);

    EXPECT_EQ(SendMessageA(form->Handle(), WM_TEST, 1, 0), 7);
    EXPECT_EQ(form->Received, (std::vector<WPARAM>{1}));
    // A failing handler is shown by the application; the sender gets 0.
    EXPECT_EQ(SendMessageA(form->Handle(), WM_TEST + 1, 0, 0), 0);
    EXPECT_EQ(ui.Messages(), (std::vector<AnsiString>{"handler failed"}));
    EXPECT_TRUE(desk.Sends.empty());

    // Once the form is gone its handle is no window of the program's.
    HWND gone = form->Handle();
    app.App.DestroyComponents();
    SendMessageA(gone, WM_TEST, 2, 0);
    EXPECT_EQ(desk.Sends.size(), 1u);
    ui.Clear();
}

TEST(Form, FirstShowCreatesThePeersParentsFirst) {
    TRecordingPeers peers;
    TForm form(nullptr);
    form.SetName("Form1");
    auto* panel = new TPanel(&form);
    panel->SetName("Panel1");
    panel->SetParent(&form);
    EXPECT_TRUE(peers.Log.Lines.empty());
    EXPECT_FALSE(form.Visible());

    form.Show();
    EXPECT_EQ(peers.Matching("create"),
              (std::vector<std::string>{"create Form1", "create Panel1"}));
    EXPECT_NE(form.Peer(), nullptr);
    form.Hide();
    form.Show();
    EXPECT_EQ(peers.Matching("create").size(), 2u);
}

} // namespace
