#pragma once
// The web-browser control's peer: the web engine's view at the control's
// pixels. It loads each navigation request of the model (chNavigate; the
// last one at once when the peer is made), and reports the address shown
// and the page's new-window requests back as the model's input
// (DocumentNavigated, NewWindowRequested). Without the web library it shows
// an empty area in the control's colour.

#include "platform/qt/QtPeer.h"

#include <memory>

class TQtWebView;
class TWebBrowser;

class TQtWebBrowserPeer : public TQtPeer {
public:
    explicit TQtWebBrowserPeer(TWebBrowser& Browser);
    ~TQtWebBrowserPeer() override;

    // The engine's view; nullptr without the web library.
    TQtWebView* View() const { return FView; }

protected:
    void Apply(TChanges What) override;

private:
    // Kept alive by the view's callbacks, which may outlive the peer.
    std::shared_ptr<TPeerLink> FLink;
    TQtWebView* FView = nullptr;
};
