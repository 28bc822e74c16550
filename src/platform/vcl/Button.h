#pragma once
// TButton: a push button with a caption.
//
// Defaults: 75 x 25. Click() is the user's click (the peer calls it through
// Application->Dispatch): it fires OnClick unless the button or one of its
// parents is disabled, since the platform gives no input to a disabled
// window.

#include "platform/vcl/WinControl.h"

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);

    void Click() override;
};
