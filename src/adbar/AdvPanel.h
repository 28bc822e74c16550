#pragma once
// The advertisement bar at the bottom of the main window, and the
// connection probe that decides whether it is worth showing.

#include "platform/vcl/Panel.h"
#include "platform/win32/WinTypes.h"

// Sent to the main window when the user has opened an advertisement.
constexpr UINT WM_ADVCLICKED = WM_USER + 200;

class TAdvPanel : public TPanel {
public:
    explicit TAdvPanel(TComponent* AOwner);
};

// True when the advertisement server can be reached.
Boolean InternetConnected();
