#include "platform/win32/Sleep.h"

#include <gtest/gtest.h>

#include <chrono>

TEST(Sleep, WaitsAtLeastTheTimeGiven) {
    const auto start = std::chrono::steady_clock::now();
    Sleep(30);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
}
