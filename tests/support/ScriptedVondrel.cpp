#include "support/ScriptedVondrel.h"

TVondrelScript& VondrelScript() {
    static TVondrelScript script;
    return script;
}

extern "C" {

std::int32_t Check_Registry(const char* AppName, const char* AppVersion, std::int32_t* State) {
    VondrelScript().Checks.push_back({AppName, AppVersion, 0});
    if (State)
        *State = VondrelScript().CheckResult;
    return VondrelScript().CheckResult;
}

std::int32_t Write_Registry(const char* AppName, const char* AppVersion, std::int32_t Value) {
    VondrelScript().Writes.push_back({AppName, AppVersion, Value});
    return 1;
}
}
