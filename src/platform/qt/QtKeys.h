#pragma once
// Keyboard and mouse input in the platform's terms: virtual-key codes, the
// shift state, and the characters that a key press types (what the
// platform's message translation turns into WM_CHAR).

#include "platform/rtl/System.h"
#include "platform/vcl/Component.h"

#include <QString>
#include <Qt>

class QKeyEvent;

// Reported for a key that has no virtual-key code of its own, such as a
// character that the desktop's input method delivered.
constexpr Word VK_PROCESSKEY = 0xE5;

// The virtual-key code of the key (the unshifted key for a shifted symbol).
Word VirtualKey(const QKeyEvent& Event);
TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons = {});

// The characters the key press types, in UTF-16: Backspace 8, Tab 9, Enter
// 13, Escape 27, Ctrl with a letter its control code (Ctrl+V is 22), and
// the key's text otherwise; keys that type nothing (Delete, arrows, Alt
// combinations) give an empty text.
QString TypedChars(const QKeyEvent& Event);
