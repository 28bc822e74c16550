// Every test of this program must leave the global state as it found it.
#include "support/WatchWindow.h"

namespace {
const bool watched = WatchWindowState();
} // namespace
