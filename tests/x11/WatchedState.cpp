// Every test of this program must leave the global state as it found it.
#include "support/WatchPlatform.h"

namespace {
const bool watched = WatchPlatformState();
} // namespace
