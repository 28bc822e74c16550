#include "platform/vcl/Edit.h"

#include "platform/vcl/Clipboard.h"
#include "platform/win32/CodePages.h"

#include <type_traits>

namespace {

bool IsHighSurrogate(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

// Position just after the character that starts at Pos. An 8-bit box tells
// its characters apart in the code page of its font's character set, as the
// platform's edit control does (the ANSI code page for the default set).
Integer NextPos(const AnsiString& s, Integer pos, UINT cp) {
    auto n = static_cast<Integer>(s.size());
    if (pos >= n)
        return n;
    if (IsDBCSLeadByteEx(cp, static_cast<Byte>(s[static_cast<std::size_t>(pos)])) && pos + 1 < n)
        return pos + 2;
    return pos + 1;
}

Integer NextPos(const WideString& s, Integer pos, UINT) {
    auto n = static_cast<Integer>(s.size());
    if (pos >= n)
        return n;
    if (IsHighSurrogate(s[static_cast<std::size_t>(pos)]) && pos + 1 < n &&
        IsLowSurrogate(s[static_cast<std::size_t>(pos) + 1]))
        return pos + 2;
    return pos + 1;
}

// Start of the character that ends at Pos. Double-byte text cannot be read
// backwards, so it is scanned from the start.
template <class S> Integer PrevPos(const S& s, Integer pos, UINT cp) {
    Integer prev = 0;
    for (Integer p = 0; p < pos;) {
        prev = p;
        p = NextPos(s, p, cp);
    }
    return prev;
}

// The longest leading part of Text with at most Room units that does not
// split a character.
template <class S> S FitInto(const S& text, Integer room, UINT cp) {
    if (room <= 0)
        return S();
    if (static_cast<Integer>(text.size()) <= room)
        return text;
    Integer end = 0;
    for (Integer p = 0; p <= room;) {
        end = p;
        if (p == static_cast<Integer>(text.size()))
            break;
        p = NextPos(text, p, cp);
    }
    return text.substr(0, static_cast<std::size_t>(end));
}

void PutOnClipboard(const AnsiString& s) {
    Clipboard()->SetAsText(s);
}
void PutOnClipboard(const WideString& s) {
    Clipboard()->SetAsWideText(s);
}
void TakeFromClipboard(AnsiString& s) {
    s = Clipboard()->AsText();
}
void TakeFromClipboard(WideString& s) {
    s = Clipboard()->AsWideText();
}

// One typed UTF-16 unit, or a pair for a code above the basic plane.
WideString CharText(WideString*, WPARAM code) {
    if (code > 0xFFFF && code <= 0x10FFFF) {
        auto v = static_cast<char32_t>(code - 0x10000);
        return WideString{static_cast<char16_t>(0xD800 + (v >> 10)),
                          static_cast<char16_t>(0xDC00 + (v & 0x3FF))};
    }
    return WideString(1, static_cast<char16_t>(code));
}

} // namespace

template <class S> TCustomEdit<S>::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 121, 21);
    SetColor(clWindow);
    // clWindow is also TControl's starting colour, so SetColor alone would
    // leave ParentColor on and the box would take its parent's colour.
    SetParentColor(false);
}

template <class S> Integer TCustomEdit<S>::Clamp(Integer Pos) const {
    auto n = static_cast<Integer>(FText.size());
    if (Pos < 0)
        return 0;
    return Pos > n ? n : Pos;
}

template <class S> void TCustomEdit<S>::SetSelection(Integer Anchor, Integer Caret) {
    Anchor = Clamp(Anchor);
    Caret = Clamp(Caret);
    if (Anchor == FAnchor && Caret == FCaret)
        return;
    FAnchor = Anchor;
    FCaret = Caret;
    Changed(chSelection);
}

template <class S> void TCustomEdit<S>::SetText(const S& Value) {
    if (Value == FText)
        return;
    FText = Value;
    FAnchor = FCaret = 0;
    FPendingLead = 0;
    Changed(chText | chSelection);
    Change();
}

template <class S> void TCustomEdit<S>::SetSelStart(Integer Value) {
    SetSelection(Value, Value);
}

template <class S> void TCustomEdit<S>::SetSelLength(Integer Value) {
    Integer start = SelStart();
    SetSelection(start, start + Value);
}

template <class S> void TCustomEdit<S>::SetSel(Integer Start, Integer End) {
    if (End < 0)
        End = static_cast<Integer>(FText.size());
    SetSelection(Start, End);
}

template <class S> S TCustomEdit<S>::SelText() const {
    return FText.substr(static_cast<std::size_t>(SelStart()),
                        static_cast<std::size_t>(SelLength()));
}

template <class S> void TCustomEdit<S>::SetSelText(const S& Value) {
    Replace(Value, true);
}

template <class S> void TCustomEdit<S>::Replace(const S& Inserted, bool HonorLimit) {
    Integer start = SelStart();
    Integer length = SelLength();
    S piece = Inserted;
    if (HonorLimit && FMaxLength > 0) {
        Integer kept = static_cast<Integer>(FText.size()) - length;
        piece = FitInto(piece, FMaxLength - kept, CodePageOfCharset(Font().Charset()));
    }
    S next = FText.substr(0, static_cast<std::size_t>(start)) + piece +
             FText.substr(static_cast<std::size_t>(start + length));
    Integer caret = start + static_cast<Integer>(piece.size());
    if (next == FText) {
        SetSelection(caret, caret);
        return;
    }
    FText = std::move(next);
    FAnchor = FCaret = caret;
    Changed(chText | chSelection);
    Change();
}

template <class S> void TCustomEdit<S>::SetMaxLength(Integer Value) {
    if (Value < 0)
        Value = 0;
    if (Value == FMaxLength)
        return;
    FMaxLength = Value;
    Changed(chStyle);
}

template <class S> void TCustomEdit<S>::SetReadOnly(bool Value) {
    if (Value == FReadOnly)
        return;
    FReadOnly = Value;
    Changed(chStyle);
}

template <class S> void TCustomEdit<S>::SetBorderStyle(TBorderStyle Value) {
    this->SetFrameStyle(FBorderStyle, Value);
}

template <class S> void TCustomEdit<S>::ClearSelection() {
    if (!FReadOnly && SelLength() > 0)
        Replace(S(), false);
}

template <class S> void TCustomEdit<S>::CopyToClipboard() const {
    if (SelLength() > 0)
        PutOnClipboard(SelText());
}

template <class S> void TCustomEdit<S>::CutToClipboard() {
    if (FReadOnly || SelLength() == 0)
        return;
    CopyToClipboard();
    ClearSelection();
}

template <class S> void TCustomEdit<S>::PasteFromClipboard() {
    S text;
    TakeFromClipboard(text);
    UserPaste(text);
}

template <class S> void TCustomEdit<S>::UserPaste(const S& Text) {
    if (FReadOnly)
        return;
    S line = Text;
    auto lf = line.find(static_cast<typename S::value_type>('\n'));
    if (lf != S::npos) {
        if (lf > 0 && line[lf - 1] == static_cast<typename S::value_type>('\r'))
            --lf;
        line.resize(lf);
    }
    if (line.empty())
        return;
    Replace(line, true);
}

template <class S> void TCustomEdit<S>::DeleteBack() {
    if (SelLength() > 0) {
        Replace(S(), false);
        return;
    }
    if (FCaret == 0)
        return;
    FAnchor = PrevPos(FText, FCaret, CodePageOfCharset(Font().Charset()));
    Replace(S(), false);
}

template <class S> void TCustomEdit<S>::DeleteForward() {
    if (SelLength() > 0) {
        Replace(S(), false);
        return;
    }
    if (FCaret >= static_cast<Integer>(FText.size()))
        return;
    FAnchor = NextPos(FText, FCaret, CodePageOfCharset(Font().Charset()));
    Replace(S(), false);
}

template <class S> void TCustomEdit<S>::MoveCaret(Integer NewCaret, bool Extend) {
    SetSelection(Extend ? FAnchor : NewCaret, NewCaret);
}

template <class S> void TCustomEdit<S>::TypeChar(WPARAM Code) {
    if constexpr (std::is_same_v<S, AnsiString>) {
        if (FPendingLead) {
            AnsiString pair{static_cast<char>(FPendingLead), static_cast<char>(Code)};
            FPendingLead = 0;
            if (!FReadOnly)
                Replace(pair, true);
            return;
        }
    }
    switch (Code) {
    case 8:
        if (!FReadOnly)
            DeleteBack();
        return;
    case 3:
        CopyToClipboard();
        return;
    case 22:
        PasteFromClipboard();
        return;
    case 24:
        CutToClipboard();
        return;
    default:
        break;
    }
    if (Code < 32 || FReadOnly)
        return;
    if constexpr (std::is_same_v<S, AnsiString>) {
        if (Code > 0xFF)
            return;
        if (IsDBCSLeadByteEx(CodePageOfCharset(Font().Charset()), static_cast<Byte>(Code))) {
            FPendingLead = Code;
            return;
        }
        Replace(AnsiString(1, static_cast<char>(Code)), true);
    } else {
        Replace(CharText(static_cast<WideString*>(nullptr), Code), true);
    }
}

template <class S> void TCustomEdit<S>::DefaultHandler(TMessage& Message) {
    switch (Message.Msg) {
    case WM_CHAR:
        TypeChar(Message.WParam);
        break;
    case WM_KEYDOWN: {
        TShiftState shift = KeyboardShiftState();
        bool extend = shift.Contains(ssShift);
        switch (Message.WParam) {
        case VK_DELETE:
            if (extend)
                CutToClipboard();
            else if (!FReadOnly)
                DeleteForward();
            break;
        case VK_LEFT:
        case VK_UP:
            MoveCaret(PrevPos(FText, FCaret, CodePageOfCharset(Font().Charset())), extend);
            break;
        case VK_RIGHT:
        case VK_DOWN:
            MoveCaret(NextPos(FText, FCaret, CodePageOfCharset(Font().Charset())), extend);
            break;
        case VK_HOME:
            MoveCaret(0, extend);
            break;
        case VK_END:
            MoveCaret(static_cast<Integer>(FText.size()), extend);
            break;
        case VK_INSERT:
            if (shift.Contains(ssShift))
                PasteFromClipboard();
            else if (shift.Contains(ssCtrl))
                CopyToClipboard();
            break;
        default:
            break;
        }
        break;
    }
    case WM_PASTE:
        PasteFromClipboard();
        break;
    case WM_COPY:
        CopyToClipboard();
        break;
    case WM_CUT:
        CutToClipboard();
        break;
    case WM_CLEAR:
        ClearSelection();
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        if (CanFocus())
            SetFocus();
        break;
    default:
        TWinControl::DefaultHandler(Message);
        break;
    }
}

template <class S> void TCustomEdit<S>::Change() {
    if (OnChange)
        OnChange(this);
}

template class TCustomEdit<AnsiString>;
template class TCustomEdit<WideString>;
