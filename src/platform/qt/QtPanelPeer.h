#pragma once
// Panels: the platform's bevels (outer bevel, border in the panel's colour,
// inner bevel, each ring BevelWidth or BorderWidth pixels), the frame of a
// single border style, and the caption centred vertically in what the
// bevels leave, placed by Alignment. Also the plain container peer for
// windowed controls without a look of their own.

#include "platform/qt/QtPaintedPeer.h"

class TPanel;
class TWinControl;

// The frame of a windowed control's border: a sunken 3-D edge of two
// pixels, or a one-pixel line without Ctl3D. Rect shrinks by it.
void PaintBorder(QPainter& Painter, QRect& Rect, const TWinControl& Control);

class TQtPanelPeer : public TPaintedPeer {
public:
    explicit TQtPanelPeer(TPanel& Panel);
    void Paint(QPainter& Painter) override;
};

class TQtContainerPeer : public TPaintedPeer {
public:
    explicit TQtContainerPeer(TControl& Control);
    void Paint(QPainter& Painter) override;
};
