#include "platform/vcl/Dialogs.h"

#include <stdexcept>

namespace {

TUIBackend* GBackend = nullptr;

AnsiString& Title() {
    static AnsiString title;
    return title;
}

TUIBackend& Backend() {
    if (!GBackend)
        throw std::logic_error("no user-interface backend is installed");
    return *GBackend;
}

struct TButtonInfo {
    TMsgDlgBtn Button;
    const char* Caption;
    TModalResult Result;
};

// The platform's buttons, in the order a box shows them.
const TButtonInfo Buttons_[] = {
    {mbYes, "&Yes", mrYes},
    {mbNo, "&No", mrNo},
    {mbOK, "OK", mrOk},
    {mbCancel, "Cancel", mrCancel},
    {mbAbort, "&Abort", mrAbort},
    {mbRetry, "&Retry", mrRetry},
    {mbIgnore, "&Ignore", mrIgnore},
    {mbAll, "&All", mrAll},
    {mbNoToAll, "N&o to All", mrNoToAll},
    {mbYesToAll, "Yes to &All", mrYesToAll},
    {mbHelp, "&Help", mrNone},
};

} // namespace

TUIBackend* SetUIBackend(TUIBackend* Backend_) {
    TUIBackend* old = GBackend;
    GBackend = Backend_;
    return old;
}

TUIBackend* UIBackend() {
    return GBackend;
}

const AnsiString& ApplicationTitle() {
    return Title();
}

void SetApplicationTitle(const AnsiString& Title_) {
    Title() = Title_;
}

void ShowMessage(const AnsiString& Msg) {
    Backend().ShowMessage(ApplicationTitle(), Msg);
}

TMsgDlgRequest MakeMsgDlgRequest(const AnsiString& Msg, TMsgDlgType DlgType,
                                 TMsgDlgButtons Buttons) {
    TMsgDlgRequest r;
    r.DlgType = DlgType;
    r.Text = Msg;
    r.Buttons = Buttons;
    switch (DlgType) {
    case mtWarning:
        r.Title = "Warning";
        break;
    case mtError:
        r.Title = "Error";
        break;
    case mtInformation:
        r.Title = "Information";
        break;
    case mtConfirmation:
        r.Title = "Confirm";
        break;
    case mtCustom:
        r.Title = ApplicationTitle();
        break;
    }
    for (const TButtonInfo& b : Buttons_) {
        if (Buttons.Contains(b.Button)) {
            r.ButtonCaptions.push_back(b.Caption);
            r.ButtonResults.push_back(b.Result);
        }
    }
    return r;
}

TModalResult MessageDlg(const AnsiString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                        Integer) {
    return Backend().MessageDlg(MakeMsgDlgRequest(Msg, DlgType, Buttons));
}

bool ExecuteFileDialog(TFileDialogRequest& Request) {
    return Backend().FileDialog(Request);
}
