// Every test of this program must leave the global state as it found it.
#include "support/WatchRtl.h"

namespace {
const bool watched = WatchRtlState();
} // namespace
