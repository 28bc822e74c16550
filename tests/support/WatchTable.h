#pragma once
// What the scheme table keeps for the whole program: the grid notification
// and the application-wide variables.

#include "support/StateGuard.h"
#include "support/WatchVcl.h"
#include "table/Global.h"
#include "table/QuorvelEvent.h"

inline bool WatchTableState() {
    WatchVclState();
    WatchState("GridEvent", [] { return AddressText(GridEvent); });
    WatchState("AppName", [] { return AppName; });
    WatchState("AppVersion", [] { return AppVersion; });
    WatchState("AdvState", [] { return std::to_string(AdvState); });
    WatchState("ExePath", [] { return ExePath; });
    return true;
}
