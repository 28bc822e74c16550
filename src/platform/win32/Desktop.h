#pragma once
// The desktop's top-level windows as the platform's window calls
// (WindowCalls.h) see them, and the two things they do to another program's
// window: restore it and deliver a message to it.
//
// The real desktop is the X11 display named by DISPLAY. All X11 code sits in
// X11Desktop.cpp, the one file that includes X's headers (Xlib's macros, such
// as KeyPress, would collide with the names of the component model). A
// window handle on it is the X window id.
//
// Without a display (no DISPLAY, or a Wayland session without XWayland) the
// desktop has no windows: nothing is found, restored or delivered, and no
// atom is added. Tests install a scripted desktop in place of the real one.

#include "platform/win32/WinTypes.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Desktop {
public:
    virtual ~Desktop() = default;

    // A display is there to ask.
    virtual bool Available() = 0;
    // The top-level client windows, shown, minimised and hidden ones alike.
    virtual std::vector<HWND> TopLevelWindows() = 0;
    // The class part of the window's WM_CLASS, empty when it has none.
    virtual std::string ClassOf(HWND Window) = 0;
    // The window's title in UTF-8, empty when it has none.
    virtual std::string TitleOf(HWND Window) = 0;
    // The process that says it owns the window, 0 when it says nothing.
    virtual int ProcessOf(HWND Window) = 0;
    // The window has been shown: it is on screen or minimised.
    virtual bool Shown(HWND Window) = 0;
    // Brings the window back from minimised or maximised and activates it.
    // Returns whether it had been shown before.
    virtual bool Restore(HWND Window) = 0;
    // Delivers the message to another program's window and waits, at most
    // Bound, for the receiver's acknowledgement. The receiver's result, or
    // nothing when there is no such window or no acknowledgement came.
    virtual std::optional<LRESULT> Send(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam,
                                        std::chrono::milliseconds Bound) = 0;
    // The number of the atom named Name in the display's atom table, added
    // when new; 0 when it cannot be added or does not fit the platform's
    // 16-bit atoms.
    virtual ATOM AddAtom(const std::string& Name) = 0;
};

// The installed desktop, else the real one (opened at the first call).
Desktop& CurrentDesktop();
// Installs D in place of the real desktop (nullptr: the real one again) and
// returns the desktop installed before (nullptr when it was the real one).
Desktop* SetDesktop(Desktop* D);

// The X11 display Name (nullptr: the one in DISPLAY), or nullptr when it
// cannot be opened.
std::unique_ptr<Desktop> OpenX11Desktop(const char* Name);
// A desktop without a display: no windows, nothing delivered.
std::unique_ptr<Desktop> NoDisplayDesktop();
