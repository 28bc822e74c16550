#pragma once
// What the system-service layer keeps for the whole process: the ANSI code
// page and whether a test's process starter or desktop is still installed.

#include "platform/win32/CodePages.h"
#include "platform/win32/Desktop.h"
#include "platform/win32/ProcessStart.h"
#include "support/StateGuard.h"

inline bool WatchPlatformState() {
    WatchState("ANSI code page", [] { return std::to_string(GetACP()); });
    WatchState("process starter", [] {
        ProcessStarter current = SetProcessStarter({});
        const bool replaced = static_cast<bool>(current);
        SetProcessStarter(std::move(current));
        return std::string(replaced ? "a test's" : "the real one");
    });
    WatchState("desktop", [] {
        Desktop* current = SetDesktop(nullptr);
        SetDesktop(current);
        return AddressText(current);
    });
    return true;
}
