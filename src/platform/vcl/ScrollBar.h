#pragma once
// TScrollBar: a stand-alone scroll bar.
//
// Rules: the position always lies in Min..Max (a position outside is
// clamped); OnChange fires only when the position really changes, inside
// the call that changed it; a Max below Min (or a Min above Max) is refused
// with EInvalidOperation "Property value out of range" before anything
// changes; raising Min above the position moves the position up with it,
// and that fires OnChange if one is bound.
// Defaults: horizontal, 121 x 17, Min 0, Max 100, Position 0, SmallChange 1,
// LargeChange 1. Switching Kind swaps width and height, so a vertical bar is
// 17 pixels (the system's scroll-bar thickness) wide.
// Peer notifications: chPosition for Kind, Min, Max, Position and the steps.

#include "platform/vcl/WinControl.h"

enum TScrollBarKind { sbHorizontal, sbVertical };
// What the user did to the bar.
enum TScrollCode {
    scLineUp,   // arrow button up/left: SmallChange
    scLineDown, // arrow button down/right
    scPageUp,   // click in the track: LargeChange
    scPageDown,
    scPosition, // thumb released at a position
    scTrack,    // thumb dragged to a position
    scTop,      // to Min
    scBottom,   // to Max
    scEndScroll
};

constexpr Integer SystemScrollBarThickness = 17;

class TScrollBar : public TWinControl {
public:
    explicit TScrollBar(TComponent* AOwner);

    TScrollBarKind Kind() const { return FKind; }
    void SetKind(TScrollBarKind Value);
    Integer Min() const { return FMin; }
    void SetMin(Integer Value) { SetParams(FPosition, Value, FMax); }
    Integer Max() const { return FMax; }
    void SetMax(Integer Value) { SetParams(FPosition, FMin, Value); }
    Integer Position() const { return FPosition; }
    void SetPosition(Integer Value) { SetParams(Value, FMin, FMax); }
    // All three at once, checked first; the position is clamped into the new
    // range.
    void SetParams(Integer APosition, Integer AMin, Integer AMax);
    Integer SmallChange() const { return FSmallChange; }
    void SetSmallChange(Integer Value);
    Integer LargeChange() const { return FLargeChange; }
    void SetLargeChange(Integer Value);

    TNotifyEvent OnChange;

    // Input: the user scrolls. Line and page codes step from the current
    // position, scPosition and scTrack go to Pos, scTop and scBottom to the
    // ends; the result is clamped and set as by SetPosition.
    void UserScroll(TScrollCode Code, Integer Pos = 0);
    // Input: the user drags the thumb to Pos and lets it go there.
    void UserScroll(Integer Pos) { UserScroll(scPosition, Pos); }

protected:
    virtual void Change();

private:
    TScrollBarKind FKind = sbHorizontal;
    Integer FMin = 0;
    Integer FMax = 100;
    Integer FPosition = 0;
    Integer FSmallChange = 1;
    Integer FLargeChange = 1;
};
