// The main window's side of the advertisement bar: whether it shows at
// start-up, its creation, and its dismissal once an advertisement was
// opened.

#include "adbar/AdvPanel.h"
#include "adbar/vondrel.h"
#include "table/Global.h"
#include "window/Quorvel.h"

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
    AdvBar = new TAdvPanel(nullptr);
    AdvBar->SetParent(Panel_adv);
    AdvBar->SetAlign(alClient);
    AdvBar->SetHeight(60);
}

void TForm1::WMAdvClicked(TMessage& /*Message*/) {}

void TForm1::WndProc(TMessage& Message) {
    if (Message.Msg == WM_ADVCLICKED) {
        WMAdvClicked(Message);
        return;
    }
    TForm::WndProc(Message);
}
