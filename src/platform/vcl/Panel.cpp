#include "platform/vcl/Panel.h"

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

void TPanel::AdjustClientRect(TRect& Rect) const {
    TWinControl::AdjustClientRect(Rect);
    Integer inset = FBorderWidth;
    if (FBevelOuter != bvNone)
        inset += FBevelWidth;
    if (FBevelInner != bvNone)
        inset += FBevelWidth;
    Rect.Left += inset;
    Rect.Top += inset;
    Rect.Right -= inset;
    Rect.Bottom -= inset;
}

void TPanel::StyleChanged(bool AffectsLayout) {
    Changed(chStyle);
    if (AffectsLayout)
        Realign();
}

void TPanel::SetBevelInner(TBevelCut Value) {
    if (Value == FBevelInner)
        return;
    bool layout = (Value == bvNone) != (FBevelInner == bvNone);
    FBevelInner = Value;
    StyleChanged(layout);
}

void TPanel::SetBevelOuter(TBevelCut Value) {
    if (Value == FBevelOuter)
        return;
    bool layout = (Value == bvNone) != (FBevelOuter == bvNone);
    FBevelOuter = Value;
    StyleChanged(layout);
}

void TPanel::SetBevelWidth(TBevelWidth Value) {
    if (Value < 1)
        Value = 1;
    if (Value == FBevelWidth)
        return;
    FBevelWidth = Value;
    StyleChanged(true);
}

void TPanel::SetBorderWidth(TBorderWidth Value) {
    if (Value < 0)
        Value = 0;
    if (Value == FBorderWidth)
        return;
    FBorderWidth = Value;
    StyleChanged(true);
}

void TPanel::SetBorderStyle(TBorderStyle Value) {
    SetFrameStyle(FBorderStyle, Value);
}

void TPanel::SetAlignment(TAlignment Value) {
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    StyleChanged(false);
}
