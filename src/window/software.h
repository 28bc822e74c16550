#pragma once
// The program's main routine, and its single grid notification, which the
// main routine creates before the main window and releases after the
// message loop.

#include "platform/rtl/System.h"
#include "table/QuorvelEvent.h"

extern TQuorvelEvent* GridEvent;

// GridEvent := a new notification without handler. Always returns 1.
Integer CreateGridEvent();
// Releases GridEvent; nothing happens when it is empty. GridEvent is set to
// nil, so that nothing can reach the released object.
void FreeGridEvent();

// The whole run of the program: the application's title, the main window,
// the message loop of whatever user-interface backend is installed, and the
// shut-down. Returns the exit code.
int QuorvelMain();
