#pragma once
// TPanel: a windowed container with bevels, a border and a caption.
//
// Its children are aligned inside its rect shrunk by BorderWidth, by
// BevelWidth for an outer bevel other than bvNone and by BevelWidth again
// for an inner bevel other than bvNone (the frame of a bsSingle border
// style lies outside that, in the window frame).
// Defaults: 185 x 41, raised outer bevel, no inner bevel, bevel width 1,
// border width 0, no border, caption centred, colour clBtnFace.
// Peer notifications: chStyle for the bevels, border and Alignment.

#include "platform/vcl/WinControl.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
using TBevelWidth = Integer;
using TBorderWidth = Integer;

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner);

    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut Value);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value);
    // At least 1.
    TBevelWidth BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(TBevelWidth Value);
    // At least 0.
    TBorderWidth BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(TBorderWidth Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    // How the caption is placed.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);

    void AdjustClientRect(TRect& Rect) const override;

protected:
    Integer FrameWidth() const override { return FrameWidthOf(FBorderStyle); }

private:
    void StyleChanged(bool AffectsLayout);

    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvRaised;
    TBevelWidth FBevelWidth = 1;
    TBorderWidth FBorderWidth = 0;
    TBorderStyle FBorderStyle = bsNone;
    TAlignment FAlignment = taCenter;
};
