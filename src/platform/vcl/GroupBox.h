#pragma once
// TGroupBox: a frame with a caption in its top edge, holding child controls.
//
// Its children are aligned inside the platform's group-box rectangle: the
// whole control less the caption's text height at the top, then 1 pixel on
// every side for the frame line and 1 more for its 3-D highlight (Ctl3D,
// the default). With the default font ("MS Sans Serif", height -11, a text
// height of 13) a 224 x 95 box aligns its children in (2, 15) - (222, 93).
// Children at fixed positions are placed relative to the box's top-left
// corner, as ClientRect (the whole box) says.
//
// The model holds no font metrics; the text height is the font's cell
// height: a positive font Height as it stands, a negative (character) height
// with the internal leading of the platform's sans-serif face, 1/5 of the
// character height, rounded (-11 gives 13, -13 gives 16).
// A font change re-aligns the children; a change of Ctl3D takes effect at
// the next alignment. Defaults: 185 x 105.

#include "platform/vcl/WinControl.h"

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* AOwner);

    void AdjustClientRect(TRect& Rect) const override;

    // The height of a line of text in the box's font, in pixels.
    Integer CaptionTextHeight() const;
};
