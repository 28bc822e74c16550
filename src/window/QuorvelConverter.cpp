// The link to the converter Tamblix, a separate program in the program
// folder that reads the scheme files: finding its window, starting it, the
// offer at start-up and the wake message at close.
//
// Tamblix's main window is the top-level window of class "TForm1" titled
// exactly "Tamblix"; a window of another class or title is not Tamblix.

#include "platform/vcl/Dialogs.h"
#include "platform/win32/CodePages.h"
#include "platform/win32/Shell.h"
#include "platform/win32/WindowCalls.h"
#include "table/Global.h"
#include "window/MsgGo.h"
#include "window/Quorvel.h"

#include <stdexcept>

namespace {

// Tells Tamblix that the editor closes; both parameters 0.
constexpr Word WM_WAKEEDITWINDOW = WM_USER + 21;

HWND FindTamblixWindow() {
    return FindWindowA("TForm1", "Tamblix");
}

} // namespace

HWND TForm1::RunTamblix() {
    bool Started = false;
    try {
        const AnsiString CommandLine = ExePath + "Tamblix.exe";
        // The start returns once Tamblix has shown its window (or has ended,
        // or 30 s have passed), so that the one lookup below finds it.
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
    // A running Tamblix is left as it is, minimised or not.
    if (FindTamblixWindow()) {
        if (FromMenu)
            ShowMessage(Ansi("Tamblix已经在运行."));
        return;
    }
    if (!FromMenu && MessageDlg(Ansi("发现Tamblix并没有运行，是否运行它？"), mtInformation,
                                {mbYes, mbNo}, 0) != mrYes)
        return;
    const HWND Wnd = RunTamblix();
    if (Wnd)
        RestoreWindow(Wnd);
}

void TForm1::WakeEditWindow() {
    const HWND Wnd = FindTamblixWindow();
    if (Wnd)
        SendAtomMessage(Wnd, WM_WAKEEDITWINDOW, 0, "");
}

void TForm1::mn_CallTamblixClick(TObject* /*Sender*/) {
    CallEditWindow(true);
}
