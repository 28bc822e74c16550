#include "platform/qt/QtPanelPeer.h"

#include "platform/qt/QtLook.h"
#include "platform/vcl/Panel.h"

#include <QPainter>
#include <QtMath>

namespace {

void BevelColors(TBevelCut Cut, QColor& Top, QColor& Bottom) {
    bool lowered = Cut == bvLowered;
    Top = QtColor(lowered ? clBtnShadow : clBtnHighlight);
    Bottom = QtColor(lowered ? clBtnHighlight : clBtnShadow);
}

} // namespace

void PaintBorder(QPainter& Painter, QRect& Rect, const TWinControl& Control) {
    if (Control.Ctl3D()) {
        Frame3D(Painter, Rect, QtColor(clBtnShadow), QtColor(clBtnHighlight), 1);
        Frame3D(Painter, Rect, QtColor(cl3DDkShadow), QtColor(cl3DLight), 1);
    } else {
        Frame3D(Painter, Rect, QtColor(clWindowFrame), QtColor(clWindowFrame), 1);
    }
}

TQtPanelPeer::TQtPanelPeer(TPanel& Panel) : TPaintedPeer(Panel) {
    AttachWidget();
}

void TQtPanelPeer::Paint(QPainter& Painter) {
    auto& panel = static_cast<TPanel&>(Control());
    QRect r = PeerWidget()->rect();
    if (panel.BorderStyle() != bsNone)
        PaintBorder(Painter, r, panel);
    QColor top, bottom;
    QColor face = QtColor(panel.Color());
    if (panel.BevelOuter() != bvNone) {
        BevelColors(panel.BevelOuter(), top, bottom);
        Frame3D(Painter, r, top, bottom, panel.BevelWidth());
    }
    Frame3D(Painter, r, face, face, panel.BorderWidth());
    if (panel.BevelInner() != bvNone) {
        BevelColors(panel.BevelInner(), top, bottom);
        Frame3D(Painter, r, top, bottom, panel.BevelWidth());
    }
    Painter.fillRect(r, face);
    if (panel.Caption().empty())
        return;
    // One line of the caption's height, centred in what the bevels leave.
    TLineMetrics m = LineMetrics(panel.Font());
    int height = qCeil(m.Height);
    QRectF line(r.left(), (r.top() + r.bottom() + 1 - height) / 2, r.width(), height);
    Painter.save();
    Painter.setClipRect(r);
    TTextFormat format;
    format.Alignment = panel.Alignment();
    DrawPlatformText(Painter, line, AnsiText(panel.Caption()), panel.Font(), format);
    Painter.restore();
}

TQtContainerPeer::TQtContainerPeer(TControl& Control_) : TPaintedPeer(Control_) {
    AttachWidget();
}

void TQtContainerPeer::Paint(QPainter& Painter) {
    QRect r = PeerWidget()->rect();
    if (auto* w = dynamic_cast<TWinControl*>(&Control()); w && w->ClientWidth() < w->Width())
        PaintBorder(Painter, r, *w);
    Painter.fillRect(r, QtColor(Control().Color()));
}
