#pragma once
// The platform error code that a step raises, 0 when it raises nothing.

#include "platform/rtl/SysUtils.h"

#include <functional>

inline Integer CodeOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const EInOutError& e) {
        return e.ErrorCode;
    }
    return 0;
}
