#pragma once
// Speed buttons: the image centred on the button, the bottom-left pixel's
// colour transparent as on the platform; a flat button shows its raised
// edge only under the mouse and a sunken one while pressed, with the image
// one pixel down and right; a disabled button shows its image embossed in
// grey. A press and release over the button is a click.
//
// Glyph names are relative to the program's resource folder: the images
// built into the program first (resources/ of the source tree), then the
// folder set with SetGlyphFolder.

#include "platform/qt/QtPaintedPeer.h"

#include <QImage>

#include <string>

class TSpeedButton;

// The image of a glyph name, transparent where the platform makes it so;
// a null image when there is none.
QImage LoadGlyph(const AnsiString& Glyph);
// A host folder searched for glyphs that are not built in.
void SetGlyphFolder(const std::string& HostFolder);

class TQtSpeedButtonPeer : public TPaintedPeer {
public:
    explicit TQtSpeedButtonPeer(TSpeedButton& Button);

    void Paint(QPainter& Painter) override;
    void MousePress(QMouseEvent& Event) override;
    void MouseMove(QMouseEvent& Event) override;
    void MouseRelease(QMouseEvent& Event) override;
    void Hover(bool Inside) override;

protected:
    void Apply(TChanges What) override;

private:
    QImage FGlyph;
    QImage FDisabledMask;
    // What the mouse is doing to the button; the model has no such state.
    bool FPressed = false;
    bool FInside = false;
    bool FHovered = false;
};
