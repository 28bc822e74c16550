#pragma once
// The seam between the web-browser peer and the web engine. The engine
// (Qt WebEngine) is large and slow to start, so it lives in a library of its
// own, libquorvel_web.so beside the executable, which is loaded only when
// the first web-browser control gets its peer: a run that shows no web page
// never loads it. The library makes the view; the two talk only through the
// abstract class below and plain callbacks, so the library needs nothing of
// the program's own code.

#include <QString>

#include <functional>

class QWidget;

class TQtWebView {
public:
    // What the page does, reported to the peer.
    struct TEvents {
        // The view shows the page at Url now (fully encoded).
        std::function<void(const QString& Url)> UrlChanged;
        // The page asks for a new window showing Url (fully encoded); the
        // view opens none.
        std::function<void(const QString& Url)> NewWindow;
    };

    virtual ~TQtWebView() = default;
    // The view's widget. It owns the view: deleting the widget deletes it.
    virtual QWidget* Widget() = 0;
    virtual void Load(const QString& Url) = 0;
};

// The library's one entry point.
using TWebViewMaker = TQtWebView* (*)(const TQtWebView::TEvents& Events);
#define QUORVEL_WEB_VIEW_MAKER "QuorvelCreateWebView"
// The entry point itself, for a program that links the library.
extern "C" TQtWebView* QuorvelCreateWebView(const TQtWebView::TEvents& Events);

// The maker the peers use. By default the library is loaded from the
// program's folder on first use; without it a web-browser control shows no
// page. A program that links the library itself installs its maker here.
void SetWebViewMaker(TWebViewMaker Maker);
TWebViewMaker WebViewMaker();
