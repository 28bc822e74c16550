#pragma once
// Labels: the caption drawn in the label's rectangle with the platform's
// rules: background in the label's colour unless Transparent, word wrap,
// alignment, layout (top, centre, bottom), accelerator marks, and the
// embossed grey text of a disabled label.

#include "platform/qt/QtPaintedPeer.h"

class TLabel;

class TQtLabelPeer : public TPaintedPeer {
public:
    explicit TQtLabelPeer(TLabel& Label);
    void Paint(QPainter& Painter) override;
};
