#include "platform/vcl/Control.h"

#include "platform/vcl/WinControl.h"

namespace {
TShiftState& ShiftStateNow() {
    static TShiftState state;
    return state;
}
} // namespace

TShiftState KeyboardShiftState() {
    return ShiftStateNow();
}
void SetKeyboardShiftState(TShiftState State) {
    ShiftStateNow() = State;
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
    FFont.OnChange = [this] { FontChanged(); };
}

TControl::~TControl() {
    Destroying();
    DestroyPeer();
    if (FParent)
        FParent->DoRemove(this);
}

void TControl::SetParent(TWinControl* AParent) {
    if (AParent == FParent)
        return;
    if (AParent) {
        for (const TControl* p = AParent; p; p = p->FParent)
            if (p == this)
                throw EInvalidOperation("A control cannot have itself as its parent");
    }
    if (FParent)
        FParent->DoRemove(this);
    if (AParent)
        AParent->DoInsert(this);
}

void TControl::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    if (AWidth < 0)
        AWidth = 0;
    if (AHeight < 0)
        AHeight = 0;
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    bool sized = AWidth != FWidth || AHeight != FHeight;
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    Changed(chBounds);
    if (sized) {
        ClientSizeChanged();
        Resize();
    }
    RequestAlign();
}

TRect TControl::GetClientRect() const {
    return Rect(0, 0, FWidth, FHeight);
}

void TControl::SetAlign(TAlign Value) {
    if (Value != FAlign) {
        TAlign old = FAlign;
        FAlign = Value;
        bool oldVertical = old == alTop || old == alBottom;
        bool oldHorizontal = old == alLeft || old == alRight;
        bool newVertical = Value == alTop || Value == alBottom;
        bool newHorizontal = Value == alLeft || Value == alRight;
        if ((oldVertical && newHorizontal) || (oldHorizontal && newVertical))
            SetBounds(FLeft, FTop, FHeight, FWidth);
    }
    RequestAlign();
}

void TControl::SetVisible(bool Value) {
    if (Value == FVisible)
        return;
    FVisible = Value;
    if (!Value)
        TWinControl::FocusLeaves(this);
    Changed(chVisible);
    RequestAlign();
}

void TControl::SetEnabled(bool Value) {
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    Changed(chEnabled);
}

void TControl::SetCaption(const AnsiString& Value) {
    if (Value == FCaption)
        return;
    FCaption = Value;
    Changed(chCaption);
}

void TControl::SetParentFont(bool Value) {
    if (Value == FParentFont)
        return;
    FParentFont = Value;
    if (Value)
        ParentFontChanged();
}

void TControl::FontChanged() {
    if (!FTakingParentFont)
        FParentFont = false;
    Changed(chFont);
    if (auto* self = dynamic_cast<TWinControl*>(this))
        self->ForEachChild([](TControl* c) { c->ParentFontChanged(); });
}

void TControl::ParentFontChanged() {
    if (!FParentFont || !FParent)
        return;
    FTakingParentFont = true;
    try {
        FFont.Assign(FParent->FFont);
    } catch (...) {
        FTakingParentFont = false;
        throw;
    }
    FTakingParentFont = false;
}

void TControl::SetColor(TColor Value) {
    if (Value == FColor)
        return;
    FColor = Value;
    FParentColor = false;
    Changed(chColor);
    if (auto* self = dynamic_cast<TWinControl*>(this))
        self->ForEachChild([](TControl* c) { c->ParentColorChanged(); });
}

void TControl::SetParentColor(bool Value) {
    if (Value == FParentColor)
        return;
    FParentColor = Value;
    if (Value)
        ParentColorChanged();
}

void TControl::ParentColorChanged() {
    if (!FParentColor || !FParent)
        return;
    SetColor(FParent->FColor);
    FParentColor = true;
}

void TControl::SetHint(const AnsiString& Value) {
    if (Value == FHint)
        return;
    FHint = Value;
    Changed(chHint);
}

void TControl::SetShowHint(bool Value) {
    if (Value == FShowHint)
        return;
    FShowHint = Value;
    FParentShowHint = false;
    Changed(chHint);
    if (auto* self = dynamic_cast<TWinControl*>(this))
        self->ForEachChild([](TControl* c) { c->ParentShowHintChanged(); });
}

void TControl::SetParentShowHint(bool Value) {
    if (Value == FParentShowHint)
        return;
    FParentShowHint = Value;
    if (Value)
        ParentShowHintChanged();
}

void TControl::ParentShowHintChanged() {
    if (!FParentShowHint || !FParent)
        return;
    SetShowHint(FParent->FShowHint);
    FParentShowHint = true;
}

void TControl::Click() {
    if (OnClick)
        OnClick(this);
}

LRESULT TControl::Perform(Cardinal Msg, WPARAM WParam, LPARAM LParam) {
    TMessage m;
    m.Msg = Msg;
    m.WParam = WParam;
    m.LParam = LParam;
    WndProc(m);
    return m.Result;
}

void TControl::WndProc(TMessage& Message) {
    DefaultHandler(Message);
}

void TControl::DefaultHandler(TMessage&) {}

void TControl::Resize() {
    if (OnResize)
        OnResize(this);
}

void TControl::Changed(TChanges What) {
    if (!FPeer || IsDestroying())
        return;
    TChanges fresh = What & ~FPending;
    if (!fresh)
        return;
    FPending |= fresh;
    FPeer->Changed(*this, fresh);
}

TChanges TControl::TakeChanges() {
    TChanges taken = FPending;
    FPending = 0;
    return taken;
}

void TControl::CreatePeer() {
    if (FPeer || IsDestroying() || !PeerFactory())
        return;
    FPending = 0;
    FPeer = PeerFactory()(*this);
}

void TControl::DestroyPeer() {
    FPeer.reset();
    FPending = 0;
}

void TControl::RequestAlign() {
    if (FParent)
        FParent->AlignControl(this);
}
