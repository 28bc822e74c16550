#include "platform/qt/QtText.h"

#include "platform/vcl/Control.h"
#include "platform/win32/CodePages.h"

#include <algorithm>

UINT ControlCodePage(const TControl& Control) {
    return CodePageOfCharset(Control.Font().Charset());
}

QString ShownBytes(const AnsiString& Bytes, UINT CodePage) {
    return QString::fromStdU16String(MultiByteToWide(CodePage, Bytes, ShownInvalidChar));
}

QString ShownWide(const WideString& Text) {
    return QString::fromStdU16String(Text);
}

TShownText::TShownText(const AnsiString& Bytes, UINT CodePage) {
    std::size_t n = Bytes.size();
    for (std::size_t p = 0; p < n;) {
        std::size_t len =
            IsDBCSLeadByteEx(CodePage, static_cast<Byte>(Bytes[p])) && p + 1 < n ? 2 : 1;
        FText += ShownBytes(Bytes.substr(p, len), CodePage);
        p += len;
        FModelStarts.push_back(static_cast<Integer>(p));
        FShownStarts.push_back(static_cast<int>(FText.size()));
    }
}

TShownText::TShownText(const WideString& Text) : FText(QString::fromStdU16String(Text)) {
    for (std::size_t i = 1; i <= Text.size(); ++i) {
        FModelStarts.push_back(static_cast<Integer>(i));
        FShownStarts.push_back(static_cast<int>(i));
    }
}

namespace {
// The index of the first start at or after Pos (the last one when beyond).
template <class T> std::size_t StartAtOrAfter(const std::vector<T>& Starts, T Pos) {
    auto it = std::lower_bound(Starts.begin(), Starts.end(), Pos);
    if (it == Starts.end())
        return Starts.size() - 1;
    return static_cast<std::size_t>(it - Starts.begin());
}
} // namespace

int TShownText::ToShown(Integer Pos) const {
    return FShownStarts[StartAtOrAfter(FModelStarts, Pos)];
}

Integer TShownText::ToModel(int Pos) const {
    return FModelStarts[StartAtOrAfter(FShownStarts, Pos)];
}
