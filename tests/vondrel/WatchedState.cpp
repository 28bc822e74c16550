// Every test of this program must leave the environment that names the
// state folder as it found it.
#include "support/StateGuard.h"

namespace {
const bool watched = [] {
    for (const char* name : {"XDG_STATE_HOME", "HOME"})
        WatchState(name, [name] { return EnvironmentText(name); });
    return true;
}();
} // namespace
