#pragma once
// The platform's calls on top-level windows: finding one by class and title,
// restoring it, sending it a message, and the global atom table. They work
// on the desktop of Desktop.h (the X11 display), except that a message to
// one of the program's own windows goes straight to that window's handler.
//
// Messages to another program's window. SendMessageA returns only once the
// receiver has handled the message, as on the platform; on X11 the
// receiver confirms it. The exchange, which the receiving program
// implements:
//
//   request: a ClientMessage sent to the target window (event mask 0, so it
//     reaches the client that created the window), type QUORVEL_SENDMESSAGE,
//     format 32:
//       l[0] the message number, l[1] wParam, l[2] lParam,
//       l[3] the reply window, l[4] the serial of this request.
//     Each value is 32 bits, as the parameters of the 32-bit platform are;
//     Xlib widens them with their sign, so a receiver masks them to 32 bits.
//   acknowledgement: once the receiver has handled the message, a
//     ClientMessage to the reply window (event mask 0), type
//     QUORVEL_SENDMESSAGE_DONE, format 32:
//       l[0] the serial of the request, l[1] the result (32 bits),
//       l[2] the window that handled it.
//
// The sender waits at most SendMessageBound for the acknowledgement. A
// receiver that does not answer in time, or a window that goes away
// meanwhile, gives the result 0, and the caller goes on.

#include "platform/win32/WinTypes.h"

#include <chrono>
#include <vector>

class StartedChild;

// How long a message to another program's window waits for the receiver.
constexpr std::chrono::milliseconds SendMessageBound{5000};
// How long a start waits for the started program's first window.
constexpr std::chrono::milliseconds FirstWindowBound{30000};

// The first top-level window whose class is lpClassName and whose title is
// exactly lpWindowName (both in the ANSI code page; nullptr matches any),
// or nullptr.
HWND FindWindowA(LPCSTR lpClassName, LPCSTR lpWindowName);

// SW_RESTORE (and SW_SHOWNORMAL): un-minimises or un-maximises the window
// and activates it. Other commands do nothing. Returns whether the window
// had been shown before.
BOOL ShowWindow(HWND hWnd, int nCmdShow);

// Sends the message and returns the receiver's result (see above); 0 when
// it did not arrive.
LRESULT SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);

// Adds lpString (at most 255 bytes) to the global atom table and returns its
// number, 0 on failure. The atom's name is the text's bytes.
ATOM GlobalAddAtomA(LPCSTR lpString);

// The delivery to the program's own windows: true when hWnd is one of them,
// with the handler's result in Result. The component model installs it
// (its forms are the program's windows); without it every window is
// another program's. Returns the delivery that was in place.
using LocalWindowProc = bool (*)(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam,
                                 LRESULT& Result);
LocalWindowProc SetLocalWindowProc(LocalWindowProc Proc);

// What a start does after the program started, as the platform's start
// does: it returns once the program has shown its first top-level window,
// when the program has ended, or after Bound, whichever comes first. Its
// window is one that was not among Before and that belongs to the child or
// one of its descendants, or names no process at all. Without a display it
// returns at once.
void WaitForFirstWindow(const StartedChild& Child, const std::vector<HWND>& Before,
                        std::chrono::milliseconds Bound = FirstWindowBound);
