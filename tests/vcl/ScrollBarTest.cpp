// The scroll bar's range and change rules.

#include "platform/vcl/ScrollBar.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ScrollBarFixture : ::testing::Test {
    TScrollBar Bar{nullptr};
    std::vector<Integer> Changes;
    void Bind() {
        Bar.OnChange = [this](TObject*) { Changes.push_back(Bar.Position()); };
    }
};

TEST_F(ScrollBarFixture, SetUpAsTheGridPanelDoes) {
    EXPECT_EQ(Bar.Width(), 121);
    EXPECT_EQ(Bar.Height(), 17);
    Bar.SetKind(sbVertical);
    EXPECT_EQ(Bar.Width(), SystemScrollBarThickness);
    EXPECT_EQ(Bar.Height(), 121);
    // Min 1 moves the position from 0 to 1 before any handler is bound.
    Bar.SetMin(1);
    EXPECT_EQ(Bar.Position(), 1);
    Bind();
    Bar.SetMax(2);
    EXPECT_TRUE(Changes.empty());
    EXPECT_EQ(Bar.SmallChange(), 1);
    EXPECT_EQ(Bar.LargeChange(), 1);
}

TEST_F(ScrollBarFixture, PositionIsClampedAndOnlyARealMoveFires) {
    Bar.SetParams(1, 1, 10);
    Bind();
    Bar.SetPosition(20);
    Bar.SetPosition(10);
    Bar.SetPosition(-5);
    Bar.SetPosition(1);
    EXPECT_EQ(Changes, (std::vector<Integer>{10, 1}));
    // Raising Min over the position moves it, with the event.
    Bar.SetMin(4);
    EXPECT_EQ(Changes.back(), 4);
    // Lowering Max under the position moves it too.
    Bar.SetPosition(9);
    Bar.SetMax(6);
    EXPECT_EQ(Changes, (std::vector<Integer>{10, 1, 4, 9, 6}));
}

TEST_F(ScrollBarFixture, AnEmptyRangeIsRefusedBeforeAnythingChanges) {
    Bar.SetParams(3, 1, 5);
    Bind();
    EXPECT_THROW(Bar.SetMax(0), EInvalidOperation);
    EXPECT_THROW(Bar.SetMin(6), EInvalidOperation);
    EXPECT_THROW(Bar.SetParams(1, 5, 4), EInvalidOperation);
    EXPECT_EQ(Bar.Min(), 1);
    EXPECT_EQ(Bar.Max(), 5);
    EXPECT_EQ(Bar.Position(), 3);
    EXPECT_TRUE(Changes.empty());
    Bar.SetMax(1); // Max equal to Min is a valid one-value range
    EXPECT_EQ(Bar.Position(), 1);
}

TEST_F(ScrollBarFixture, UserScrollingStepsAndClamps) {
    Bar.SetParams(5, 1, 100);
    Bar.SetLargeChange(10);
    Bind();
    struct Case {
        TScrollCode code;
        Integer pos, expected;
    } cases[] = {{scLineDown, 0, 6}, {scLineUp, 0, 5},     {scPageDown, 0, 15},    {scPageUp, 0, 5},
                 {scPageUp, 0, 1},   {scTrack, 50, 50},    {scPosition, 500, 100}, {scTop, 0, 1},
                 {scBottom, 0, 100}, {scEndScroll, 0, 100}};
    for (const Case& c : cases) {
        Bar.UserScroll(c.code, c.pos);
        EXPECT_EQ(Bar.Position(), c.expected);
    }
    EXPECT_EQ(Changes.size(), 9u); // the second page up lands on 1, scEndScroll moves nothing
    Bar.UserScroll(100);
    EXPECT_EQ(Changes.size(), 9u);
}

} // namespace
