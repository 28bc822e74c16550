#pragma once
// The backend for headless tests: it records every box with its title and
// text, and answers question boxes and file dialogs from a script.
//
//   TTestBackend ui;                 // installed until it goes out of scope
//   ui.AnswerQuestion(mrYes);        // the next box must be a question
//   ui.ChooseFile("\\tmp\\a.zqs");   // the next box must be a file dialog
//   ... run the command ...
//   EXPECT_EQ(ui.Messages(), std::vector<AnsiString>{"..."});
//   EXPECT_TRUE(ui.ScriptDone());
//
// Plain messages need no answer and are always accepted. A question or file
// dialog that comes when the next scripted answer is of the other kind, or
// when nothing is scripted, is an unexpected box: the backend records it in
// Errors() and throws EUnexpectedBox. EUnexpectedBox is no Exception of the
// program's, so the application's exception handler does not turn it into a
// message box; a test that lets it escape fails, and Errors() shows it even
// where the program swallows it.

#include "platform/vcl/Dialogs.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

class EUnexpectedBox : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

enum TBoxKind { bkMessage, bkQuestion, bkFileDialog };

struct TShownBox {
    TBoxKind Kind = bkMessage;
    AnsiString Title;
    AnsiString Text;              // the message or question; a file dialog's title
    TMsgDlgRequest Question;      // bkQuestion: the whole box
    TFileDialogRequest File;      // bkFileDialog: the dialog as it was shown
    TModalResult Answer = mrNone; // bkQuestion: the scripted answer
    bool FileChosen = false;      // bkFileDialog: a file was chosen (not cancelled)
};

class TTestBackend : public TUIBackend {
public:
    // Installs itself; the destructor puts back the backend it replaced.
    TTestBackend();
    ~TTestBackend() override;
    TTestBackend(const TTestBackend&) = delete;
    TTestBackend& operator=(const TTestBackend&) = delete;

    // --- the script, answered in order ---
    void AnswerQuestion(TModalResult Answer);
    void ChooseFile(const AnsiString& FileName, Integer FilterIndex = 0);
    void CancelFileDialog();

    // --- what was shown ---
    const std::vector<TShownBox>& Shown() const { return FShown; }
    // The texts of the plain messages, in order.
    std::vector<AnsiString> Messages() const;
    // The texts of the question boxes, in order.
    std::vector<AnsiString> Questions() const;
    // One line per unexpected box.
    const std::vector<std::string>& Errors() const { return FErrors; }
    // Every scripted answer has been used.
    bool ScriptDone() const { return FScript.empty(); }
    std::size_t PendingAnswers() const { return FScript.size(); }
    // Forgets what was shown, the errors and the rest of the script.
    void Clear();

    void ShowMessage(const AnsiString& Title, const AnsiString& Text) override;
    TModalResult MessageDlg(const TMsgDlgRequest& Request) override;
    bool FileDialog(TFileDialogRequest& Request) override;

private:
    struct TAnswer {
        TBoxKind Kind;
        TModalResult Result;
        bool Chosen;
        AnsiString FileName;
        Integer FilterIndex;
    };
    [[noreturn]] void Unexpected(const std::string& What);

    TUIBackend* FPrevious;
    std::deque<TAnswer> FScript;
    std::vector<TShownBox> FShown;
    std::vector<std::string> FErrors;
};
