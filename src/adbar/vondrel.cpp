#include "adbar/vondrel.h"

// The library that keeps the state is not linked in yet: no state is known
// (0) and nothing is kept, so every start decides afresh.

Integer Check_Registry(const char* AppName, const char* AppVersion, Integer* State) {
    (void)AppName;
    (void)AppVersion;
    (void)State;
    return 0;
}

void Write_Registry(const char* AppName, const char* AppVersion, Integer Value) {
    (void)AppName;
    (void)AppVersion;
    (void)Value;
}
