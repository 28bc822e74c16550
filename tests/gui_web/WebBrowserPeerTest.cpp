// The web-browser control on the real web engine: a request made before the
// window shows is loaded when it does, the address shown comes back as
// LocationURL, and a page's new window reaches the model, goes to the
// desktop's browser, and leaves no window of the engine behind.
#include "gui/GuiFixture.h"

#include "platform/qt/QtWebBrowserPeer.h"
#include "platform/qt/QtWebView.h"
#include "platform/vcl/WebBrowser.h"
#include "support/StarterSpy.h"

#include <QWebEngineView>

namespace {

class WebBrowserPeerTest : public GuiTest {};

// A page that opens two new windows as soon as it has loaded: a link with a
// target of its own, and a script's window.open.
const char16_t kPage[] =
    u"data:text/html;charset=utf-8,"
    u"%3Cbody style%3D%22background:%2300a000%22%3E"
    u"%3Ca id%3Da target%3D_blank href%3D%22http://127.0.0.1:9/ad/1%22%3Ead%3C/a%3E"
    u"%3Cscript%3Eonload %3D function () %7B document.getElementById('a').click()%3B"
    u" window.open('http://127.0.0.1:9/ad/2')%3B %7D%3C/script%3E";

TEST_F(WebBrowserPeerTest, LoadsTheRequestAndSendsNewWindowsToTheDesktop) {
    StarterSpy spy;
    TForm* form = nullptr;
    App.App.CreateForm(form);
    form->SetBounds(0, 0, 634, 200);
    auto* browser = new TWebBrowser(nullptr);
    form->InsertControl(browser);
    browser->SetAlign(alClient);
    std::vector<std::u16string> windows;
    browser->OnNewWindow2 = [&](TObject*, IDispatch*&, WordBool&) {
        windows.push_back(browser->LocationURL());
    };
    // Requested while there is no window yet.
    browser->Navigate(kPage);
    EXPECT_EQ(browser->Peer(), nullptr);
    form->Show();
    UpdateScreen();
    auto* peer = dynamic_cast<TQtWebBrowserPeer*>(browser->Peer());
    ASSERT_NE(peer, nullptr);
    ASSERT_NE(peer->View(), nullptr);
    auto* view = dynamic_cast<QWebEngineView*>(peer->View()->Widget());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->geometry(), QRect(0, 0, 626, 200 - 27 /* frame and caption */));

    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.starts.size() == 2; }, 30000))
        << spy.starts.size() << " windows";
    EXPECT_EQ(spy.starts[0].args,
              (std::vector<std::string>{"xdg-open", "http://127.0.0.1:9/ad/1"}));
    EXPECT_EQ(spy.starts[1].args,
              (std::vector<std::string>{"xdg-open", "http://127.0.0.1:9/ad/2"}));
    ASSERT_EQ(windows.size(), 2u);
    // The page was shown under its address when it asked.
    EXPECT_EQ(windows[0].substr(0, 15), u"data:text/html;");
    EXPECT_EQ(browser->LocationURL(), windows[0]);
    // No other web view came up for the new windows.
    QTest::qWait(200);
    int views = 0;
    for (QWidget* w : QApplication::allWidgets())
        views += qobject_cast<QWebEngineView*>(w) != nullptr;
    EXPECT_EQ(views, 1);
    EXPECT_EQ(spy.starts.size(), 2u);

    // A later request is loaded too.
    browser->Navigate(u"data:text/html,%3Cp%3Etwo");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return browser->LocationURL() == u"data:text/html,%3Cp%3Etwo"; }, 30000))
        << std::string(browser->LocationURL().begin(), browser->LocationURL().end());
    delete browser;
}

} // namespace
