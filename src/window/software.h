#pragma once
// The program's main routine. It creates the grid notification (GridEvent,
// in the table layer) before the main window and releases it after the
// message loop.

#include "platform/rtl/System.h"
#include "table/QuorvelEvent.h"

// The whole run of the program: the application's title, the main window,
// the message loop of whatever user-interface backend is installed, and the
// shut-down. Returns the exit code.
int QuorvelMain();
