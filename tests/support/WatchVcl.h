#pragma once
// What the component model keeps for the whole process: the focus, the
// keyboard's shift state, the application object with its title and forms,
// the peer factory and the user-interface backend.

#include "platform/vcl/Application.h"
#include "platform/vcl/Control.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Peer.h"
#include "platform/vcl/WinControl.h"
#include "support/StateGuard.h"
#include "support/WatchRtl.h"

inline bool WatchVclState() {
    WatchRtlState();
    WatchState("focused control", [] { return AddressText(TWinControl::FocusedControl()); });
    WatchState("shift state", [] { return std::to_string(KeyboardShiftState().Bits()); });
    WatchState("Application", [] { return AddressText(Application); });
    WatchState("Application's components",
               [] { return std::to_string(Application->ComponentCount()); });
    WatchState("application title", [] { return Application->Title(); });
    WatchState("peer factory", [] { return std::string(PeerFactory() ? "installed" : "none"); });
    WatchState("user-interface backend", [] { return AddressText(UIBackend()); });
    return true;
}
