// The link to the converter Tamblix, a separate program in the program
// folder that reads the scheme files: finding its window, starting it, the
// offer at start-up and the wake message at close.

#include "platform/vcl/Dialogs.h"
#include "platform/win32/CodePages.h"
#include "platform/win32/Shell.h"
#include "table/Global.h"
#include "window/Quorvel.h"

#include <stdexcept>

namespace {

constexpr UINT WM_WAKEEDITWINDOW = WM_USER + 21;

// The window calls of the link. Tamblix's main window is the top-level
// window of class "TForm1" titled exactly "Tamblix". The desktop's lookup of
// another program's window is not there yet, so no converter window is ever
// found, and nothing is restored or sent.
HWND FindTamblixWindow() {
    return nullptr;
}
void RestoreTamblixWindow(HWND /*Wnd*/) {}
void SendToTamblix(HWND /*Wnd*/, UINT /*Msg*/) {}

} // namespace

HWND TForm1::RunTamblix() {
    bool Started = false;
    try {
        const AnsiString CommandLine = ExePath + "Tamblix.exe";
        Started = WinExec(CommandLine.c_str(), SW_SHOWNORMAL) > 31;
    } catch (const std::logic_error&) {
        throw;
    } catch (const std::exception&) {
        Started = false;
    }
    if (!Started) {
        ShowMessage(Ansi("出错！没有找到Tamblix程序！"));
        return nullptr;
    }
    return FindTamblixWindow();
}

void TForm1::CallEditWindow(Boolean FromMenu) {
    if (FindTamblixWindow()) {
        if (FromMenu)
            ShowMessage(Ansi("Tamblix已经在运行."));
        return;
    }
    if (!FromMenu && MessageDlg(Ansi("发现Tamblix并没有运行，是否运行它？"), mtInformation,
                                {mbYes, mbNo}, 0) != mrYes)
        return;
    if (HWND Wnd = RunTamblix())
        RestoreTamblixWindow(Wnd);
}

void TForm1::WakeEditWindow() {
    if (HWND Wnd = FindTamblixWindow())
        SendToTamblix(Wnd, WM_WAKEEDITWINDOW);
}

void TForm1::mn_CallTamblixClick(TObject* /*Sender*/) {}
