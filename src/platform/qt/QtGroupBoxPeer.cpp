#include "platform/qt/QtGroupBoxPeer.h"

#include "platform/qt/QtLook.h"
#include "platform/vcl/GroupBox.h"

#include <QPainter>

TQtGroupBoxPeer::TQtGroupBoxPeer(TGroupBox& Box) : TPaintedPeer(Box) {
    AttachWidget();
}

namespace {
void FrameRect(QPainter& Painter, const QRect& R, const QColor& Color) {
    Painter.fillRect(QRect(R.left(), R.top(), R.width(), 1), Color);
    Painter.fillRect(QRect(R.left(), R.bottom(), R.width(), 1), Color);
    Painter.fillRect(QRect(R.left(), R.top(), 1, R.height()), Color);
    Painter.fillRect(QRect(R.right(), R.top(), 1, R.height()), Color);
}
} // namespace

void TQtGroupBoxPeer::Paint(QPainter& Painter) {
    auto& box = static_cast<TGroupBox&>(Control());
    QRect all = PeerWidget()->rect();
    Painter.fillRect(all, QtColor(box.Color()));
    int h = box.CaptionTextHeight();
    QRect r(0, h / 2 - 1, all.width(), all.height() - (h / 2 - 1));
    if (box.Ctl3D()) {
        QRect light(r.left() + 1, r.top() + 1, r.width() - 1, r.height() - 1);
        FrameRect(Painter, light, QtColor(clBtnHighlight));
        FrameRect(Painter, QRect(r.left(), r.top(), r.width() - 1, r.height() - 1),
                  QtColor(clBtnShadow));
    } else {
        FrameRect(Painter, r, QtColor(clWindowFrame));
    }
    if (box.Caption().empty())
        return;
    QString text = AnsiText(box.Caption());
    TTextFormat format;
    qreal width = PlatformTextWidth(text, box.Font());
    QRectF caption(8, 0, width, h);
    Painter.fillRect(caption, QtColor(box.Color()));
    DrawPlatformText(Painter, caption, text, box.Font(), format);
}
