#pragma once
// TLabel: a caption drawn on its parent, without a window of its own.
//
// Defaults: 65 x 17, AutoSize on, no word wrap, left-justified, ShowAccelChar
// on ('&' marks an accelerator and "&&" shows one '&'), ParentColor on.
// The model holds no font metrics, so it does not resize an AutoSize label
// to its text: a label's size is the one given to it. AutoSize is kept for
// the peer and for code that reads it.
// Peer notifications: chStyle for AutoSize, WordWrap, Alignment, Layout,
// ShowAccelChar, Transparent.

#include "platform/vcl/GraphicControl.h"

enum TTextLayout { tlTop, tlCenter, tlBottom };

class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* AOwner);

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value) { SetStyle(FAutoSize, Value); }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value) { SetStyle(FWordWrap, Value); }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout Value);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool Value) { SetStyle(FShowAccelChar, Value); }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value) { SetStyle(FTransparent, Value); }

private:
    void SetStyle(bool& Field, bool Value);

    bool FAutoSize = true;
    bool FWordWrap = false;
    TAlignment FAlignment = taLeftJustify;
    TTextLayout FLayout = tlTop;
    bool FShowAccelChar = true;
    bool FTransparent = false;
};
