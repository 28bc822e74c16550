#pragma once
// Group boxes: the platform's frame, a line half the caption's height below
// the top (with its 3-D highlight under Ctl3D), and the caption at 8 pixels
// from the left on the box's colour, cutting the line.

#include "platform/qt/QtPaintedPeer.h"

class TGroupBox;

class TQtGroupBoxPeer : public TPaintedPeer {
public:
    explicit TQtGroupBoxPeer(TGroupBox& Box);
    void Paint(QPainter& Painter) override;
};
