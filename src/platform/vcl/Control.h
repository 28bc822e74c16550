#pragma once
// TControl: a rectangle on its parent, with the properties and events that
// every control shares, its message procedure and its peer.
//
// Conventions of the whole component model:
//   - a property P is read with P() and written with SetP(value); a write of
//     the value already held changes nothing and fires nothing;
//   - events are std::function members named as on the platform (OnClick,
//     OnResize, OnChange, ...) and fire synchronously, inside the call that
//     caused them;
//   - user input enters through WndProc (Perform) or through the input
//     methods of each class, which peers and tests call alike;
//   - positions are pixels relative to the parent's client area.

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/Messages.h"
#include "platform/vcl/Peer.h"
#include "platform/vcl/Types.h"

#include <memory>

class TWinControl;

// Raised for an operation that the control's state does not allow, such as
// focusing a hidden control or an out-of-range scroll-bar property.
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// The border styles. Controls take bsNone or bsSingle; the other values are
// the form's.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;

// The state of the shift keys and mouse buttons as the message being handled
// sees it (the platform's GetKeyState). Input methods such as UserKeyDown set
// it for the duration of their message.
TShiftState KeyboardShiftState();
void SetKeyboardShiftState(TShiftState State);

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    // --- parent and geometry ---
    TWinControl* Parent() const { return FParent; }
    // Leaves the old parent's child list and enters the new one's at the top
    // of the z-order; both parents re-align. A control may not become its
    // own ancestor.
    void SetParent(TWinControl* AParent);

    Integer Left() const { return FLeft; }
    Integer Top() const { return FTop; }
    Integer Width() const { return FWidth; }
    Integer Height() const { return FHeight; }
    void SetLeft(Integer Value) { SetBounds(Value, FTop, FWidth, FHeight); }
    void SetTop(Integer Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    void SetWidth(Integer Value) { SetBounds(FLeft, FTop, Value, FHeight); }
    void SetHeight(Integer Value) { SetBounds(FLeft, FTop, FWidth, Value); }
    // Negative sizes become 0. A real change notifies chBounds; a change of
    // size re-aligns the control's children and then calls Resize (OnResize);
    // then the parent re-aligns.
    virtual void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight);
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }

    // The area that children and drawing use, with its origin at (0, 0):
    // the whole control for a plain control, inside the window frame for a
    // windowed one.
    virtual TRect GetClientRect() const;
    TRect ClientRect() const { return GetClientRect(); }
    Integer ClientWidth() const { return GetClientRect().Width(); }
    Integer ClientHeight() const { return GetClientRect().Height(); }
    void SetClientWidth(Integer Value) { SetWidth(FWidth - ClientWidth() + Value); }
    void SetClientHeight(Integer Value) { SetHeight(FHeight - ClientHeight() + Value); }

    TAlign Align() const { return FAlign; }
    // Switching between a top/bottom and a left/right alignment swaps the
    // control's width and height, as on the platform. The parent re-aligns.
    void SetAlign(TAlign Value);

    // A hidden control takes no room in its parent's alignment. Virtual so
    // that a form can create its peers when it is first shown.
    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool Value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool Value);

    // --- appearance ---
    const AnsiString& Caption() const { return FCaption; }
    void SetCaption(const AnsiString& Value);

    // The font is a member object: change it in place
    // (Font().SetName("MS Sans Serif"), Font().SetHeight(-17)) or with
    // SetFont. A change makes ParentFont false; with ParentFont true the
    // control follows its parent's font.
    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& Value) { FFont.Assign(Value); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);

    // Setting Color makes ParentColor false; with ParentColor true the
    // control follows its parent's colour.
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);

    const AnsiString& Hint() const { return FHint; }
    void SetHint(const AnsiString& Value);
    // Setting ShowHint makes ParentShowHint false; with ParentShowHint true
    // (the default) the control follows its parent's ShowHint.
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool Value);

    // --- events ---
    TNotifyEvent OnClick;
    // Fires when the control's size really changes (after its children have
    // been re-aligned).
    TNotifyEvent OnResize;

    // Fires OnClick; controls that are clicked (buttons) call it.
    virtual void Click();

    // --- messages ---
    // Builds the message and hands it to WndProc; returns its Result.
    LRESULT Perform(Cardinal Msg, WPARAM WParam = 0, LPARAM LParam = 0);
    // The message procedure. An override may filter, change or discard a
    // message and passes the rest to the inherited WndProc.
    virtual void WndProc(TMessage& Message);

    // --- peer ---
    TControlPeer* Peer() const { return FPeer.get(); }
    // Creates the peer through the installed factory if the control has
    // none (and, for a windowed control, then its children's).
    virtual void CreatePeer();
    // Destroys the peer (a windowed control's children's first).
    virtual void DestroyPeer();
    // Returns the changes reported to the peer since the last call and
    // re-arms their notification (see Peer.h).
    TChanges TakeChanges();

protected:
    // The control's own handling of a message, after WndProc: what the
    // platform's native control does with it. Does nothing here.
    virtual void DefaultHandler(TMessage& Message);

    // Called when the size has really changed; fires OnResize.
    virtual void Resize();
    // Called after a size change, before Resize: windowed controls re-align
    // their children here.
    virtual void ClientSizeChanged() {}

    // Reports changes to the peer (see Peer.h). Cheap when nothing listens.
    void Changed(TChanges What);
    // Asks the parent to re-align, with this control placed first among the
    // controls of its alignment that lie at the same position.
    void RequestAlign();

    // Take the parent's font, colour or ShowHint when the Parent* flag is on.
    virtual void ParentFontChanged();
    virtual void ParentColorChanged();
    virtual void ParentShowHintChanged();

private:
    friend class TWinControl;

    void FontChanged();

    TWinControl* FParent = nullptr;
    Integer FLeft = 0;
    Integer FTop = 0;
    Integer FWidth = 0;
    Integer FHeight = 0;
    TAlign FAlign = alNone;
    bool FVisible = true;
    bool FEnabled = true;
    AnsiString FCaption;
    TFont FFont;
    bool FParentFont = true;
    bool FTakingParentFont = false;
    TColor FColor = clWindow;
    bool FParentColor = true;
    AnsiString FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    std::unique_ptr<TControlPeer> FPeer;
    TChanges FPending = 0;
};
