#include "platform/qt/QtWebBrowserPeer.h"

#include "platform/qt/QtLook.h"
#include "platform/qt/QtWebView.h"
#include "platform/vcl/WebBrowser.h"

#include <QCoreApplication>
#include <QWidget>

#include <dlfcn.h>

namespace {

bool GMakerSet = false;
TWebViewMaker GMaker = nullptr;

TWebViewMaker LoadMaker() {
    const QString path = QCoreApplication::applicationDirPath() + "/libquorvel_web.so";
    void* library = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    return reinterpret_cast<TWebViewMaker>(dlsym(library, QUORVEL_WEB_VIEW_MAKER));
}

WideString Wide(const QString& Text) {
    return Text.toStdU16String();
}

} // namespace

void SetWebViewMaker(TWebViewMaker Maker) {
    GMaker = Maker;
    GMakerSet = true;
}

TWebViewMaker WebViewMaker() {
    if (!GMakerSet)
        SetWebViewMaker(LoadMaker());
    return GMaker;
}

TQtWebBrowserPeer::TQtWebBrowserPeer(TWebBrowser& Browser)
    : TQtPeer(Browser), FLink(std::make_shared<TPeerLink>()) {
    QWidget* widget = nullptr;
    if (TWebViewMaker maker = WebViewMaker()) {
        TQtWebView::TEvents events;
        std::shared_ptr<TPeerLink> link = FLink;
        events.UrlChanged = [link, &Browser](const QString& Url) {
            PeerInput(*link, [&Browser, Url] { Browser.DocumentNavigated(Wide(Url)); });
        };
        events.NewWindow = [link, &Browser](const QString& Url) {
            PeerInput(*link, [&Browser, Url] { Browser.NewWindowRequested(Wide(Url)); });
        };
        FView = maker(events);
        if (FView)
            widget = FView->Widget();
    }
    if (!widget) {
        FView = nullptr;
        widget = new QWidget;
        widget->setAutoFillBackground(true);
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, QtColor(Browser.Color()));
        widget->setPalette(palette);
    }
    Attach(widget, FLink.get());
}

TQtWebBrowserPeer::~TQtWebBrowserPeer() = default;

void TQtWebBrowserPeer::Apply(TChanges What) {
    TQtPeer::Apply(What);
    if ((What & chNavigate) && FView) {
        auto& browser = static_cast<TWebBrowser&>(Control());
        if (browser.NavigateCount() > 0)
            FView->Load(QString::fromStdU16String(browser.NavigateURL()));
    }
}
