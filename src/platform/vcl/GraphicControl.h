#pragma once
// TGraphicControl: a control without a window of its own (labels, speed
// buttons). It cannot take the focus or hold children, and lies below every
// windowed sibling.

#include "platform/vcl/Control.h"

class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}
};
