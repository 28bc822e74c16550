#pragma once
// TWebBrowser: the platform's web-browser control, a windowed control that
// shows a web page.
//
// The model holds what the program sees of the control:
//   - Navigate(URL) requests a page. The request is kept (NavigateURL,
//     NavigateCount) and reported to the peer (chNavigate), which loads it;
//     a peer made later loads the last request when it appears, so a
//     control may be told to navigate before its window exists;
//   - LocationURL is the address of the page the control shows. It is empty
//     until the engine reports a page (DocumentNavigated);
//   - Visible is the control's own Visible property, which shows or hides
//     the browser's window (the control's geometry and alignment are those
//     of every control).
//
// The engine's side: the peer (the Qt web view) or a test calls the input
// methods DocumentNavigated and NewWindowRequested, as the page behaves.
// A page that asks for a new window (a link with a target of its own, a
// script's window.open) fires OnNewWindow2 with ppDisp empty and Cancel
// false. A handler may cancel the new window, or give the control a browser
// object of its own to open the page in (ppDisp). Left as they are, the
// control opens the address in a browser window of its own: here the
// desktop's web browser (ShellExecuteA), so that no window of the web
// engine stays behind. Only web addresses (http, https) go there; the
// control's own window keeps showing its page.

#include "platform/vcl/WinControl.h"

// A browser object a handler of OnNewWindow2 may give the control; no
// object of this layer is one.
struct IDispatch;

using TWebBrowserNewWindow2 =
    std::function<void(TObject* Sender, IDispatch*& ppDisp, WordBool& Cancel)>;

class TWebBrowser : public TWinControl {
public:
    explicit TWebBrowser(TComponent* AOwner);
    ~TWebBrowser() override;

    // The address of the page shown now; empty before the first page.
    const WideString& LocationURL() const { return FLocationURL; }
    // Requests the page at URL. The optional Flags, TargetFrameName,
    // PostData and Headers of the platform's call are not used by the
    // program and do not exist here.
    void Navigate(const WideString& URL);

    // The last request and the number of requests so far (the peer loads a
    // request when the count grows; tests read both).
    const WideString& NavigateURL() const { return FNavigateURL; }
    Integer NavigateCount() const { return FNavigateCount; }

    TWebBrowserNewWindow2 OnNewWindow2;

    // --- the engine's input ---
    // The control shows the page at URL now.
    void DocumentNavigated(const WideString& URL);
    // The page asks for a new window showing URL (see above).
    void NewWindowRequested(const WideString& URL);

private:
    WideString FLocationURL;
    WideString FNavigateURL;
    Integer FNavigateCount = 0;
};
