#include "adbar/AdvPanel.h"

#include "platform/win32/CodePages.h"
#include "platform/win32/Internet.h"
#include "platform/win32/WindowCalls.h"

#include <algorithm>
#include <cstdlib>

const char* const AdvPagePath = "/bbs/kestrin/user.asp?";

namespace {

// A setting from the environment, in the program's ANSI text; empty when
// unset.
AnsiString Setting(const char* Name) {
    const char* value = std::getenv(Name);
    return value ? Ansi(value) : AnsiString();
}

// The hint label's metrics: pixels per line and per byte.
constexpr Integer LineHeight = 15;
constexpr Integer ByteWidth = 7;

} // namespace

TAdvPanel::TAdvPanel(TComponent* AOwner) : TPanel(AOwner) {
    SetVisible(true);
    Labl = new TLabel(this);
    Labl->SetParent(this);
    Labl->SetAlign(alRight);
    Labl->SetVisible(true);
    Labl->SetAutoSize(false);
    Labl->SetColor(clWindow);
    WebBrowser = new TWebBrowser(nullptr);
    InsertControl(WebBrowser);
    WebBrowser->SetAlign(alClient);
    WebBrowser->SetVisible(true);
    WebBrowser->OnNewWindow2 = [this](TObject* Sender, IDispatch*& ppDisp, WordBool& Cancel) {
        WebBrowserNewWindow2(Sender, ppDisp, Cancel);
    };
    FURLBase = Setting("QUORVEL_AD_SERVER") + AdvPagePath;
    ShowAdvPage();
}

TAdvPanel::~TAdvPanel() {
    Free(Labl);
    Labl = nullptr;
    Free(WebBrowser);
    WebBrowser = nullptr;
}

AnsiString TAdvPanel::PageAddress() const {
    return FURLBase + "&user=" + FUserName + "&software=" + FSoftwareName +
           "&version=" + FVersionText + "&hpsize=0";
}

void TAdvPanel::ShowAdvPage() {
    const WideString address = AnsiToWide(PageAddress());
    if (address != WebBrowser->LocationURL())
        WebBrowser->Navigate(address);
}

void TAdvPanel::SetMessage(const AnsiString& Text) {
    // A bar lower than one line still gets its one line.
    const Integer Lines = std::max<Integer>(1, Height() / LineHeight);
    AnsiString S = ">>" + Text;
    const Integer n = static_cast<Integer>(S.size()) / Lines + 1;
    Labl->SetWidth(ByteWidth * n);
    AnsiString Caption;
    while (n < static_cast<Integer>(S.size())) {
        AnsiString Piece;
        CutDbcsHead(S, n, Piece);
        // A line of one byte cannot take a double-byte character: the
        // character then stands on a line of its own.
        if (Piece.empty())
            CutDbcsHead(S, 2, Piece);
        Caption += Piece;
        if (S.empty())
            break;
        Caption += "\r\n";
    }
    Caption += S;
    Labl->SetCaption(Caption);
}

void TAdvPanel::WebBrowserNewWindow2(TObject* /*Sender*/, IDispatch*& /*ppDisp*/,
                                     WordBool& /*Cancel*/) {
    if (MainForm)
        SendMessageA(MainForm->Handle(), WM_ADVCLICKED, 1, 0);
}

Boolean InternetConnected() {
    const AnsiString address = Setting("QUORVEL_PROBE_URL");
    if (address.empty())
        return false;
    return InternetCheckConnectionA(address.c_str(), FLAG_ICC_FORCE_CONNECTION, 0) != 0;
}

void CutDbcsHead(AnsiString& S, Integer N, AnsiString& Head) {
    if (N < 1) {
        Head.clear();
        return;
    }
    if (N > static_cast<Integer>(S.size())) {
        Head = S;
        S.clear();
        return;
    }
    const auto count = std::count_if(S.begin(), S.begin() + N,
                                     [](char c) { return static_cast<unsigned char>(c) > 0x7F; });
    if (count % 2 != 0)
        --N;
    Head = S.substr(0, static_cast<std::size_t>(N));
    S.erase(0, static_cast<std::size_t>(N));
}
