#pragma once
// A holder of one notification handler, through which the grid panel tells
// the main window about a selection or a key release without knowing it.

#include "platform/rtl/System.h"

class TQuorvelEvent : public TObject {
public:
    // Replaces any earlier handler: there is one handler, not a list.
    void SetOnEvent(TNotifyEvent Handler);
    // Calls the handler with Sender, synchronously, when one is set.
    void DoEvent(TObject* Sender);

private:
    TNotifyEvent FOnEvent;
};

// The program's single grid notification. The main routine creates it before
// the main window and releases it after the message loop; the grid panel
// notifies it, and the main window installs its row display as the handler.
extern TQuorvelEvent* GridEvent;

// GridEvent := a new notification without handler. Always returns 1.
Integer CreateGridEvent();
// Releases GridEvent; nothing happens when it is empty. GridEvent is set to
// nil, so that nothing can reach the released object.
void FreeGridEvent();
