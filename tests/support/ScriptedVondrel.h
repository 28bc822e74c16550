#pragma once
// The advertisement-state library's calls for the window's tests: linked in
// place of libvondrel, they record every call and answer Check_Registry with
// the scripted value.

#include "adbar/vondrel.h"

#include <string>
#include <vector>

struct TVondrelCall {
    std::string Name;
    std::string Version;
    std::int32_t Value; // Write_Registry's value; 0 for Check_Registry

    bool operator==(const TVondrelCall&) const = default;
};

struct TVondrelScript {
    std::int32_t CheckResult = 0;
    std::vector<TVondrelCall> Checks;
    std::vector<TVondrelCall> Writes;

    void Reset(std::int32_t Result = 0) { *this = TVondrelScript{Result, {}, {}}; }
};

TVondrelScript& VondrelScript();
