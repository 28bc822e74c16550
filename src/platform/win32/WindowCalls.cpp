#include "platform/win32/WindowCalls.h"

#include "platform/win32/CodePages.h"
#include "platform/win32/Desktop.h"
#include "platform/win32/ProcessStart.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

LocalWindowProc& LocalProc() {
    static LocalWindowProc proc = nullptr;
    return proc;
}

// The platform's longest atom name.
constexpr size_t MaxAtomName = 255;

} // namespace

HWND FindWindowA(LPCSTR lpClassName, LPCSTR lpWindowName) {
    Desktop& desktop = CurrentDesktop();
    if (!desktop.Available())
        return nullptr;
    // The desktop speaks UTF-8; the program's texts are ANSI.
    const std::string wantedClass = lpClassName ? AnsiToUtf8(lpClassName) : std::string();
    const std::string wantedTitle = lpWindowName ? AnsiToUtf8(lpWindowName) : std::string();
    for (HWND w : desktop.TopLevelWindows()) {
        if (lpClassName && desktop.ClassOf(w) != wantedClass)
            continue;
        if (lpWindowName && desktop.TitleOf(w) != wantedTitle)
            continue;
        return w;
    }
    return nullptr;
}

BOOL ShowWindow(HWND hWnd, int nCmdShow) {
    if (!hWnd || (nCmdShow != SW_RESTORE && nCmdShow != SW_SHOWNORMAL))
        return FALSE;
    return CurrentDesktop().Restore(hWnd) ? TRUE : FALSE;
}

LRESULT SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    if (!hWnd)
        return 0;
    LRESULT result = 0;
    if (LocalProc() && LocalProc()(hWnd, Msg, wParam, lParam, result))
        return result;
    return CurrentDesktop().Send(hWnd, Msg, wParam, lParam, SendMessageBound).value_or(0);
}

ATOM GlobalAddAtomA(LPCSTR lpString) {
    if (!lpString || !*lpString || std::strlen(lpString) > MaxAtomName)
        return 0;
    return CurrentDesktop().AddAtom(lpString);
}

LocalWindowProc SetLocalWindowProc(LocalWindowProc Proc) {
    const LocalWindowProc old = LocalProc();
    LocalProc() = Proc;
    return old;
}

void WaitForFirstWindow(const StartedChild& Child, const std::vector<HWND>& Before,
                        std::chrono::milliseconds Bound) {
    Desktop& desktop = CurrentDesktop();
    if (!desktop.Available())
        return;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + Bound;
    // A small program maps its first window some 40 to 150 ms after its
    // start; a look every 10 ms finds it soon after.
    constexpr std::chrono::milliseconds Step{10};
    std::vector<HWND> seen = Before;
    while (desktop.Available() && !Child.WaitForExit(std::chrono::milliseconds(0))) {
        for (HWND w : desktop.TopLevelWindows()) {
            if (std::find(seen.begin(), seen.end(), w) != seen.end())
                continue;
            const int owner = desktop.ProcessOf(w);
            if (owner != 0 && !IsProcessOrDescendant(owner, Child.Pid())) {
                seen.push_back(w); // another program's
                continue;
            }
            if (desktop.Shown(w))
                return;
        }
        const Clock::duration left = deadline - Clock::now();
        if (left <= Clock::duration::zero())
            return;
        const auto pause =
            std::chrono::ceil<std::chrono::milliseconds>(std::min<Clock::duration>(Step, left));
        if (Child.WaitForExit(pause))
            return;
    }
}
