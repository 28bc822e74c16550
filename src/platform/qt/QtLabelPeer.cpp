#include "platform/qt/QtLabelPeer.h"

#include "platform/qt/QtLook.h"
#include "platform/vcl/Label.h"

#include <QPainter>

TQtLabelPeer::TQtLabelPeer(TLabel& Label) : TPaintedPeer(Label) {
    AttachWidget();
    // A label takes no input of its own on the platform's input paths here;
    // clicks go through to nothing, as the program binds none.
    PeerWidget()->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TQtLabelPeer::Paint(QPainter& Painter) {
    auto& label = static_cast<TLabel&>(Control());
    QRectF r = PeerWidget()->rect();
    if (!label.Transparent())
        Painter.fillRect(r, QtColor(label.Color()));
    QString text = AnsiText(label.Caption());
    TTextFormat format;
    format.Alignment = label.Alignment();
    format.WordWrap = label.WordWrap();
    format.ShowAccel = label.ShowAccelChar();
    if (label.Layout() != tlTop) {
        qreal h = PlatformTextHeight(text, label.Font(), format, r.width());
        qreal room = r.height() - h;
        r.translate(0, label.Layout() == tlBottom ? room : qFloor(room / 2));
    }
    if (label.Enabled()) {
        DrawPlatformText(Painter, r, text, label.Font(), format);
        return;
    }
    TFont font(label.Font());
    font.SetColor(clBtnHighlight);
    DrawPlatformText(Painter, r.translated(1, 1), text, font, format);
    font.SetColor(clBtnShadow);
    DrawPlatformText(Painter, r, text, font, format);
}
