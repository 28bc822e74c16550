// The application object: form creation order, the default exception
// handler, the input entry and the message loop through the backend.

#include "LocalApplication.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/TestBackend.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// A test backend whose message loop feeds scripted input through Dispatch
// until the loop is told to quit.
class TLoopBackend : public TTestBackend {
public:
    std::deque<std::function<void()>> Input;
    int Quits = 0;
    int InputsRun = 0;

    void RunMessageLoop(TApplication& App) override {
        FQuit = false;
        while (!FQuit && !Input.empty()) {
            auto step = Input.front();
            Input.pop_front();
            ++InputsRun;
            App.Dispatch(step);
        }
    }
    void QuitMessageLoop() override {
        ++Quits;
        FQuit = true;
    }

private:
    bool FQuit = false;
};

// A program's main form: its OnCreate runs steps, one of which may fail.
class TStartForm : public TForm {
public:
    explicit TStartForm(TComponent* AOwner) : TForm(AOwner) {
        OnCreate = [this](TObject*) { FormCreate(); };
    }
    static inline std::vector<std::string> Log;
    static inline bool FailInCreate = false;

private:
    void FormCreate();
};

TStartForm* StartForm = nullptr;

void TStartForm::FormCreate() {
    Log.push_back(std::string("create: visible=") + (Visible() ? "1" : "0") +
                  " reference=" + (StartForm == this ? "1" : "0") +
                  " main=" + (Application->MainForm() ? "1" : "0"));
    if (FailInCreate)
        throw Exception("Quorvel.cfg不存在");
    Log.push_back("create: last step");
}

class ApplicationTest : public testing::Test {
protected:
    void SetUp() override {
        TStartForm::Log.clear();
        TStartForm::FailInCreate = false;
        StartForm = nullptr;
        app.App.SetTitle("Quorvel");
    }
    TLoopBackend ui;
    TLocalApplication app;
};

TEST_F(ApplicationTest, CreateFormRunsOnCreateBeforeTheFormIsMainOrShown) {
    app.App.CreateForm(StartForm);
    TForm* second = nullptr;
    app.App.CreateForm(second);

    EXPECT_EQ(TStartForm::Log, (std::vector<std::string>{"create: visible=0 reference=1 main=0",
                                                         "create: last step"}));
    EXPECT_EQ(app.App.MainForm(), StartForm);
    EXPECT_EQ(StartForm->Owner(), &app.App);
    StartForm->AfterConstruction(); // OnCreate fires once only
    EXPECT_EQ(TStartForm::Log.size(), 2u);

    app.App.Run();
    EXPECT_TRUE(StartForm->Visible());
    EXPECT_FALSE(second->Visible());
}

TEST_F(ApplicationTest, ExceptionInOnCreateIsShownAndTheWindowStillOpens) {
    TStartForm::FailInCreate = true;
    app.App.CreateForm(StartForm);

    EXPECT_EQ(TStartForm::Log.size(), 1u); // the steps after the failure are skipped
    ASSERT_EQ(ui.Shown().size(), 1u);
    EXPECT_EQ(ui.Shown()[0].Kind, bkMessage);
    EXPECT_EQ(ui.Shown()[0].Title, "Quorvel");
    EXPECT_EQ(ui.Shown()[0].Text, "Quorvel.cfg不存在");
    ASSERT_EQ(app.App.MainForm(), StartForm);
    app.App.Run();
    EXPECT_TRUE(StartForm->Visible());
}

TEST_F(ApplicationTest, DispatchShowsAFailedCommandAndLetsLogicErrorsThrough) {
    app.App.SetTitle("Title of the box");
    app.App.Dispatch([] { throw EInOutError(103); });
    app.App.Dispatch([] { throw std::runtime_error("host failure"); });
    ASSERT_EQ(ui.Shown().size(), 2u);
    EXPECT_EQ(ui.Shown()[0].Title, "Title of the box");
    EXPECT_EQ(ui.Messages(), (std::vector<AnsiString>{"I/O error 103", "host failure"}));

    // An unexpected box is the test's failure, not the program's.
    EXPECT_THROW(app.App.Dispatch([] {
        MessageDlg("?", mtInformation, {mbYes, mbNo}, 0);
    }),
                 EUnexpectedBox);
    EXPECT_EQ(ui.Messages().size(), 2u);
}

TEST_F(ApplicationTest, LoopRunsInputUntilTheMainFormCloses) {
    app.App.CreateForm(StartForm);
    auto* button = new TButton(StartForm);
    button->SetParent(StartForm);
    int clicks = 0;
    button->OnClick = [&](TObject*) {
        ++clicks;
        throw Exception("删除3行.");
    };
    int closes = 0;
    StartForm->OnClose = [&](TObject*, TCloseAction&) { ++closes; };
    ui.Input = {
        [&] { button->Click(); },              // fails: shown, the loop goes on
        [&] { StartForm->Perform(WM_CLOSE); }, // ends the loop
        [&] { StartForm->Perform(WM_CLOSE); }, // never reached
    };

    app.App.Run();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.Messages(), (std::vector<AnsiString>{"删除3行."}));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(app.App.Terminated());
    EXPECT_EQ(ui.Quits, 1);
    EXPECT_EQ(ui.InputsRun, 2);
    StartForm->Perform(WM_CLOSE); // input queued after the close: nothing more
    EXPECT_EQ(closes, 1);
}

TEST_F(ApplicationTest, RunWithoutMainFormOrAfterTerminateDoesNotLoop) {
    ui.Input = {[] {}};
    app.App.Run();
    EXPECT_EQ(ui.InputsRun, 0);

    app.App.CreateForm(StartForm);
    app.App.Terminate();
    app.App.Run();
    EXPECT_EQ(ui.InputsRun, 0);
    EXPECT_TRUE(StartForm->Visible());
}

} // namespace
