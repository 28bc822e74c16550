#include "platform/vcl/WebBrowser.h"

#include "platform/win32/CodePages.h"
#include "platform/win32/Shell.h"

TWebBrowser::TWebBrowser(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 300, 150);
    SetColor(clWindow);
}

TWebBrowser::~TWebBrowser() {
    Destroying();
}

void TWebBrowser::Navigate(const WideString& URL) {
    FNavigateURL = URL;
    ++FNavigateCount;
    Changed(chNavigate);
}

void TWebBrowser::DocumentNavigated(const WideString& URL) {
    FLocationURL = URL;
}

void TWebBrowser::NewWindowRequested(const WideString& URL) {
    IDispatch* disp = nullptr;
    WordBool cancel = false;
    if (OnNewWindow2)
        OnNewWindow2(this, disp, cancel);
    if (cancel || disp || IsDestroying())
        return;
    // A page's address is ASCII (the engine reports it percent-encoded);
    // the shell takes only web addresses from here.
    const AnsiString address = WideToAnsi(URL);
    ShellExecuteA(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
