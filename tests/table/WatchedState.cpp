// Every test of this program must leave the global state as it found it.
#include "support/WatchTable.h"

namespace {
const bool watched = WatchTableState();
} // namespace
