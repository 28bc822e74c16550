// Message boxes through the backend seam, and the test backend's script.

#include "platform/vcl/TestBackend.h"

#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(Dialogs, WithoutABackendEveryBoxFails) {
    TUIBackend* old = SetUIBackend(nullptr);
    EXPECT_THROW(ShowMessage("x"), std::logic_error);
    EXPECT_THROW(MessageDlg("x", mtInformation, {mbYes, mbNo}, 0), std::logic_error);
    SetUIBackend(old);
}

TEST(Dialogs, PlainMessageIsTitledWithTheApplicationTitle) {
    TTestBackend ui;
    const AnsiString savedTitle = ApplicationTitle();
    SetApplicationTitle("Quorvel");
    ShowMessage("1\xB8\xF1\xCA\xBD\xB4\xED\xCE\xF3");
    SetApplicationTitle(savedTitle);
    ASSERT_EQ(ui.Shown().size(), 1u);
    EXPECT_EQ(ui.Shown()[0].Kind, bkMessage);
    EXPECT_EQ(ui.Shown()[0].Title, "Quorvel");
    EXPECT_EQ(ui.Messages(), (std::vector<AnsiString>{"1\xB8\xF1\xCA\xBD\xB4\xED\xCE\xF3"}));
}

TEST(Dialogs, QuestionBoxOfTheInformationKind) {
    TTestBackend ui;
    ui.AnswerQuestion(mrYes);
    ui.AnswerQuestion(mrCancel); // closed without a button
    EXPECT_EQ(MessageDlg("Delete?", mtInformation, {mbNo, mbYes}, 0), mrYes);
    EXPECT_EQ(MessageDlg("Again?", mtInformation, {mbYes, mbNo}, 0), mrCancel);
    const TMsgDlgRequest& q = ui.Shown()[0].Question;
    EXPECT_EQ(q.Title, "Information");
    EXPECT_EQ(q.Text, "Delete?");
    EXPECT_EQ(q.ButtonCaptions, (std::vector<AnsiString>{"&Yes", "&No"}));
    EXPECT_EQ(q.ButtonResults, (std::vector<TModalResult>{mrYes, mrNo}));
    EXPECT_EQ(ui.Questions(), (std::vector<AnsiString>{"Delete?", "Again?"}));
    EXPECT_TRUE(ui.ScriptDone());
    EXPECT_EQ(MakeMsgDlgRequest("w", mtWarning, {mbOK}).Title, "Warning");
}

TEST(Dialogs, FileDialogsAnswerFromTheScript) {
    TTestBackend ui;
    ui.ChooseFile("\\home\\u\\a.txt", 2);
    ui.CancelFileDialog();
    TFileDialogRequest r;
    r.Kind = fdSave;
    r.Filter = "Text|*.txt|CSV|*.csv";
    r.DefaultExt = "txt";
    r.InitialDir = "\\home\\u\\";
    r.FileName = "old.txt";
    ASSERT_TRUE(ExecuteFileDialog(r));
    EXPECT_EQ(r.FileName, "\\home\\u\\a.txt");
    EXPECT_EQ(r.FilterIndex, 2);
    EXPECT_EQ(ui.Shown()[0].File.FileName, "old.txt"); // as it was shown
    EXPECT_EQ(ui.Shown()[0].File.Filter, "Text|*.txt|CSV|*.csv");
    TFileDialogRequest o;
    o.FileName = "keep";
    EXPECT_FALSE(ExecuteFileDialog(o));
    EXPECT_EQ(o.FileName, "keep");
}

TEST(Dialogs, AnUnexpectedBoxThrowsAndIsRecorded) {
    TTestBackend ui;
    EXPECT_THROW(MessageDlg("Sure?", mtInformation, {mbYes, mbNo}, 0), EUnexpectedBox);
    ui.ChooseFile("a");
    EXPECT_THROW(MessageDlg("Sure?", mtInformation, {mbYes, mbNo}, 0), EUnexpectedBox);
    EXPECT_EQ(ui.PendingAnswers(), 1u); // the file answer waits for its dialog
    ui.Clear();
    ui.AnswerQuestion(mrNo);
    TFileDialogRequest r;
    EXPECT_THROW(ExecuteFileDialog(r), EUnexpectedBox);
    ASSERT_EQ(ui.Errors().size(), 1u);
    EXPECT_NE(ui.Errors()[0].find("open dialog"), std::string::npos);
    // It is no program exception: the application's handler lets it pass.
    ui.Clear();
    bool caughtAsException = false;
    try {
        MessageDlg("x", mtInformation, {mbYes}, 0);
    } catch (const Exception&) {
        caughtAsException = true;
    } catch (const EUnexpectedBox&) {
    }
    EXPECT_FALSE(caughtAsException);
}

TEST(Dialogs, TheTestBackendPutsBackThePreviousOne) {
    TTestBackend outer;
    {
        TTestBackend inner;
        EXPECT_EQ(UIBackend(), &inner);
    }
    EXPECT_EQ(UIBackend(), &outer);
}

} // namespace
