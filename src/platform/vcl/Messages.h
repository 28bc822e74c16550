#pragma once
// Window messages as the platform's controls receive them. Input from the
// user reaches a control as one of these messages through its WndProc (see
// TControl::Perform), so a subclass can filter or change it in front of the
// control's own handling, as THexEdit does.

#include "platform/rtl/System.h"
#include "platform/win32/WinTypes.h"

#include <cstdint>

// WPARAM, LPARAM and LRESULT come from WinTypes.h.

struct TMessage {
    Cardinal Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

constexpr Cardinal WM_SETFOCUS = 0x0007;
constexpr Cardinal WM_KILLFOCUS = 0x0008;
constexpr Cardinal WM_CLOSE = 0x0010;
// WParam: the virtual-key code. The shift state is the keyboard's at the
// time of the message (KeyboardShiftState in Control.h).
constexpr Cardinal WM_KEYDOWN = 0x0100;
constexpr Cardinal WM_KEYUP = 0x0101;
// WParam: the character code. An 8-bit control receives one message per
// byte of ANSI text (two for a double-byte character); a UTF-16 control one
// per UTF-16 unit.
constexpr Cardinal WM_CHAR = 0x0102;
// Mouse messages: WParam the MK_ button flags, LParam the client position
// (MakeLParam(x, y)).
constexpr Cardinal WM_MOUSEMOVE = 0x0200;
constexpr Cardinal WM_LBUTTONDOWN = 0x0201;
constexpr Cardinal WM_LBUTTONUP = 0x0202;
constexpr Cardinal WM_LBUTTONDBLCLK = 0x0203;
constexpr Cardinal WM_RBUTTONDOWN = 0x0204;
constexpr Cardinal WM_RBUTTONUP = 0x0205;
// WParam: the wheel distance in its high word (signed, WHEEL_DELTA a notch,
// positive away from the user); LParam the position.
constexpr Cardinal WM_MOUSEWHEEL = 0x020A;
// Clipboard commands of an edit box; they work with the model's clipboard
// (Clipboard.h).
constexpr Cardinal WM_CUT = 0x0300;
constexpr Cardinal WM_COPY = 0x0301;
constexpr Cardinal WM_PASTE = 0x0302;
constexpr Cardinal WM_CLEAR = 0x0303;
// WM_USER comes from WinTypes.h.

constexpr Integer WHEEL_DELTA = 120;

constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;

// Virtual-key codes.
constexpr Word VK_BACK = 0x08;
constexpr Word VK_TAB = 0x09;
constexpr Word VK_RETURN = 0x0D;
constexpr Word VK_SHIFT = 0x10;
constexpr Word VK_CONTROL = 0x11;
constexpr Word VK_MENU = 0x12;
constexpr Word VK_ESCAPE = 0x1B;
constexpr Word VK_SPACE = 0x20;
constexpr Word VK_PRIOR = 0x21; // Page Up
constexpr Word VK_NEXT = 0x22;  // Page Down
constexpr Word VK_END = 0x23;
constexpr Word VK_HOME = 0x24;
constexpr Word VK_LEFT = 0x25;
constexpr Word VK_UP = 0x26;
constexpr Word VK_RIGHT = 0x27;
constexpr Word VK_DOWN = 0x28;
constexpr Word VK_INSERT = 0x2D;
constexpr Word VK_DELETE = 0x2E;
constexpr Word VK_F1 = 0x70;
constexpr Word VK_F2 = 0x71;

constexpr LPARAM MakeLParam(Integer Low, Integer High) {
    return static_cast<LPARAM>(static_cast<std::uint32_t>(static_cast<Word>(Low)) |
                               (static_cast<std::uint32_t>(static_cast<Word>(High)) << 16));
}
constexpr Integer LParamX(LPARAM l) {
    return static_cast<SmallInt>(l & 0xFFFF);
}
constexpr Integer LParamY(LPARAM l) {
    return static_cast<SmallInt>((l >> 16) & 0xFFFF);
}
// The wheel message's WParam for a distance (and button flags).
constexpr WPARAM MakeWheelWParam(Integer Delta, WPARAM Keys = 0) {
    return static_cast<WPARAM>((static_cast<std::uint32_t>(static_cast<Word>(Delta)) << 16) |
                               (Keys & 0xFFFF));
}
constexpr Integer WheelDelta(WPARAM w) {
    return static_cast<SmallInt>((w >> 16) & 0xFFFF);
}
