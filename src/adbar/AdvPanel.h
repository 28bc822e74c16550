#pragma once
// TAdvPanel: the advertisement bar at the bottom of the main window. A page
// of the advertisement server fills the bar in a web-browser control; a
// label on the right carries a short hint. When the page opens a link in a
// new window, the bar tells the main window with WM_ADVCLICKED, sent (not
// posted), so the main window has handled it before the browser goes on to
// open the link.
//
// The server is a setting: QUORVEL_AD_SERVER, scheme and host (for example
// http://ads.example.org), read when the bar is made; unset, the page
// address has no server in front of its path. The probe's address is
// QUORVEL_PROBE_URL; unset, InternetConnected is False at once and touches
// no network.

#include "platform/vcl/Form.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/WebBrowser.h"
#include "platform/win32/WinTypes.h"

// Sent to the main window when the user has opened an advertisement
// (wParam 1, lParam 0).
constexpr UINT WM_ADVCLICKED = WM_USER + 200;

// The page's path on the server.
extern const char* const AdvPagePath; // "/bbs/kestrin/user.asp?"

class TAdvPanel : public TPanel {
public:
    // Builds the label and the browser and requests the page.
    explicit TAdvPanel(TComponent* AOwner);
    ~TAdvPanel() override;

    TLabel* Labl = nullptr;
    TWebBrowser* WebBrowser = nullptr;
    AnsiString FURLBase;
    TForm* MainForm = nullptr; // receives WM_ADVCLICKED; set by the creator
    // The values of the page's query keys; nothing sets them.
    AnsiString FUserName;
    AnsiString FSoftwareName;
    AnsiString FVersionText;

    // Navigates to the page unless the browser shows it already.
    void ShowAdvPage();
    // Lays Text out in the label: as many lines as 15-pixel rows fit the
    // bar's height, each a piece of ">>" + Text of at most n bytes with no
    // double-byte character cut, and the label 7 pixels wide per byte of n.
    void SetMessage(const AnsiString& Text);
    // The browser's new-window event: tells MainForm.
    void WebBrowserNewWindow2(TObject* Sender, IDispatch*& ppDisp, WordBool& Cancel);

    // The page address: FURLBase and the query keys with their values.
    AnsiString PageAddress() const;
};

// True when a connection to the probe address can be made now (at most
// ConnectionTimeoutMs of win32/Internet.h); False at once without an
// address.
Boolean InternetConnected();

// Cuts the first N bytes off S into Head, one byte fewer when an odd number
// of them are above 0x7F, so that no double-byte character is cut in two.
// N below 1 cuts nothing; N beyond the text cuts all of it.
void CutDbcsHead(AnsiString& S, Integer N, AnsiString& Head);
