#include "platform/qt/QtSpeedButtonPeer.h"

#include "platform/qt/QtLook.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/win32/CodePages.h"

#include <QFile>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>

namespace {

std::string& GlyphFolder() {
    static std::string folder;
    return folder;
}

QHash<QString, QImage>& GlyphCache() {
    static QHash<QString, QImage> cache;
    return cache;
}

QImage ReadImage(const QString& Name) {
    QString builtIn = QStringLiteral(":/") + Name;
    if (QFile::exists(builtIn))
        return QImage(builtIn);
    if (!GlyphFolder().empty()) {
        QString path = QString::fromStdString(GlyphFolder()) + QLatin1Char('/') + Name;
        if (QFile::exists(path))
            return QImage(path);
    }
    return QImage();
}

// Each edge of a one-pixel 3-D ring: BDR_RAISEDINNER or BDR_SUNKENOUTER.
void Edge(QPainter& Painter, const QRect& R, bool Sunken) {
    QRect r = R;
    QColor light = QtColor(clBtnHighlight);
    QColor dark = QtColor(clBtnShadow);
    Frame3D(Painter, r, Sunken ? dark : light, Sunken ? light : dark, 1);
}

} // namespace

QImage LoadGlyph(const AnsiString& Glyph) {
    QString name = QString::fromStdString(AnsiToUtf8(Glyph));
    auto it = GlyphCache().find(name);
    if (it != GlyphCache().end())
        return *it;
    QImage image = ReadImage(name);
    if (!image.isNull()) {
        image = image.convertToFormat(QImage::Format_ARGB32);
        // The platform's rule: the bottom-left pixel names the transparent
        // colour.
        QRgb key = image.pixel(0, image.height() - 1) | 0xFF000000u;
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if ((line[x] | 0xFF000000u) == key)
                    line[x] = 0;
        }
    }
    GlyphCache().insert(name, image);
    return image;
}

void SetGlyphFolder(const std::string& HostFolder) {
    GlyphFolder() = HostFolder;
    GlyphCache().clear();
}

TQtSpeedButtonPeer::TQtSpeedButtonPeer(TSpeedButton& Button) : TPaintedPeer(Button) {
    AttachWidget();
    PeerWidget()->setAttribute(Qt::WA_Hover);
}

void TQtSpeedButtonPeer::Apply(TChanges What) {
    if (What & chStyle) {
        auto& button = static_cast<TSpeedButton&>(Control());
        FGlyph = LoadGlyph(button.Glyph());
        // The disabled image: the glyph's dark pixels as one shape.
        FDisabledMask = QImage();
        if (!FGlyph.isNull()) {
            FDisabledMask = QImage(FGlyph.size(), QImage::Format_ARGB32);
            FDisabledMask.fill(Qt::transparent);
            for (int y = 0; y < FGlyph.height(); ++y)
                for (int x = 0; x < FGlyph.width(); ++x) {
                    QRgb p = FGlyph.pixel(x, y);
                    if (qAlpha(p) != 0 && qGray(p) < 192)
                        FDisabledMask.setPixel(x, y, 0xFF000000u);
                }
        }
    }
    TPaintedPeer::Apply(What);
}

void TQtSpeedButtonPeer::Paint(QPainter& Painter) {
    auto& button = static_cast<TSpeedButton&>(Control());
    QRect r = PeerWidget()->rect();
    bool enabled = button.Enabled();
    bool down = enabled && FPressed && FInside;
    if (button.Flat()) {
        if (down || (FHovered && enabled))
            Edge(Painter, r, down);
        r.adjust(1, 1, -1, -1);
    } else {
        Painter.fillRect(r, QtColor(button.Color()));
        QRect ring = r;
        if (down) {
            Frame3D(Painter, ring, QtColor(clBtnShadow), QtColor(clBtnShadow), 1);
        } else {
            Frame3D(Painter, ring, QtColor(clBtnHighlight), QtColor(cl3DDkShadow), 1);
            Frame3D(Painter, ring, QtColor(cl3DLight), QtColor(clBtnShadow), 1);
        }
        r.adjust(2, 2, -2, -2);
    }
    if (FGlyph.isNull())
        return;
    int offset = down ? 1 : 0;
    QPoint at(r.left() + (r.width() - FGlyph.width() + 1) / 2 + offset,
              r.top() + (r.height() - FGlyph.height() + 1) / 2 + offset);
    if (enabled) {
        Painter.drawImage(at, FGlyph);
        return;
    }
    // Embossed: the shape in the highlight colour one pixel off, then in the
    // shadow colour.
    auto tinted = [this](const QColor& c) {
        QImage img = FDisabledMask;
        QPainter p(&img);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(img.rect(), c);
        return img;
    };
    Painter.drawImage(at + QPoint(1, 1), tinted(QtColor(clBtnHighlight)));
    Painter.drawImage(at, tinted(QtColor(clBtnShadow)));
}

void TQtSpeedButtonPeer::MousePress(QMouseEvent& Event) {
    if (Event.button() != Qt::LeftButton || !Control().Enabled())
        return;
    FPressed = true;
    FInside = true;
    PeerWidget()->update();
}

void TQtSpeedButtonPeer::MouseMove(QMouseEvent& Event) {
    if (!FPressed)
        return;
    bool inside = PeerWidget()->rect().contains(Event.position().toPoint());
    if (inside != FInside) {
        FInside = inside;
        PeerWidget()->update();
    }
}

void TQtSpeedButtonPeer::MouseRelease(QMouseEvent& Event) {
    if (Event.button() != Qt::LeftButton || !FPressed)
        return;
    FPressed = false;
    bool click = PeerWidget()->rect().contains(Event.position().toPoint());
    PeerWidget()->update();
    if (click) {
        TControl* c = &Control();
        PeerInput(*PeerWidget(), [c] { c->Click(); });
    }
}

void TQtSpeedButtonPeer::Hover(bool Inside) {
    FHovered = Inside;
    PeerWidget()->update();
}
