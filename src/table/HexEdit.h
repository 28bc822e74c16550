#pragma once
// A one-line edit box for hexadecimal codes. What the user types is limited
// to the digits, A to F (a to f become upper case as they are typed), the
// space and backspace; a press of the right mouse button is ignored. Text
// that arrives without a typed character (set by the program, pasted) is not
// filtered here: the code panel's change handler shapes it. Changes of the
// text are reported through the inherited OnChange.

#include "platform/vcl/Edit.h"

class THexEdit : public TEdit {
public:
    // 70 pixels wide, "MS Sans Serif" 17 pixels high, visible and enabled.
    explicit THexEdit(TComponent* AOwner);

    // Filters WM_CHAR and WM_RBUTTONDOWN in front of the edit box's own
    // message procedure; every other message passes unchanged.
    void WndProc(TMessage& Message) override;
};
