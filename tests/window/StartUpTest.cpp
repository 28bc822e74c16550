#include "MainWindowFixture.h"

#include "platform/win32/Paths.h"
#include "support/ScriptedDesktop.h"
#include "table/CodeUnit.h"
#include "table/Global.h"

#include <memory>

namespace {

TEST_F(MainWindowTest, StartsIntoANewTableNamedNewZqs) {
    TForm1& f = Start();
    EXPECT_EQ(AppName, "Quorvel");
    EXPECT_EQ(AppVersion, "20");
    EXPECT_EQ(ExePath, ExecutableFolder());
    ASSERT_EQ(ExePath.back(), '\\');
    EXPECT_EQ(f.Caption(), "Quorvel:[new.zqs]");
    EXPECT_EQ(f.FCaptionPrefix, "Quorvel:");
    EXPECT_EQ(f.FCurFileName, "new.zqs");
    EXPECT_EQ(f.FCurFileDir, ExePath + "user\\");
    EXPECT_EQ(f.OpenDialog->InitialDir(), ExePath + "/custom");
    EXPECT_EQ(f.OpenDialog->FileName(), ExePath + "user\\*.zqs");
    EXPECT_EQ(Application->MainForm(), &f);
    EXPECT_FALSE(f.Visible()); // the loop shows it

    ASSERT_NE(f.Grid, nullptr);
    EXPECT_EQ(f.Grid->Parent(), f.Panel7);
    EXPECT_EQ(f.Grid->Owner(), nullptr);
    EXPECT_EQ(f.Grid->Align(), alClient);
    EXPECT_EQ(f.Grid->GetRowCount(), 100);
    EXPECT_EQ(f.Grid->GetCurrentRow(), 1);
    EXPECT_EQ(f.Grid->GetMode(), gmAnsi);
    EXPECT_EQ(f.Grid->GetTypeCode(), 11);
    EXPECT_EQ(f.Grid->FrontAnsi->DefaultRowHeight(), 20);
    for (Integer r = 1; r <= 100; ++r) {
        ASSERT_EQ(f.Grid->GetCellCode(1, r), "") << r;
        ASSERT_EQ(f.Grid->GetCellCode(2, r), "") << r;
    }
    // Both encoding menus mark GBK and nothing else.
    for (TMenuItem* m : {f.mn_List1GB, f.mn_List1B5, f.mn_List1KR, f.mn_List1JP, f.mn_List1Un,
                         f.mn_List2GB, f.mn_List2B5, f.mn_List2KR, f.mn_List2JP, f.mn_List2UN})
        EXPECT_EQ(m->Checked(), m->Tag() == 1) << m->Name();

    // The code panel as it was created.
    struct {
        THexEdit* Box;
        TPanel* Host;
        Integer Tag;
        const char* Text;
    } const boxes[] = {{f.FrontHexEdit, f.Panel_1, 1, "00 00"},
                       {f.BackHexEdit, f.Panel_2, 2, "00 00"},
                       {f.SearchHexEdit, f.Panel_SearchHex, 0, ""}};
    for (const auto& b : boxes) {
        ASSERT_NE(b.Box, nullptr);
        EXPECT_EQ(b.Box->Parent(), b.Host);
        EXPECT_EQ(b.Box->Owner(), nullptr);
        EXPECT_EQ(b.Box->Tag(), b.Tag);
        EXPECT_EQ(b.Box->Text(), b.Text);
        EXPECT_TRUE(b.Box->OnChange != nullptr);
    }
    EXPECT_EQ(f.Panel_index->Caption(), "1");

    // No advertisement state and no probe address: the bar stays hidden.
    EXPECT_FALSE(f.Panel_adv->Visible());
    EXPECT_EQ(f.AdvBar, nullptr);
    ASSERT_NE(f.Codes, nullptr);
    EXPECT_EQ(f.Codes->FScheme.Count, 0);
}

TEST_F(MainWindowTest, OffersToStartTheConverterBeforeTheWindowShows) {
    Start(mrNo);
    ASSERT_EQ(Ui.Shown().size(), 1u);
    const TShownBox& box = Ui.Shown()[0];
    EXPECT_EQ(box.Kind, bkQuestion);
    EXPECT_EQ(box.Text, Ansi("发现Tamblix并没有运行，是否运行它？"));
    EXPECT_EQ(box.Title, "Information");
    EXPECT_EQ(box.Question.ButtonCaptions, (std::vector<AnsiString>{"&Yes", "&No"}));

    // No: the window opens all the same.
    Application->Run();
    EXPECT_TRUE(F->Visible());
    EXPECT_EQ(Ui.Shown().size(), 1u);
}

TEST_F(MainWindowTest, YesWithoutTheConverterBesideTheProgramSaysItIsMissing) {
    Start(mrYes);
    EXPECT_EQ(Ui.Messages(), std::vector<AnsiString>{Ansi("出错！没有找到Tamblix程序！")});
    EXPECT_EQ(Ui.Shown().back().Title, "Quorvel");
    EXPECT_NE(F->Codes, nullptr); // the start-up went to its end
}

TEST_F(MainWindowTest, GridNotificationsReachTheRowDisplayOnlyOnceTheBoxesExist) {
    // While the first table is built, GridEvent has no handler; afterwards
    // every selection shows its row.
    TForm1& f = Started();
    f.Grid->FrontAnsi->SetCells(1, 7, "A");
    f.Grid->SelectRow(7);
    EXPECT_EQ(f.Panel_index->Caption(), "7");
    EXPECT_EQ(f.FrontHexEdit->Text(), "00 41");
}

TEST_F(MainWindowTest, ClosingReleasesTheRunTimeObjectsOnce) {
    TForm1& f = Started();
    Application->Run();
    f.Grid->SelectRow(5);
    f.N4->Click(); // "退出"
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(f.Closed());
    EXPECT_EQ(f.Codes, nullptr);
    EXPECT_EQ(f.FrontHexEdit, nullptr);
    EXPECT_EQ(f.BackHexEdit, nullptr);
    EXPECT_EQ(f.SearchHexEdit, nullptr);
    EXPECT_EQ(f.Panel_1->ControlCount(), 0);
    EXPECT_EQ(f.Panel_2->ControlCount(), 0);
    EXPECT_EQ(f.Panel_SearchHex->ControlCount(), 0);
    EXPECT_TRUE(Ui.Shown().empty()); // closing asks nothing
    // The grid panel stays until the window goes.
    ASSERT_EQ(f.Grid->Parent(), f.Panel7);

    // Input that was already queued reaches nothing that was released.
    f.Grid->FrontAnsi->UserKeyUp(VK_DOWN);
    f.Grid->FrontAnsi->MouseSelectCell(1, 9);
    EXPECT_EQ(f.Grid->GetCurrentRow(), 9);
    EXPECT_EQ(f.Panel_index->Caption(), "5");
    f.Close();
    TCloseAction action = caHide;
    f.FormClose(&f, action);
    EXPECT_TRUE(Ui.Shown().empty());
}

TEST_F(MainWindowTest, TheCloseBoxClosesAsExitDoes) {
    TForm1& f = Started();
    Application->Run();
    f.Perform(WM_CLOSE);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(f.Codes, nullptr);
    EXPECT_EQ(f.FrontHexEdit, nullptr);
}

// ---------------------------------------------------------------------------
// The main routine

// Runs the message loop as a script: what the test wants to see and do
// while the window is up.
class TScriptedBackend : public TTestBackend {
public:
    std::function<void(TApplication&)> Loop;
    std::function<void()> OnQuestion;

    void RunMessageLoop(TApplication& App) override {
        if (Loop)
            Loop(App);
    }
    TModalResult MessageDlg(const TMsgDlgRequest& Request) override {
        if (OnQuestion)
            OnQuestion();
        return TTestBackend::MessageDlg(Request);
    }
};

// Owned by the window: its destruction is the window's.
class TDestructionProbe : public TComponent {
public:
    TDestructionProbe(TComponent* AOwner, std::function<void()> OnDestroy)
        : TComponent(AOwner), FOnDestroy(std::move(OnDestroy)) {}
    ~TDestructionProbe() override { FOnDestroy(); }

private:
    std::function<void()> FOnDestroy;
};

TEST(MainRoutine, CreatesGridEventBeforeTheWindowAndFreesItBeforeTheWindowGoes) {
    TSavedGlobals globals;
    ScriptedDesktop desk;
    TLocalApplication local;
    TScriptedBackend ui;
    ui.AnswerQuestion(mrNo);

    bool askedWithGridEvent = false, askedWhileHidden = false;
    ui.OnQuestion = [&] {
        askedWithGridEvent = GridEvent != nullptr;
        askedWhileHidden = Form1 != nullptr && !Form1->Visible();
    };
    bool gridEventGoneFirst = false;
    bool inLoop = false;
    ui.Loop = [&](TApplication& app) {
        inLoop = true;
        ASSERT_NE(Form1, nullptr);
        EXPECT_EQ(app.MainForm(), Form1);
        EXPECT_TRUE(Form1->Visible());
        EXPECT_EQ(app.Title(), "Quorvel");
        EXPECT_EQ(Form1->Caption(), "Quorvel:[new.zqs]");
        ASSERT_NE(GridEvent, nullptr);
        // Commands run inside the loop, through the application.
        app.Dispatch([] { Form1->mn_GridNew->Click(); });
        EXPECT_EQ(Form1->Grid->GetRowCount(), 101);
        EXPECT_EQ(Form1->Panel_index->Caption(), "101");
        new TDestructionProbe(Form1, [&] { gridEventGoneFirst = GridEvent == nullptr; });
        app.Dispatch([] { Form1->N4->Click(); });
        EXPECT_TRUE(app.Terminated());
    };

    EXPECT_EQ(QuorvelMain(), 0);
    EXPECT_TRUE(inLoop);
    EXPECT_TRUE(askedWithGridEvent);
    EXPECT_TRUE(askedWhileHidden);
    EXPECT_TRUE(gridEventGoneFirst);
    EXPECT_EQ(GridEvent, nullptr);
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(local.App.MainForm(), nullptr);
    EXPECT_EQ(local.App.ComponentCount(), 0);
    EXPECT_TRUE(ui.ScriptDone());
    EXPECT_TRUE(ui.Errors().empty());
}

TEST(MainRoutine, FreesGridEventWhenTheLoopEndsByAnEscapingFault) {
    TSavedGlobals globals;
    ScriptedDesktop desk;
    TLocalApplication local;
    TScriptedBackend ui;
    ui.AnswerQuestion(mrNo);
    ui.Loop = [](TApplication&) { throw std::logic_error("harness fault"); };
    EXPECT_THROW(QuorvelMain(), std::logic_error);
    EXPECT_EQ(GridEvent, nullptr);
    local.App.DestroyComponents();
    Form1 = nullptr;
}

} // namespace
