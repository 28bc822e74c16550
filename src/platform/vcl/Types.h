#pragma once
// Points and rectangles in pixels. A rectangle holds its left and top edge
// and the edges just past its right and bottom, as on the platform.

#include "platform/rtl/System.h"

struct TPoint {
    Integer X = 0;
    Integer Y = 0;
    constexpr bool operator==(const TPoint&) const = default;
};

struct TRect {
    Integer Left = 0;
    Integer Top = 0;
    Integer Right = 0;
    Integer Bottom = 0;

    constexpr Integer Width() const { return Right - Left; }
    constexpr Integer Height() const { return Bottom - Top; }
    constexpr bool operator==(const TRect&) const = default;
};

constexpr TRect Rect(Integer Left, Integer Top, Integer Right, Integer Bottom) {
    return TRect{Left, Top, Right, Bottom};
}

// A rectangle from its position and size.
constexpr TRect Bounds(Integer Left, Integer Top, Integer Width, Integer Height) {
    return TRect{Left, Top, Left + Width, Top + Height};
}
