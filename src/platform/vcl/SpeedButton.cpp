#include "platform/vcl/SpeedButton.h"

#include "platform/vcl/WinControl.h"

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, 23, 22);
}

void TSpeedButton::SetFlat(bool Value) {
    if (Value == FFlat)
        return;
    FFlat = Value;
    Changed(chStyle);
}

void TSpeedButton::SetGlyph(const AnsiString& Value) {
    if (Value == FGlyph)
        return;
    FGlyph = Value;
    Changed(chStyle);
}

void TSpeedButton::Click() {
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Enabled())
            return;
    TGraphicControl::Click();
}
