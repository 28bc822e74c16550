#include "window/software.h"

#include <gtest/gtest.h>

namespace {

TEST(Software, GridEventLivesFromCreateToFree) {
    ASSERT_EQ(GridEvent, nullptr);
    EXPECT_EQ(CreateGridEvent(), 1);
    ASSERT_NE(GridEvent, nullptr);
    GridEvent->DoEvent(nullptr); // created without handler

    int calls = 0;
    GridEvent->SetOnEvent([&](TObject*) { ++calls; });
    GridEvent->DoEvent(nullptr);
    EXPECT_EQ(calls, 1);

    FreeGridEvent();
    EXPECT_EQ(GridEvent, nullptr);
    FreeGridEvent(); // nothing to release
}

} // namespace
