#include "platform/vcl/ScrollBar.h"

#include <climits>

TScrollBar::TScrollBar(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 121, SystemScrollBarThickness);
}

void TScrollBar::SetKind(TScrollBarKind Value) {
    if (Value == FKind)
        return;
    FKind = Value;
    SetBounds(Left(), Top(), Height(), Width());
    Changed(chPosition);
}

void TScrollBar::SetParams(Integer APosition, Integer AMin, Integer AMax) {
    if (AMax < AMin)
        throw EInvalidOperation("Property value out of range");
    if (APosition < AMin)
        APosition = AMin;
    if (APosition > AMax)
        APosition = AMax;
    bool rangeChanged = AMin != FMin || AMax != FMax;
    FMin = AMin;
    FMax = AMax;
    bool moved = APosition != FPosition;
    FPosition = APosition;
    if (rangeChanged || moved)
        Changed(chPosition);
    if (moved)
        Change();
}

void TScrollBar::SetSmallChange(Integer Value) {
    if (Value == FSmallChange)
        return;
    FSmallChange = Value;
    Changed(chPosition);
}

void TScrollBar::SetLargeChange(Integer Value) {
    if (Value == FLargeChange)
        return;
    FLargeChange = Value;
    Changed(chPosition);
}

void TScrollBar::Change() {
    if (OnChange)
        OnChange(this);
}

void TScrollBar::UserScroll(TScrollCode Code, Integer Pos) {
    long long target = FPosition;
    switch (Code) {
    case scLineUp:
        target -= FSmallChange;
        break;
    case scLineDown:
        target += FSmallChange;
        break;
    case scPageUp:
        target -= FLargeChange;
        break;
    case scPageDown:
        target += FLargeChange;
        break;
    case scPosition:
    case scTrack:
        target = Pos;
        break;
    case scTop:
        target = FMin;
        break;
    case scBottom:
        target = FMax;
        break;
    case scEndScroll:
        return;
    }
    if (target < FMin)
        target = FMin;
    if (target > FMax)
        target = FMax;
    SetPosition(static_cast<Integer>(target));
}
