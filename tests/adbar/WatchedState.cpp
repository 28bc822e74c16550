// Every test of this program must leave the global state as it found it.
#include "support/WatchVcl.h"

namespace {
const bool watched = WatchVclState();
} // namespace
