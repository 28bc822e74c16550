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
