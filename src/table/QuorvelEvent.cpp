#include "table/QuorvelEvent.h"

#include <utility>

void TQuorvelEvent::SetOnEvent(TNotifyEvent Handler) {
    FOnEvent = std::move(Handler);
}

void TQuorvelEvent::DoEvent(TObject* Sender) {
    if (FOnEvent)
        FOnEvent(Sender);
}
