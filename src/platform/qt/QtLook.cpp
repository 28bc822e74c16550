#include "platform/qt/QtLook.h"

#include "platform/win32/CodePages.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRect>
#include <QStringList>
#include <QTextLayout>

namespace {

// The platform's classic scheme, by system colour index.
const QRgb SystemColors[] = {
    0xD4D0C8, // scroll bar
    0x3A6EA5, // desktop background
    0x0A246A, // active caption
    0x808080, // inactive caption
    0xD4D0C8, // menu
    0xFFFFFF, // window
    0x000000, // window frame
    0x000000, // menu text
    0x000000, // window text
    0xFFFFFF, // caption text
    0xD4D0C8, // active border
    0xD4D0C8, // inactive border
    0x808080, // application workspace
    0x0A246A, // highlight
    0xFFFFFF, // highlight text
    0xD4D0C8, // button face
    0x808080, // button shadow
    0x808080, // grey text
    0x000000, // button text
    0xD4D0C8, // inactive caption text
    0xFFFFFF, // button highlight
    0x404040, // 3-D dark shadow
    0xD4D0C8, // 3-D light
    0x000000, // tooltip text
    0xFFFFE1, // tooltip background
};

// The platform's faces that the program names, and the installed faces
// that stand in for them. The fixed-pitch CJK faces draw a half-width
// character exactly half as wide as a full-width one (6.5 and 13 pixels at
// 13 pixels) and have no internal leading.
struct TStandIn {
    const char* Name; // UTF-8
    const char* Family;
    bool FixedCjk;
};

const TStandIn StandIns[] = {
    {"宋体", "Noto Sans Mono CJK SC", true},     {"新宋体", "Noto Sans Mono CJK SC", true},
    {"SimSun", "Noto Sans Mono CJK SC", true},   {"MingLiU", "Noto Sans Mono CJK TC", true},
    {"GulimChe", "Noto Sans Mono CJK KR", true}, {"MS Gothic", "Noto Sans Mono CJK JP", true},
    {"MS PMincho", "Noto Serif CJK JP", false},
};

// The face of the system's character set for each CJK code page: what the
// platform's font mapper draws a Latin-only face such as "MS Sans Serif"
// with when the font asks for that character set by name (GB2312_CHARSET and
// the like).
const TStandIn* SystemFaceOf(UINT CodePage) {
    switch (CodePage) {
    case 936:
        return &StandIns[0];
    case 950:
        return &StandIns[3];
    case 949:
        return &StandIns[4];
    case 932:
        return &StandIns[5];
    default:
        return nullptr;
    }
}

// Whatever a face lacks is drawn with this one.
const char* const FallbackFamily = "Noto Sans CJK SC";
// The platform's Latin sans-serif faces: proportional, with narrow spaces
// (about 3 pixels at 11 pixels, half a lower-case letter). A Helvetica-metric
// face has the same proportions; the CJK characters that the Latin face
// lacks come from the fallback at full width, as the platform links the
// system's CJK face to its Latin faces.
const char* const SansFamily = "Nimbus Sans";

struct TFace {
    QString Family;
    bool FixedCjk = false;
};

TFace FaceOf(const TFont& Font) {
    std::string name = AnsiToUtf8(Font.Name());
    for (const TStandIn& s : StandIns)
        if (name == s.Name)
            return TFace{QString::fromUtf8(s.Family), s.FixedCjk};
    bool latinFace =
        name == "MS Sans Serif" || name == "MS Shell Dlg" || name == "Arial" || name == "Tahoma";
    // The default character set keeps the face itself (the mapper matches
    // the name first); a CJK set named explicitly takes that set's face.
    Byte charset = Font.Charset();
    if (latinFace && charset != ANSI_CHARSET && charset != DEFAULT_CHARSET)
        if (const TStandIn* s = SystemFaceOf(CodePageOfCharset(charset)))
            return TFace{QString::fromUtf8(s->Family), s->FixedCjk};
    if (latinFace)
        return TFace{QString::fromUtf8(SansFamily), false};
    return TFace{QString::fromStdString(name), false};
}

qreal CharHeight(const TFont& Font) {
    Integer h = Font.Height();
    return h < 0 ? -h : h * 5.0 / 6.0;
}

// Text with its accelerator marks taken out, and the position of the
// character that the last single '&' marks (-1: none).
QString StripAccelerators(const QString& Text, int& Marked) {
    QString out;
    out.reserve(Text.size());
    Marked = -1;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (Text[i] == QLatin1Char('&') && i + 1 < Text.size()) {
            ++i;
            if (Text[i] != QLatin1Char('&'))
                Marked = static_cast<int>(out.size());
        }
        out += Text[i];
    }
    return out;
}

qreal LayOutText(QPainter* Painter, const QRectF& Rect, const QString& Text, const TFont& Font,
                 const TTextFormat& Format, QStringList* Lines = nullptr) {
    QString shown = Text;
    int marked = -1;
    if (Format.ShowAccel)
        shown = StripAccelerators(Text, marked);
    QFont font = QtFont(Font);
    TLineMetrics metrics = LineMetrics(Font);
    if (Painter)
        Painter->setPen(QtColor(Font.Color()));
    qreal top = Rect.top();
    qsizetype start = 0;
    // One layout per paragraph; CR LF, CR and LF end a paragraph.
    while (start <= shown.size()) {
        qsizetype end = start;
        while (end < shown.size() && (Format.SingleLine || (shown[end] != QLatin1Char('\n') &&
                                                            shown[end] != QLatin1Char('\r'))))
            ++end;
        QTextLayout layout(shown.mid(start, end - start), font);
        QTextOption option;
        option.setWrapMode(Format.WordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(option);
        if (marked >= start && marked < end) {
            QTextLayout::FormatRange range;
            range.start = static_cast<int>(marked - start);
            range.length = 1;
            range.format.setFontUnderline(true);
            layout.setFormats({range});
        }
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(Rect.width());
            if (Lines)
                Lines->append(layout.text().mid(line.textStart(), line.textLength()));
            qreal x = 0;
            qreal room = Rect.width() - line.naturalTextWidth();
            if (Format.Alignment == taCenter)
                x = room / 2;
            else if (Format.Alignment == taRightJustify)
                x = room;
            line.setPosition(QPointF(x, top - Rect.top() + metrics.Ascent - line.ascent()));
            top += metrics.Height;
        }
        layout.endLayout();
        if (Painter)
            layout.draw(Painter, Rect.topLeft());
        if (end < shown.size() && shown[end] == QLatin1Char('\r') && end + 1 < shown.size() &&
            shown[end + 1] == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
    return top - Rect.top();
}

} // namespace

QColor QtColor(TColor Color) {
    auto bits = static_cast<std::uint32_t>(Color);
    if (bits & 0x80000000u) {
        std::uint32_t index = bits & 0xFF;
        if (index < std::size(SystemColors))
            return QColor(SystemColors[index]);
        return QColor(Qt::black);
    }
    // $00BBGGRR
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

QString StandInFamily(const TFont& Font) {
    return FaceOf(Font).Family;
}

QFont QtFont(const TFont& Font) {
    QFont f;
    QString family = StandInFamily(Font);
    f.setFamilies(QStringList{family, QString::fromUtf8(FallbackFamily)});
    Integer h = Font.Height();
    int pixels = h < 0 ? -h : MulDiv(h, 5, 6);
    f.setPixelSize(pixels > 0 ? pixels : 1);
    // Unhinted outlines keep the fractional advances (6.5 pixels for a
    // half-width character at 13 pixels), as the layouts expect.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QString AnsiText(const AnsiString& Text) {
    return QString::fromStdU16String(MultiByteToWide(GetACP(), Text, ShownInvalidChar));
}

QString ShortHint(const AnsiString& Hint) {
    QString h = AnsiText(Hint);
    int bar = h.indexOf(QLatin1Char('|'));
    return bar < 0 ? h : h.left(bar);
}

TLineMetrics LineMetrics(const TFont& Font) {
    qreal c = CharHeight(Font);
    TLineMetrics m;
    if (FaceOf(Font).FixedCjk) {
        m.Height = c;
        m.Ascent = c * 0.86;
    } else {
        m.Height = qRound(c * 6 / 5);
        m.Ascent = m.Height - qRound(c / 5);
    }
    return m;
}

qreal DrawPlatformText(QPainter& Painter, const QRectF& Rect, const QString& Text,
                       const TFont& Font, const TTextFormat& Format) {
    return LayOutText(&Painter, Rect, Text, Font, Format);
}

qreal PlatformTextWidth(const QString& Text, const TFont& Font, bool ShowAccel) {
    int marked = -1;
    QString shown = ShowAccel ? StripAccelerators(Text, marked) : Text;
    return QFontMetricsF(QtFont(Font)).horizontalAdvance(shown);
}

qreal PlatformTextHeight(const QString& Text, const TFont& Font, const TTextFormat& Format,
                         qreal Width) {
    return LayOutText(nullptr, QRectF(0, 0, Width, 0), Text, Font, Format);
}

QStringList PlatformTextLines(const QString& Text, const TFont& Font, const TTextFormat& Format,
                              qreal Width) {
    QStringList lines;
    LayOutText(nullptr, QRectF(0, 0, Width, 0), Text, Font, Format, &lines);
    return lines;
}

void Frame3D(QPainter& Painter, QRect& Rect, const QColor& TopColor, const QColor& BottomColor,
             int Width) {
    // Edges as inclusive pixel coordinates.
    int l = Rect.left();
    int t = Rect.top();
    int r = Rect.left() + Rect.width() - 1;
    int b = Rect.top() + Rect.height() - 1;
    for (int i = 0; i < Width && l <= r && t <= b; ++i) {
        Painter.fillRect(QRect(l, t, 1, b - t + 1), TopColor);    // left, top to bottom
        Painter.fillRect(QRect(l, t, r - l, 1), TopColor);        // top, up to the corner
        Painter.fillRect(QRect(r, t, 1, b - t + 1), BottomColor); // right, corner included
        Painter.fillRect(QRect(l, b, r - l + 1, 1), BottomColor); // bottom, corner included
        ++l;
        ++t;
        --r;
        --b;
    }
    Rect = QRect(QPoint(l, t), QPoint(r, b));
}
