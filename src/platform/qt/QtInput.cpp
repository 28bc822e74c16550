#include "platform/qt/QtInput.h"

#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtKeys.h"
#include "platform/qt/QtPeer.h"
#include "platform/vcl/WinControl.h"
#include "platform/win32/CodePages.h"

#include <QKeyEvent>

namespace {

bool SendChars(const TPeerLink& Link, TWinControl& Control, const QString& Text,
               TCharTarget Target) {
    TWinControl* c = &Control;
    TShiftState shift = KeyboardShiftState();
    auto send = [&](WPARAM code) {
        return PeerInput(Link, [c, code, shift] { c->UserChar(code, shift); });
    };
    for (qsizetype i = 0; i < Text.size(); ++i) {
        char16_t u = Text[i].unicode();
        if (Target.Wide || u < 0x80) {
            if (!send(u))
                return false;
            continue;
        }
        WideString ch(1, u);
        if (QChar::isHighSurrogate(u) && i + 1 < Text.size() && Text[i + 1].isLowSurrogate())
            ch += Text[++i].unicode();
        for (char b : WideToMultiByte(Target.CodePage, ch))
            if (!send(static_cast<unsigned char>(b)))
                return false;
    }
    return true;
}

} // namespace

bool SendKeyPress(const TPeerLink& Link, TWinControl& Control, const QKeyEvent& Event,
                  TCharTarget Target) {
    TWinControl* c = &Control;
    Word vk = VirtualKey(Event);
    TShiftState shift = ShiftStateOf(Event.modifiers());
    // A paste takes the desktop's clipboard text: the model's clipboard gets
    // it first.
    bool ctrl = shift.Contains(ssCtrl);
    if ((ctrl && vk == 'V') || (shift.Contains(ssShift) && vk == VK_INSERT))
        TakeDesktopClipboard();
    if (!PeerInput(Link, [c, vk, shift] { c->UserKeyDown(vk, shift); }))
        return false;
    QString chars = TypedChars(Event);
    if (chars.isEmpty())
        return true;
    return SendChars(Link, Control, chars, Target);
}

bool SendKeyRelease(const TPeerLink& Link, TWinControl& Control, const QKeyEvent& Event) {
    // The platform repeats the press while a key is held, not the release.
    if (Event.isAutoRepeat())
        return true;
    TWinControl* c = &Control;
    Word vk = VirtualKey(Event);
    TShiftState shift = ShiftStateOf(Event.modifiers());
    return PeerInput(Link, [c, vk, shift] { c->UserKeyUp(vk, shift); });
}

bool SendCommittedText(const TPeerLink& Link, TWinControl& Control, const QString& Text,
                       TCharTarget Target) {
    if (Text.isEmpty())
        return true;
    if (!SendChars(Link, Control, Text, Target))
        return false;
    TWinControl* c = &Control;
    return PeerInput(Link, [c] { c->UserKeyUp(VK_PROCESSKEY); });
}
