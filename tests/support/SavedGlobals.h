#pragma once
// The application-wide variables that the main window's creation handler
// fills, put back as they were when the object goes.

#include "table/Global.h"

struct TSavedGlobals {
    AnsiString Name = AppName, Version = AppVersion, Path = ExePath;
    Integer State = AdvState;
    ~TSavedGlobals() {
        AppName = Name;
        AppVersion = Version;
        ExePath = Path;
        AdvState = State;
    }
};
