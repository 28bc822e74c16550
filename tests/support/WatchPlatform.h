#pragma once
// What the system-service layer keeps for the whole process: the ANSI code
// page, whether a test's process starter, desktop or connection probe is
// still installed, and the settings the program reads from the environment.

#include "platform/win32/CodePages.h"
#include "platform/win32/Desktop.h"
#include "platform/win32/Internet.h"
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
    WatchState("connection probe", [] {
        ConnectionProbe current = SetConnectionProbe({});
        const bool replaced = static_cast<bool>(current);
        SetConnectionProbe(std::move(current));
        return std::string(replaced ? "a test's" : "the real one");
    });
    for (const char* name : {"QUORVEL_PROBE_URL", "QUORVEL_AD_SERVER"})
        WatchState(name, [name] { return EnvironmentText(name); });
    return true;
}
