#include "platform/vcl/GroupBox.h"

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 185, 105);
    // The caption's height moves the children's rectangle.
    auto fontChanged = Font().OnChange;
    Font().OnChange = [this, fontChanged] {
        fontChanged();
        Realign();
    };
}

Integer TGroupBox::CaptionTextHeight() const {
    Integer h = Font().Height();
    if (h > 0)
        return h;
    return MulDiv(-h, 6, 5);
}

void TGroupBox::AdjustClientRect(TRect& Rect) const {
    TWinControl::AdjustClientRect(Rect);
    Rect.Top += CaptionTextHeight();
    Integer frame = Ctl3D() ? 2 : 1;
    Rect.Left += frame;
    Rect.Top += frame;
    Rect.Right -= frame;
    Rect.Bottom -= frame;
}
