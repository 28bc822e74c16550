#include "platform/vcl/Label.h"

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, 65, 17);
}

void TLabel::SetStyle(bool& Field, bool Value) {
    if (Field == Value)
        return;
    Field = Value;
    Changed(chStyle);
}

void TLabel::SetAlignment(TAlignment Value) {
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    Changed(chStyle);
}

void TLabel::SetLayout(TTextLayout Value) {
    if (Value == FLayout)
        return;
    FLayout = Value;
    Changed(chStyle);
}
