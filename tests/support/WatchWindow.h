#pragma once
// The main window's global, on top of everything the table watches.

#include "support/StateGuard.h"
#include "support/WatchTable.h"
#include "window/Quorvel.h"

inline bool WatchWindowState() {
    WatchTableState();
    WatchState("Form1", [] { return AddressText(Form1); });
    return true;
}
