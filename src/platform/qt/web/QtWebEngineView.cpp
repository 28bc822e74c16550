// libquorvel_web: the web-browser peer's view on Qt WebEngine (see
// QtWebView.h). It links the web engine; nothing else of the program does.

#include "platform/qt/QtWebView.h"

#include <QLoggingCategory>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <unistd.h>

namespace {

class TWebEngineView : public QWebEngineView, public TQtWebView {
public:
    explicit TWebEngineView(const TEvents& Events) : FEvents(Events) {
        connect(this, &QWebEngineView::urlChanged, this, [this](const QUrl& Url) {
            if (FEvents.UrlChanged)
                FEvents.UrlChanged(QString::fromUtf8(Url.toEncoded()));
        });
        // A new window that is not opened in a page of ours is none: the
        // request ends here, and the address goes to the control's owner.
        connect(page(), &QWebEnginePage::newWindowRequested, this,
                [this](QWebEngineNewWindowRequest& Request) {
                    if (FEvents.NewWindow)
                        FEvents.NewWindow(QString::fromUtf8(Request.requestedUrl().toEncoded()));
                });
    }

    QWidget* Widget() override { return this; }
    void Load(const QString& Url) override { load(QUrl(Url)); }

private:
    TEvents FEvents;
};

// Before the engine's first start in this process.
void PrepareEngine() {
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    // The engine's sandbox refuses to run as root; only then is it off.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The engine's report of its graphics set-up is for its developers.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
}

} // namespace

extern "C" __attribute__((visibility("default"))) TQtWebView*
QuorvelCreateWebView(const TQtWebView::TEvents& Events) {
    PrepareEngine();
    return new TWebEngineView(Events);
}
