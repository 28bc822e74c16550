#include "table/QuorvelEvent.h"

#include <utility>

void TQuorvelEvent::SetOnEvent(TNotifyEvent Handler) {
    FOnEvent = std::move(Handler);
}

void TQuorvelEvent::DoEvent(TObject* Sender) {
    if (FOnEvent)
        FOnEvent(Sender);
}

TQuorvelEvent* GridEvent = nullptr;

Integer CreateGridEvent() {
    GridEvent = new TQuorvelEvent;
    return 1;
}

void FreeGridEvent() {
    Free(GridEvent);
    GridEvent = nullptr;
}
