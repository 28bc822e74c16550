#pragma once
// TWinControl: a control that holds child controls, aligns them, takes the
// keyboard focus and handles keyboard messages.
//
// Children and z-order. Controls(i) lists the non-windowed children (labels,
// speed buttons) first and the windowed ones after them, each group in the
// order the children were inserted; a later child lies above an earlier one,
// and a windowed child above every non-windowed one, as on the platform.
//
// Alignment (the platform's rule, computed here). Inside the client rect,
// shrunk by AdjustClientRect (a panel's bevels and border width), the
// visible children are placed group by group: alTop, then alBottom, alLeft,
// alRight, alClient. Within a group the order is by position: top edge
// ascending for alTop, bottom edge descending for alBottom, left edge
// ascending for alLeft, right edge descending for alRight. For equal top or
// left edges the earlier child goes first; for equal bottom or right edges
// the later child goes first (nearer the edge). The control whose change
// caused the re-alignment is placed first among equals. An alTop or
// alBottom control keeps its height and gets the full width, an alLeft or
// alRight control keeps its width and gets the full height of what is left,
// and alClient takes the rest. alNone children are not moved.
// So build a tree with the design positions set before Align (or between
// DisableAlign and EnableAlign), as a stored form is loaded.
//
// Re-alignment happens when a child is inserted or removed, when a child's
// Align, Visible or bounds change, when the control's own size changes and
// when something that AdjustClientRect reads changes.

#include "platform/vcl/Control.h"

#include <functional>
#include <vector>

// A key event: the key can be changed or set to 0 to swallow it.
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    Integer ControlCount() const;
    TControl* Controls(Integer Index) const;
    // Same as AControl->SetParent(this) and AControl->SetParent(nullptr).
    void InsertControl(TControl* AControl);
    void RemoveControl(TControl* AControl);
    // True when AControl is this control or lies inside it.
    bool ContainsControl(const TControl* AControl) const;

    // Alignment is suspended while DisableAlign calls outnumber EnableAlign
    // calls; the last EnableAlign re-aligns if anything asked for it.
    void DisableAlign() { ++FAlignLevel; }
    void EnableAlign();
    bool AlignDisabled() const { return FAlignLevel != 0; }
    void Realign() { AlignControl(nullptr); }

    TRect GetClientRect() const override;
    // The rectangle the children are aligned in: the client rect shrunk by
    // what the class draws around its children (nothing here).
    virtual void AdjustClientRect(TRect& Rect) const;

    // The frame's 3-D look; follows the parent's while ParentCtl3D is true.
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool Value);
    bool ParentCtl3D() const { return FParentCtl3D; }
    void SetParentCtl3D(bool Value);

    // --- focus ---
    // The control and all its parents are visible and enabled.
    bool CanFocus() const;
    // Gives the control the keyboard focus; a control that cannot take it
    // raises EInvalidOperation.
    virtual void SetFocus();
    bool Focused() const;
    // The control that has the keyboard focus, or nullptr.
    static TWinControl* FocusedControl();

    // --- keyboard ---
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;

    // Input methods: the messages a key press, a key release and a typed
    // character send, with the given shift state held.
    LRESULT UserKeyDown(Word Key, TShiftState Shift = {});
    LRESULT UserKeyUp(Word Key, TShiftState Shift = {});
    LRESULT UserChar(WPARAM CharCode, TShiftState Shift = {});

    // WM_KEYDOWN goes to KeyDown, WM_KEYUP to KeyUp and WM_CHAR to KeyPress;
    // what they leave non-zero, and every other message, goes on to
    // DefaultHandler.
    void WndProc(TMessage& Message) override;

    void CreatePeer() override;
    void DestroyPeer() override;

protected:
    // Fire OnKeyDown / OnKeyUp. Overrides call the inherited method first.
    virtual void KeyDown(Word& Key, TShiftState Shift);
    virtual void KeyUp(Word& Key, TShiftState Shift);
    // A typed character; setting Key to 0 discards it.
    virtual void KeyPress(WPARAM& Key);

    // Places the children inside Rect (see the rule above).
    virtual void AlignControls(TControl* AControl, TRect& Rect);
    // Aligns now, or marks alignment as needed while it is disabled.
    void AlignControl(TControl* AControl);
    // Pixels of the window frame on each side, which the client rect leaves
    // out: 2 for a 3-D single border, 1 for a flat one, 0 without.
    virtual Integer FrameWidth() const { return 0; }
    // The frame width of a control whose border style is BorderStyle.
    Integer FrameWidthOf(TBorderStyle BorderStyle) const;
    // Stores the border style of a framed control (an edit box, a grid, a
    // panel) as the platform keeps it: bsNone, or bsSingle for any other
    // style. A change redraws the frame, and the client area follows its
    // new size.
    void SetFrameStyle(TBorderStyle& Field, TBorderStyle Value);

    void ClientSizeChanged() override { Realign(); }
    virtual void ParentCtl3DChanged();
    // Called when the control gains or loses the focus.
    virtual void FocusChanged(bool Gained);

private:
    friend class TControl;

    // Takes the focus away when it lies in Within (hidden, removed or
    // destroyed).
    static void FocusLeaves(const TControl* Within);
    void DoInsert(TControl* AControl);
    void DoRemove(TControl* AControl);
    void DoPosition(TControl* AControl, TAlign AAlign, TRect& Rect);
    // Calls f for each child, on a copy of the lists: f may change them.
    template <class F> void ForEachChild(F f) const {
        std::vector<TControl*> all(FControls);
        all.insert(all.end(), FWinControls.begin(), FWinControls.end());
        for (TControl* c : all)
            f(c);
    }

    std::vector<TControl*> FControls;       // non-windowed children
    std::vector<TWinControl*> FWinControls; // windowed children
    Integer FAlignLevel = 0;
    bool FAlignNeeded = false;
    bool FCtl3D = true;
    bool FParentCtl3D = true;
};
