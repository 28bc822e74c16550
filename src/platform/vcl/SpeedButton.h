#pragma once
// TSpeedButton: a tool button without a window of its own, showing an image.
//
// Glyph is the name of the image file relative to the program's resource
// folder, with slashes ("buttons/SB_Sort.bmp"); the peer loads and draws
// it. The model never reads the file.
// Defaults: 23 x 22, not flat, no glyph. The hint properties are
// TControl's (Hint, ShowHint, ParentShowHint).
// Click() is the user's click (the peer calls it through
// Application->Dispatch): it fires OnClick unless the button or one of its
// parents is disabled.
// Peer notifications: chStyle for Flat and Glyph.

#include "platform/vcl/GraphicControl.h"

class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent* AOwner);

    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    const AnsiString& Glyph() const { return FGlyph; }
    void SetGlyph(const AnsiString& Value);

    void Click() override;

private:
    bool FFlat = false;
    AnsiString FGlyph;
};
