#include "window/MsgGo.h"

#include "platform/win32/WindowCalls.h"

namespace {
// The longest text of the parameter's short string type.
constexpr size_t MaxTextLength = 254;
} // namespace

Boolean SendAtomMessage(HWND Wnd, Word Msg, Word WParam, const AnsiString& Text) {
    if (Text.empty()) {
        SendMessageA(Wnd, Msg, WParam, 0);
    } else {
        // c_str() is the text with its terminating zero byte.
        const AnsiString Name = Text.substr(0, MaxTextLength);
        SendMessageA(Wnd, Msg, WParam, GlobalAddAtomA(Name.c_str()));
    }
    return true;
}

Boolean RestoreWindow(HWND Wnd) {
    if (Wnd)
        ShowWindow(Wnd, SW_RESTORE);
    return Wnd != nullptr;
}
