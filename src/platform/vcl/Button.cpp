#include "platform/vcl/Button.h"

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 75, 25);
    SetColor(clBtnFace);
}

void TButton::Click() {
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Enabled())
            return;
    TWinControl::Click();
}
