#pragma once
// The program's single grid notification, created by the main routine
// before the main window and released after the message loop.

#include "platform/rtl/System.h"
#include "table/QuorvelEvent.h"

extern TQuorvelEvent* GridEvent;

// GridEvent := a new notification without handler. Always returns 1.
Integer CreateGridEvent();
// Releases GridEvent; nothing happens when it is empty. GridEvent is set to
// nil, so that nothing can reach the released object.
void FreeGridEvent();
