#pragma once
// What the run-time layer keeps for the whole process, on top of the system
// services: whether a test's watch of the file tests is still installed.

#include "platform/rtl/SysUtils.h"
#include "support/StateGuard.h"
#include "support/WatchPlatform.h"

inline bool WatchRtlState() {
    WatchPlatformState();
    WatchState("file test watch", [] {
        TFileExistsWatch current = SetFileExistsWatch({});
        const bool replaced = static_cast<bool>(current);
        SetFileExistsWatch(std::move(current));
        return std::string(replaced ? "a test's" : "none");
    });
    return true;
}
