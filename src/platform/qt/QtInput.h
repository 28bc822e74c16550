#pragma once
// Keyboard input into the model, as the platform's message translation
// delivers it to the focused window: WM_KEYDOWN for the key, then one
// WM_CHAR per typed character (an 8-bit control receives the character's
// bytes in its code page, one message per byte; a UTF-16 control one
// message per UTF-16 unit), and WM_KEYUP when the key is released. Each
// message is one input through the application's dispatch.

#include "platform/qt/QtText.h"
#include "platform/rtl/System.h"
#include "platform/win32/WinTypes.h"

#include <QString>

#include <type_traits>

class QKeyEvent;
class TPeerLink;
class TWinControl;

// How a control takes typed characters.
struct TCharTarget {
    bool Wide = false; // UTF-16 units
    UINT CodePage = 0; // the code page of an 8-bit control
};

// The target of a control whose text is S: UTF-16 units for WideString,
// else bytes in the code page of the control's font's character set.
template <class S> TCharTarget CharTargetOf(const TControl& Control) {
    return TCharTarget{!std::is_same_v<S, AnsiString>, ControlCodePage(Control)};
}

// Each returns false when the link's peer went away meanwhile.
bool SendKeyPress(const TPeerLink& Link, TWinControl& Control, const QKeyEvent& Event,
                  TCharTarget Target);
bool SendKeyRelease(const TPeerLink& Link, TWinControl& Control, const QKeyEvent& Event);
// Characters that arrive without a key of their own (an input method's
// committed text): their WM_CHAR messages, then the release of the input
// method's key.
bool SendCommittedText(const TPeerLink& Link, TWinControl& Control, const QString& Text,
                       TCharTarget Target);
