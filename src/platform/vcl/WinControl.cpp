#include "platform/vcl/WinControl.h"

#include "platform/rtl/Classes.h"

#include <algorithm>

namespace {

TWinControl* GFocused = nullptr;

// Whether C1 goes before C2 among the controls of one alignment.
bool InsertBefore(const TControl* c1, const TControl* c2, TAlign align) {
    switch (align) {
    case alTop:
        return c1->Top() < c2->Top();
    case alBottom:
        return c1->Top() + c1->Height() >= c2->Top() + c2->Height();
    case alLeft:
        return c1->Left() < c2->Left();
    case alRight:
        return c1->Left() + c1->Width() >= c2->Left() + c2->Width();
    default:
        return false;
    }
}

// Restores the shift state that an input method replaced.
class TShiftScope {
public:
    explicit TShiftScope(TShiftState s) : FOld(KeyboardShiftState()) { SetKeyboardShiftState(s); }
    ~TShiftScope() { SetKeyboardShiftState(FOld); }
    TShiftScope(const TShiftScope&) = delete;
    TShiftScope& operator=(const TShiftScope&) = delete;

private:
    TShiftState FOld;
};

} // namespace

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
    Destroying();
    FocusLeaves(this);
    // A windowed control destroys its children, whoever owns them; each
    // leaves its owner's list on the way.
    while (!FWinControls.empty() || !FControls.empty()) {
        TControl* c =
            !FWinControls.empty() ? static_cast<TControl*>(FWinControls.back()) : FControls.back();
        delete c;
    }
}

Integer TWinControl::ControlCount() const {
    return static_cast<Integer>(FControls.size() + FWinControls.size());
}

TControl* TWinControl::Controls(Integer Index) const {
    if (Index < 0 || Index >= ControlCount())
        throw EListError(Index);
    auto i = static_cast<std::size_t>(Index);
    if (i < FControls.size())
        return FControls[i];
    return FWinControls[i - FControls.size()];
}

void TWinControl::InsertControl(TControl* AControl) {
    if (AControl)
        AControl->SetParent(this);
}

void TWinControl::RemoveControl(TControl* AControl) {
    if (AControl && AControl->Parent() == this)
        AControl->SetParent(nullptr);
}

bool TWinControl::ContainsControl(const TControl* AControl) const {
    for (const TControl* c = AControl; c; c = c->Parent())
        if (c == this)
            return true;
    return false;
}

void TWinControl::DoInsert(TControl* AControl) {
    AControl->FParent = this;
    if (auto* w = dynamic_cast<TWinControl*>(AControl))
        FWinControls.push_back(w);
    else
        FControls.push_back(AControl);
    AControl->ParentFontChanged();
    AControl->ParentColorChanged();
    AControl->ParentShowHintChanged();
    if (auto* w = dynamic_cast<TWinControl*>(AControl))
        w->ParentCtl3DChanged();
    AlignControl(AControl);
    Changed(chChildren);
    if (Peer())
        AControl->CreatePeer();
}

void TWinControl::DoRemove(TControl* AControl) {
    FocusLeaves(AControl);
    AControl->DestroyPeer();
    FControls.erase(std::remove(FControls.begin(), FControls.end(), AControl), FControls.end());
    FWinControls.erase(std::remove(FWinControls.begin(), FWinControls.end(), AControl),
                       FWinControls.end());
    AControl->FParent = nullptr;
    if (!IsDestroying()) {
        Realign();
        Changed(chChildren);
    }
}

void TWinControl::EnableAlign() {
    if (FAlignLevel > 0)
        --FAlignLevel;
    if (FAlignLevel == 0 && FAlignNeeded)
        Realign();
}

void TWinControl::AlignControl(TControl* AControl) {
    if (IsDestroying())
        return;
    if (FAlignLevel != 0) {
        FAlignNeeded = true;
        return;
    }
    DisableAlign();
    try {
        TRect r = GetClientRect();
        AlignControls(AControl, r);
    } catch (...) {
        FAlignNeeded = false;
        EnableAlign();
        throw;
    }
    // Requests that the children's moves made meanwhile are already served.
    FAlignNeeded = false;
    EnableAlign();
}

void TWinControl::AlignControls(TControl* AControl, TRect& Rect) {
    AdjustClientRect(Rect);
    std::vector<TControl*> list;
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        list.clear();
        if (AControl && AControl->Visible() && AControl->Align() == align)
            list.push_back(AControl);
        for (Integer i = 0; i < ControlCount(); ++i) {
            TControl* c = Controls(i);
            if (c == AControl || c->Align() != align || !c->Visible())
                continue;
            std::size_t j = 0;
            while (j < list.size() && !InsertBefore(c, list[j], align))
                ++j;
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(j), c);
        }
        for (TControl* c : list)
            DoPosition(c, align, Rect);
    }
}

void TWinControl::DoPosition(TControl* AControl, TAlign AAlign, TRect& R) {
    Integer newWidth = R.Right - R.Left;
    if (newWidth < 0 || AAlign == alLeft || AAlign == alRight)
        newWidth = AControl->Width();
    Integer newHeight = R.Bottom - R.Top;
    if (newHeight < 0 || AAlign == alTop || AAlign == alBottom)
        newHeight = AControl->Height();
    Integer newLeft = R.Left;
    Integer newTop = R.Top;
    switch (AAlign) {
    case alTop:
        R.Top += newHeight;
        break;
    case alBottom:
        R.Bottom -= newHeight;
        newTop = R.Bottom;
        break;
    case alLeft:
        R.Left += newWidth;
        break;
    case alRight:
        R.Right -= newWidth;
        newLeft = R.Right;
        break;
    default:
        break;
    }
    AControl->SetBounds(newLeft, newTop, newWidth, newHeight);
    // A control that did not take the size it was given keeps the room it
    // really uses.
    Integer dw = newWidth - AControl->Width();
    Integer dh = newHeight - AControl->Height();
    switch (AAlign) {
    case alTop:
        R.Top -= dh;
        break;
    case alBottom:
        R.Bottom += dh;
        break;
    case alLeft:
        R.Left -= dw;
        break;
    case alRight:
        R.Right += dw;
        break;
    case alClient:
        R.Right -= dw;
        R.Bottom -= dh;
        break;
    default:
        break;
    }
}

TRect TWinControl::GetClientRect() const {
    Integer f = FrameWidth();
    return Rect(0, 0, std::max(0, Width() - 2 * f), std::max(0, Height() - 2 * f));
}

void TWinControl::AdjustClientRect(TRect&) const {}

Integer TWinControl::FrameWidthOf(TBorderStyle BorderStyle) const {
    if (BorderStyle == bsNone)
        return 0;
    return FCtl3D ? 2 : 1;
}

void TWinControl::SetFrameStyle(TBorderStyle& Field, TBorderStyle Value) {
    if (Value != bsNone)
        Value = bsSingle;
    if (Value == Field)
        return;
    Field = Value;
    Changed(chStyle);
    ClientSizeChanged();
}

void TWinControl::SetCtl3D(bool Value) {
    if (Value != FCtl3D) {
        FCtl3D = Value;
        Changed(chStyle);
        if (FrameWidth() != 0)
            Realign();
        ForEachChild([](TControl* c) {
            if (auto* w = dynamic_cast<TWinControl*>(c))
                w->ParentCtl3DChanged();
        });
    }
    FParentCtl3D = false;
}

void TWinControl::SetParentCtl3D(bool Value) {
    if (Value == FParentCtl3D)
        return;
    FParentCtl3D = Value;
    if (Value)
        ParentCtl3DChanged();
}

void TWinControl::ParentCtl3DChanged() {
    if (!FParentCtl3D || !Parent())
        return;
    SetCtl3D(Parent()->FCtl3D);
    FParentCtl3D = true;
}

bool TWinControl::CanFocus() const {
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled())
            return false;
    return true;
}

void TWinControl::SetFocus() {
    if (!CanFocus())
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    if (GFocused == this)
        return;
    TWinControl* old = GFocused;
    GFocused = this;
    if (old)
        old->FocusChanged(false);
    FocusChanged(true);
}

bool TWinControl::Focused() const {
    return GFocused == this;
}

TWinControl* TWinControl::FocusedControl() {
    return GFocused;
}

void TWinControl::FocusLeaves(const TControl* Within) {
    TWinControl* f = GFocused;
    if (!f)
        return;
    for (const TControl* c = f; c; c = c->Parent()) {
        if (c == Within) {
            GFocused = nullptr;
            f->FocusChanged(false);
            return;
        }
    }
}

void TWinControl::FocusChanged(bool) {
    Changed(chFocus);
}

void TWinControl::KeyDown(Word& Key, TShiftState Shift) {
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(Word& Key, TShiftState Shift) {
    if (OnKeyUp)
        OnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(WPARAM&) {}

LRESULT TWinControl::UserKeyDown(Word Key, TShiftState Shift) {
    TShiftScope scope(Shift);
    return Perform(WM_KEYDOWN, Key, 0);
}

LRESULT TWinControl::UserKeyUp(Word Key, TShiftState Shift) {
    TShiftScope scope(Shift);
    return Perform(WM_KEYUP, Key, 0);
}

LRESULT TWinControl::UserChar(WPARAM CharCode, TShiftState Shift) {
    TShiftScope scope(Shift);
    return Perform(WM_CHAR, CharCode, 0);
}

void TWinControl::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case WM_KEYDOWN:
    case WM_KEYUP: {
        Word key = static_cast<Word>(Message.WParam);
        if (Message.Msg == WM_KEYDOWN)
            KeyDown(key, KeyboardShiftState());
        else
            KeyUp(key, KeyboardShiftState());
        if (key == 0)
            return;
        Message.WParam = key;
        break;
    }
    case WM_CHAR: {
        WPARAM key = Message.WParam;
        KeyPress(key);
        if (key == 0)
            return;
        Message.WParam = key;
        break;
    }
    default:
        break;
    }
    TControl::WndProc(Message);
}

void TWinControl::CreatePeer() {
    if (Peer())
        return;
    TControl::CreatePeer();
    if (!Peer())
        return;
    ForEachChild([](TControl* c) { c->CreatePeer(); });
}

void TWinControl::DestroyPeer() {
    ForEachChild([](TControl* c) { c->DestroyPeer(); });
    TControl::DestroyPeer();
}
