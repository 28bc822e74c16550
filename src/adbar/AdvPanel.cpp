#include "adbar/AdvPanel.h"

TAdvPanel::TAdvPanel(TComponent* AOwner) : TPanel(AOwner) {}

// No probe address is configured yet, so the probe fails without touching
// the network.
Boolean InternetConnected() {
    return false;
}
