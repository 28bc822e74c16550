#pragma once
// How the model's colours, fonts, captions and bevels look on screen.

#include "platform/rtl/System.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/Graphics.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class QPainter;
class QRect;
class QRectF;

// A model colour; system colours come from the platform's classic scheme,
// so that the window looks the same on every desktop.
QColor QtColor(TColor Color);

// The family that draws a model font: the platform's faces are not
// installed here, so each one is drawn with a face that has the same glyphs
// and widths ("宋体": a fixed-pitch face with half-width characters exactly
// half of a full-width one). A Latin face ("MS Sans Serif") is drawn with a
// proportional sans-serif face of the same proportions, and its CJK
// characters with the CJK fallback; only when it names a CJK character set
// explicitly is it drawn, as the platform's font mapper draws it, with that
// character set's system face.
QString StandInFamily(const TFont& Font);
// The Qt font for a model font: the stand-in family with a CJK fallback; a
// negative Height is the character height in pixels, a positive one the
// cell height (character height plus the internal leading of 1/5).
QFont QtFont(const TFont& Font);

// Program text (ANSI code page) for display.
QString AnsiText(const AnsiString& Text);
// The part of a hint that a tooltip shows: up to the first '|'.
QString ShortHint(const AnsiString& Hint);

// The line of text of a model font as the platform lays it out: its height
// and the baseline's distance from its top. The stand-ins' own metrics are
// taller than the platform's faces, so text is placed by these.
struct TLineMetrics {
    qreal Ascent = 0;
    qreal Height = 0;
};
TLineMetrics LineMetrics(const TFont& Font);

// How DrawPlatformText lays out its text.
struct TTextFormat {
    TAlignment Alignment = taLeftJustify;
    bool WordWrap = false;   // break lines at word boundaries to fit the width
    bool ShowAccel = true;   // '&' underlines the next character, "&&" is one '&'
    bool SingleLine = false; // line breaks are characters, not breaks (a grid cell)
};

// Draws Text from the top of Rect in the model font's colour and lines, as
// the platform's DrawText does; returns the height the lines took.
qreal DrawPlatformText(QPainter& Painter, const QRectF& Rect, const QString& Text,
                       const TFont& Font, const TTextFormat& Format);
// The width of one unwrapped line of Text.
qreal PlatformTextWidth(const QString& Text, const TFont& Font, bool ShowAccel = true);
// The height DrawPlatformText would take for Text in a rectangle Width wide.
qreal PlatformTextHeight(const QString& Text, const TFont& Font, const TTextFormat& Format,
                         qreal Width);
// The lines DrawPlatformText would draw, each with the spaces it ends in
// (accelerator marks taken out).
QStringList PlatformTextLines(const QString& Text, const TFont& Font, const TTextFormat& Format,
                              qreal Width);
// The platform's Frame3D: Width rings of one pixel, top and left edge in
// TopColor, bottom and right edge in BottomColor (which also takes the
// top-right and bottom-left corner pixels); Rect shrinks by Width on every
// side.
void Frame3D(QPainter& Painter, QRect& Rect, const QColor& TopColor, const QColor& BottomColor,
             int Width);
