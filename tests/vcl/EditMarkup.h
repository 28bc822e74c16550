#pragma once
// A small markup for an edit box's text, caret and selection:
//   "AB|CD"   caret after B, nothing selected
//   "A[BC]D"  B and C selected, the caret at ']'
//   "A]BC[D"  the same selection with the caret at the start
// and a small script of input: plain characters are typed (WM_CHAR), "\b" is
// backspace, and <Key> sends a key: <Del> <Left> <Right> <Up> <Down> <Home>
// <End>, with "S-" (Shift) or "C-" (Ctrl) in front: <S-Left>, <C-Ins>.

#include "platform/vcl/Edit.h"

#include <stdexcept>
#include <string>

namespace markup {

template <class S> void Apply(TCustomEdit<S>& edit, const std::string& m) {
    S text;
    int anchor = -1, caret = -1;
    for (char c : m) {
        if (c == '|')
            anchor = caret = static_cast<int>(text.size());
        else if (c == '[')
            anchor = static_cast<int>(text.size());
        else if (c == ']')
            caret = static_cast<int>(text.size());
        else
            text.push_back(static_cast<typename S::value_type>(static_cast<unsigned char>(c)));
    }
    if (anchor < 0 || caret < 0)
        throw std::invalid_argument("markup without caret: " + m);
    edit.SetText(text);
    edit.SetSel(anchor, caret);
}

template <class S> std::string Show(const TCustomEdit<S>& edit) {
    std::string out;
    const S& text = edit.Text();
    int start = edit.SelStart(), end = start + edit.SelLength();
    bool caretAtStart = edit.CaretPos() == start;
    for (int i = 0; i <= static_cast<int>(text.size()); ++i) {
        if (start == end && i == start)
            out += '|';
        else if (i == start)
            out += caretAtStart ? ']' : '[';
        else if (i == end)
            out += caretAtStart ? '[' : ']';
        if (i < static_cast<int>(text.size()))
            out += static_cast<char>(text[static_cast<std::size_t>(i)]);
    }
    return out;
}

template <class S> void Input(TCustomEdit<S>& edit, const std::string& script) {
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (script[i] != '<') {
            edit.UserChar(static_cast<unsigned char>(script[i]));
            continue;
        }
        std::size_t close = script.find('>', i);
        std::string key = script.substr(i + 1, close - i - 1);
        i = close;
        TShiftState shift;
        if (key.rfind("S-", 0) == 0) {
            shift << ssShift;
            key = key.substr(2);
        } else if (key.rfind("C-", 0) == 0) {
            shift << ssCtrl;
            key = key.substr(2);
        }
        Word vk = key == "Del"     ? VK_DELETE
                  : key == "Left"  ? VK_LEFT
                  : key == "Right" ? VK_RIGHT
                  : key == "Up"    ? VK_UP
                  : key == "Down"  ? VK_DOWN
                  : key == "Home"  ? VK_HOME
                  : key == "End"   ? VK_END
                  : key == "Ins"   ? VK_INSERT
                                   : throw std::invalid_argument("unknown key " + key);
        edit.UserKeyDown(vk, shift);
        edit.UserKeyUp(vk, shift);
    }
}

} // namespace markup
