#include "platform/vcl/TestBackend.h"

TTestBackend::TTestBackend() : FPrevious(SetUIBackend(this)) {}

TTestBackend::~TTestBackend() {
    if (UIBackend() == this)
        SetUIBackend(FPrevious);
}

void TTestBackend::AnswerQuestion(TModalResult Answer) {
    FScript.push_back(TAnswer{bkQuestion, Answer, false, AnsiString(), 0});
}

void TTestBackend::ChooseFile(const AnsiString& FileName, Integer FilterIndex) {
    FScript.push_back(TAnswer{bkFileDialog, mrOk, true, FileName, FilterIndex});
}

void TTestBackend::CancelFileDialog() {
    FScript.push_back(TAnswer{bkFileDialog, mrCancel, false, AnsiString(), 0});
}

std::vector<AnsiString> TTestBackend::Messages() const {
    std::vector<AnsiString> texts;
    for (const TShownBox& b : FShown)
        if (b.Kind == bkMessage)
            texts.push_back(b.Text);
    return texts;
}

std::vector<AnsiString> TTestBackend::Questions() const {
    std::vector<AnsiString> texts;
    for (const TShownBox& b : FShown)
        if (b.Kind == bkQuestion)
            texts.push_back(b.Text);
    return texts;
}

void TTestBackend::Clear() {
    FScript.clear();
    FShown.clear();
    FErrors.clear();
}

void TTestBackend::Unexpected(const std::string& What) {
    FErrors.push_back(What);
    throw EUnexpectedBox(What);
}

void TTestBackend::ShowMessage(const AnsiString& Title, const AnsiString& Text) {
    TShownBox box;
    box.Kind = bkMessage;
    box.Title = Title;
    box.Text = Text;
    FShown.push_back(box);
}

TModalResult TTestBackend::MessageDlg(const TMsgDlgRequest& Request) {
    TShownBox box;
    box.Kind = bkQuestion;
    box.Title = Request.Title;
    box.Text = Request.Text;
    box.Question = Request;
    if (FScript.empty() || FScript.front().Kind != bkQuestion) {
        FShown.push_back(box);
        Unexpected("unexpected question box \"" + Request.Text + "\"" +
                   (FScript.empty() ? " (nothing scripted)" : " (a file dialog was scripted)"));
    }
    box.Answer = FScript.front().Result;
    FScript.pop_front();
    FShown.push_back(box);
    return box.Answer;
}

bool TTestBackend::FileDialog(TFileDialogRequest& Request) {
    TShownBox box;
    box.Kind = bkFileDialog;
    box.Title = Request.Title;
    box.Text = Request.Title;
    box.File = Request;
    if (FScript.empty() || FScript.front().Kind != bkFileDialog) {
        FShown.push_back(box);
        Unexpected(std::string("unexpected ") + (Request.Kind == fdOpen ? "open" : "save") +
                   " dialog" +
                   (FScript.empty() ? " (nothing scripted)" : " (a question was scripted)"));
    }
    TAnswer a = FScript.front();
    FScript.pop_front();
    box.FileChosen = a.Chosen;
    FShown.push_back(box);
    if (!a.Chosen)
        return false;
    Request.FileName = a.FileName;
    if (a.FilterIndex > 0)
        Request.FilterIndex = a.FilterIndex;
    return true;
}
