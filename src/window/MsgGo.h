#pragma once
// Messages to another program's window: one that carries a text as a global
// atom, and bringing a window back up.

#include "platform/rtl/System.h"
#include "platform/win32/WinTypes.h"

// Sends Msg to Wnd, with WParam and, as lParam, 0 for an empty Text or else
// the number of the global atom named Text (low 16 bits; the atom is never
// deleted). Text is a short string: what is longer than 254 characters is
// cut there. Waits until Wnd has handled the message; its reply is not
// looked at. Returns True.
Boolean SendAtomMessage(HWND Wnd, Word Msg, Word WParam, const AnsiString& Text);

// Shows Wnd in its restored state, when Wnd is not 0. Returns whether Wnd is
// not 0.
Boolean RestoreWindow(HWND Wnd);
