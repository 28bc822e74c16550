#include "window/software.h"

TQuorvelEvent* GridEvent = nullptr;

Integer CreateGridEvent() {
    GridEvent = new TQuorvelEvent;
    return 1;
}

void FreeGridEvent() {
    Free(GridEvent);
    GridEvent = nullptr;
}
