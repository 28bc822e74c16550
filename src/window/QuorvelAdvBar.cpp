// The main window's side of the advertisement bar: whether it shows at
// start-up, its creation, and its dismissal once an advertisement was
// opened.

#include "adbar/AdvPanel.h"
#include "adbar/vondrel.h"
#include "platform/win32/CodePages.h"
#include "table/Global.h"
#include "window/Quorvel.h"

namespace {

// The bar's hint: open the advertisement on the left in a new window, and
// the bar does not come back; thanks for the support.
const AnsiString& AdvHint() {
    static const AnsiString hint =
        Ansi("在新窗口中打开左侧广告链接，可让此栏不再出现，谢谢您的支持。");
    return hint;
}

} // namespace

void TForm1::DecideAdvBar() {
    const Integer R = Check_Registry(AppName.c_str(), AppVersion.c_str(), &AdvState);
    // The probe runs only when the state asks for the bar (a signed test).
    if (R < 1 && InternetConnected()) {
        Panel_adv->SetVisible(true);
        CreateAdvPanel();
    } else {
        Panel_adv->SetVisible(false);
        Write_Registry(AppName.c_str(), AppVersion.c_str(), R);
    }
}

void TForm1::CreateAdvPanel() {
    // The window is not shown yet, and the platform aligns no control of a
    // window that has not been shown: the bar keeps the height set below, and
    // the hint is laid out for it (four lines), until the window shows and
    // the bar takes its host's client area. The model aligns at once, so the
    // host's alignment waits for the hint here.
    struct THeldAlign {
        TPanel* Host;
        explicit THeldAlign(TPanel* H) : Host(H) { Host->DisableAlign(); }
        ~THeldAlign() { Host->EnableAlign(); }
    } held(Panel_adv);
    AdvBar = new TAdvPanel(nullptr);
    AdvBar->SetParent(Panel_adv);
    AdvBar->MainForm = this;
    AdvBar->SetAlign(alClient);
    AdvBar->SetHeight(60);
    AdvBar->SetMessage(AdvHint());
}

void TForm1::WMAdvClicked(TMessage& /*Message*/) {
    // The bar stays, hidden with its host, until the window closes; the
    // working area above takes the freed height.
    Panel_adv->SetVisible(false);
    Write_Registry(AppName.c_str(), AppVersion.c_str(), 5);
}

void TForm1::WndProc(TMessage& Message) {
    if (Message.Msg == WM_ADVCLICKED) {
        WMAdvClicked(Message);
        return;
    }
    TForm::WndProc(Message);
}
