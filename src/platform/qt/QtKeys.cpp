#include "platform/qt/QtKeys.h"

#include "platform/vcl/Messages.h"

#include <QKeyEvent>

namespace {

struct TKeyCode {
    int Key;
    Word Vk;
};

// Keys whose Qt code is not their virtual-key code. Shifted symbols of the
// US layout report the key they lie on.
const TKeyCode KeyCodes[] = {
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_TAB},     {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},
    {Qt::Key_AltGr, VK_MENU},      {Qt::Key_Pause, 0x13},
    {Qt::Key_CapsLock, 0x14},      {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},   {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},       {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},       {Qt::Key_Print, 0x2C},
    {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Meta, 0x5B},          {Qt::Key_Menu, 0x5D},
    {Qt::Key_NumLock, 0x90},       {Qt::Key_ScrollLock, 0x91},
    {Qt::Key_Semicolon, 0xBA},     {Qt::Key_Colon, 0xBA},
    {Qt::Key_Equal, 0xBB},         {Qt::Key_Plus, 0xBB},
    {Qt::Key_Comma, 0xBC},         {Qt::Key_Less, 0xBC},
    {Qt::Key_Minus, 0xBD},         {Qt::Key_Underscore, 0xBD},
    {Qt::Key_Period, 0xBE},        {Qt::Key_Greater, 0xBE},
    {Qt::Key_Slash, 0xBF},         {Qt::Key_Question, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0},     {Qt::Key_AsciiTilde, 0xC0},
    {Qt::Key_BracketLeft, 0xDB},   {Qt::Key_BraceLeft, 0xDB},
    {Qt::Key_Backslash, 0xDC},     {Qt::Key_Bar, 0xDC},
    {Qt::Key_BracketRight, 0xDD},  {Qt::Key_BraceRight, 0xDD},
    {Qt::Key_Apostrophe, 0xDE},    {Qt::Key_QuoteDbl, 0xDE},
    {Qt::Key_Exclam, '1'},         {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},     {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},        {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},      {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},      {Qt::Key_ParenRight, '0'},
};

// The number pad's keys.
Word KeypadKey(int Key) {
    if (Key >= Qt::Key_0 && Key <= Qt::Key_9)
        return static_cast<Word>(0x60 + (Key - Qt::Key_0));
    switch (Key) {
    case Qt::Key_Asterisk:
        return 0x6A;
    case Qt::Key_Plus:
        return 0x6B;
    case Qt::Key_Minus:
        return 0x6D;
    case Qt::Key_Period:
        return 0x6E;
    case Qt::Key_Slash:
        return 0x6F;
    default:
        return 0;
    }
}

} // namespace

Word VirtualKey(const QKeyEvent& Event) {
    int key = Event.key();
    if (Event.modifiers().testFlag(Qt::KeypadModifier)) {
        if (Word vk = KeypadKey(key))
            return vk;
    }
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<Word>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<Word>(VK_F1 + (key - Qt::Key_F1));
    for (const TKeyCode& k : KeyCodes)
        if (k.Key == key)
            return k.Vk;
    return VK_PROCESSKEY;
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons) {
    TShiftState s;
    if (Modifiers.testFlag(Qt::ShiftModifier))
        s << ssShift;
    if (Modifiers.testFlag(Qt::ControlModifier))
        s << ssCtrl;
    if (Modifiers.testFlag(Qt::AltModifier))
        s << ssAlt;
    if (Buttons.testFlag(Qt::LeftButton))
        s << ssLeft;
    if (Buttons.testFlag(Qt::RightButton))
        s << ssRight;
    if (Buttons.testFlag(Qt::MiddleButton))
        s << ssMiddle;
    return s;
}

QString TypedChars(const QKeyEvent& Event) {
    Qt::KeyboardModifiers m = Event.modifiers();
    bool alt = m.testFlag(Qt::AltModifier);
    // Ctrl with Alt is AltGr, which types the layout's character.
    bool ctrl = m.testFlag(Qt::ControlModifier) && !alt;
    // Alt combinations are system keys: they type no character.
    if (alt && !m.testFlag(Qt::ControlModifier))
        return {};
    int key = Event.key();
    switch (key) {
    case Qt::Key_Backspace:
        return ctrl ? QString() : QString(QChar(8));
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return ctrl ? QString() : QString(QChar(9));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString(QChar(13));
    case Qt::Key_Escape:
        return QString(QChar(27));
    default:
        break;
    }
    if (ctrl) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return QString(QChar(key - Qt::Key_A + 1));
        if (key == Qt::Key_BracketLeft)
            return QString(QChar(27));
        if (key == Qt::Key_Backslash)
            return QString(QChar(28));
        if (key == Qt::Key_BracketRight)
            return QString(QChar(29));
        return {};
    }
    QString out;
    for (QChar c : Event.text())
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F)
            out += c;
    return out;
}
