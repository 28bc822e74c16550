#pragma once
// One-line edit boxes: TEdit (8-bit ANSI text) and TTntEdit (UTF-16 text),
// both TCustomEdit<S> for their string type S.
//
// Rules:
//   - OnChange fires when the text really changes, inside the call that
//     changed it (SetText, SetSelText, typing, deleting, pasting); setting
//     an equal text fires nothing. A handler may set the text again: the
//     nested change fires its own OnChange at once, for the new text.
//   - SetText puts the caret at 0 with nothing selected before OnChange
//     runs; MaxLength does not limit it.
//   - Positions count string units: bytes in a TEdit (a double-byte
//     character is two), UTF-16 units in a TTntEdit. SelStart beyond the end
//     puts the caret at the end; setting SelStart clears the selection.
//
// Input (through WndProc, so a subclass can filter it first):
//   WM_CHAR     inserts the character at the caret, replacing the selection.
//               8 (backspace) deletes the selection or the character before
//               the caret; 3, 22 and 24 (Ctrl+C, Ctrl+V, Ctrl+X) copy, paste
//               and cut; other codes below 32 insert nothing. A TEdit takes
//               bytes: a lead byte of a double-byte character waits for its
//               trail byte, and the pair is inserted as one character. Lead
//               bytes, here and for caret moves and deletions, are those of
//               the code page of the font's character set, as the platform's
//               edit control reads them (the ANSI code page for the default
//               set; a grid's in-place editor takes the grid's font).
//   WM_KEYDOWN  VK_DELETE deletes the selection or the character after the
//               caret (with Shift: cut); VK_LEFT/VK_UP and VK_RIGHT/VK_DOWN
//               move the caret one character, VK_HOME/VK_END to the ends
//               (with Shift held they extend the selection from its anchor);
//               Shift+VK_INSERT pastes, Ctrl+VK_INSERT copies.
//   WM_PASTE    inserts the clipboard's text (Clipboard.h) as UserPaste does;
//   WM_COPY, WM_CUT, WM_CLEAR  as their names say.
//   WM_LBUTTONDOWN, WM_RBUTTONDOWN  take the focus; the peer places the caret
//               with SetSel after the mouse message has gone through.
// Word-wise moves (Ctrl+arrows) and undo are not modelled.
// Typing or pasting never makes the text longer than MaxLength (0 = no
// limit): what does not fit is dropped.
// Peer notifications: chText, chSelection, chStyle (MaxLength, BorderStyle,
// ReadOnly).

#include "platform/vcl/WinControl.h"

template <class S> class TCustomEdit : public TWinControl {
public:
    using StringType = S;

    explicit TCustomEdit(TComponent* AOwner);

    const S& Text() const { return FText; }
    void SetText(const S& Value);

    Integer SelStart() const { return FAnchor < FCaret ? FAnchor : FCaret; }
    void SetSelStart(Integer Value);
    Integer SelLength() const { return FAnchor < FCaret ? FCaret - FAnchor : FAnchor - FCaret; }
    // Selects from SelStart over Value units (clamped to the text).
    void SetSelLength(Integer Value);
    S SelText() const;
    // Replaces the selection and puts the caret after the new text.
    void SetSelText(const S& Value);
    // The platform's EM_SETSEL: Start is the selection's anchor and End its
    // caret end, both clamped to the text; (0, -1) selects everything.
    void SetSel(Integer Start, Integer End);
    void SelectAll() { SetSel(0, -1); }
    // The end of the selection where the caret is.
    Integer CaretPos() const { return FCaret; }

    Integer MaxLength() const { return FMaxLength; }
    void SetMaxLength(Integer Value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);

    void ClearSelection();
    void CopyToClipboard() const;
    void CutToClipboard();
    void PasteFromClipboard();

    // Input: a paste of Text (the display layer's paste, or a test's). Only
    // the part before the first line break is taken, as a one-line edit box
    // takes it, then cut to MaxLength.
    void UserPaste(const S& Text);

    TNotifyEvent OnChange;

protected:
    void DefaultHandler(TMessage& Message) override;
    Integer FrameWidth() const override { return FrameWidthOf(FBorderStyle); }
    // Fires OnChange.
    virtual void Change();

private:
    void Replace(const S& Inserted, bool HonorLimit);
    void TypeChar(WPARAM Code);
    void DeleteBack();
    void DeleteForward();
    void MoveCaret(Integer NewCaret, bool Extend);
    void SetSelection(Integer Anchor, Integer Caret);
    Integer Clamp(Integer Pos) const;

    S FText;
    Integer FAnchor = 0;
    Integer FCaret = 0;
    Integer FMaxLength = 0;
    bool FReadOnly = false;
    TBorderStyle FBorderStyle = bsSingle;
    WPARAM FPendingLead = 0; // a TEdit's lead byte waiting for its trail byte
};

extern template class TCustomEdit<AnsiString>;
extern template class TCustomEdit<WideString>;

class TEdit : public TCustomEdit<AnsiString> {
public:
    explicit TEdit(TComponent* AOwner) : TCustomEdit<AnsiString>(AOwner) {}
};

class TTntEdit : public TCustomEdit<WideString> {
public:
    explicit TTntEdit(TComponent* AOwner) : TCustomEdit<WideString>(AOwner) {}
};
