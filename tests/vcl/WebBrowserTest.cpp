// The web-browser control: navigation requests kept for the peer, the
// address the engine reports, and a page's new window, which goes to the
// desktop's browser unless the handler takes it.
#include "LocalApplication.h"

#include "platform/vcl/Panel.h"
#include "platform/vcl/WebBrowser.h"
#include "platform/win32/CodePages.h"
#include "support/StarterSpy.h"

#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::string>;

TEST(WebBrowser, KeepsEachNavigationRequestForThePeer) {
    TRecordingPeers peers;
    TPanel host(nullptr);
    host.SetName("Host");
    auto* browser = new TWebBrowser(nullptr);
    browser->SetName("Browser");
    host.InsertControl(browser);
    browser->SetAlign(alClient);
    EXPECT_EQ(browser->NavigateCount(), 0);
    browser->Navigate(u"http://127.0.0.1/a?&user=");
    EXPECT_EQ(browser->NavigateURL(), u"http://127.0.0.1/a?&user=");
    EXPECT_EQ(browser->NavigateCount(), 1);
    // Nothing is shown until the engine says so.
    EXPECT_EQ(browser->LocationURL(), u"");
    browser->DocumentNavigated(u"http://127.0.0.1/a?&user=");
    EXPECT_EQ(browser->LocationURL(), u"http://127.0.0.1/a?&user=");
    browser->Navigate(u"http://127.0.0.1/b");
    EXPECT_EQ(browser->NavigateCount(), 2);
    EXPECT_EQ(browser->LocationURL(), u"http://127.0.0.1/a?&user=");

    // A shown browser's peer hears of each request.
    host.CreatePeer();
    ASSERT_NE(browser->Peer(), nullptr);
    peers.Log.Lines.clear();
    browser->Navigate(u"http://127.0.0.1/c");
    EXPECT_EQ(peers.Matching("changed Browser"),
              std::vector<std::string>{"changed Browser " + std::to_string(chNavigate)});
}

TEST(WebBrowser, ANewWindowGoesToTheDesktopsBrowserUnlessTheHandlerTakesIt) {
    struct TCase {
        const char* Name;
        std::function<void(IDispatch*&, WordBool&)> Handler; // empty: no handler
        std::u16string Url;
        Args Opened; // empty: nothing started
    };
    static IDispatch* const own = reinterpret_cast<IDispatch*>(0x1000);
    const TCase cases[] = {
        {"left as it is",
         [](IDispatch*&, WordBool&) {},
         u"http://127.0.0.1:8/ad?x=%E4%B8%AD",
         {"xdg-open", "http://127.0.0.1:8/ad?x=%E4%B8%AD"}},
        {"no handler", {}, u"https://127.0.0.1/ad", {"xdg-open", "https://127.0.0.1/ad"}},
        {"cancelled",
         [](IDispatch*&, WordBool& Cancel) { Cancel = true; },
         u"http://127.0.0.1/",
         {}},
        {"a browser of the handler's",
         [](IDispatch*& Disp, WordBool&) { Disp = own; },
         u"http://127.0.0.1/",
         {}},
        {"not a web address", [](IDispatch*&, WordBool&) {}, u"file:///etc/passwd", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        StarterSpy spy;
        TWebBrowser browser(nullptr);
        int fired = 0;
        if (c.Handler)
            browser.OnNewWindow2 = [&](TObject* Sender, IDispatch*& Disp, WordBool& Cancel) {
                ++fired;
                EXPECT_EQ(Sender, &browser);
                EXPECT_EQ(Disp, nullptr);
                EXPECT_FALSE(Cancel);
                c.Handler(Disp, Cancel);
            };
        browser.NewWindowRequested(c.Url);
        EXPECT_EQ(fired, c.Handler ? 1 : 0);
        if (c.Opened.empty()) {
            EXPECT_TRUE(spy.starts.empty());
        } else {
            ASSERT_EQ(spy.starts.size(), 1u);
            EXPECT_EQ(spy.starts[0].args, c.Opened);
        }
    }
}

} // namespace
