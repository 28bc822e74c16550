#include "platform/vcl/Graphics.h"

#include <cstdint>

Integer MulDiv(Integer a, Integer b, Integer c) {
    if (c == 0)
        return -1;
    std::int64_t p = static_cast<std::int64_t>(a) * b;
    bool negative = (p < 0) != (c < 0);
    std::int64_t ap = p < 0 ? -p : p;
    std::int64_t ac = c < 0 ? -static_cast<std::int64_t>(c) : c;
    std::int64_t q = (ap + ac / 2) / ac;
    return static_cast<Integer>(negative ? -q : q);
}

TFont::TFont(const TFont& Other)
    : FName(Other.FName), FHeight(Other.FHeight), FCharset(Other.FCharset), FColor(Other.FColor) {}

TFont& TFont::operator=(const TFont& Other) {
    Assign(Other);
    return *this;
}

Integer TFont::Size() const {
    return -MulDiv(FHeight, 72, ScreenPixelsPerInch);
}

void TFont::SetSize(Integer Value) {
    SetHeight(-MulDiv(Value, ScreenPixelsPerInch, 72));
}

void TFont::SetName(const AnsiString& Value) {
    // The platform ignores an empty name.
    if (Value.empty() || Value == FName)
        return;
    FName = Value;
    Changed();
}

void TFont::SetHeight(Integer Value) {
    if (Value == FHeight)
        return;
    FHeight = Value;
    Changed();
}

void TFont::SetCharset(TFontCharset Value) {
    if (Value == FCharset)
        return;
    FCharset = Value;
    Changed();
}

void TFont::SetColor(TColor Value) {
    if (Value == FColor)
        return;
    FColor = Value;
    Changed();
}

bool TFont::SameAs(const TFont& Other) const {
    return FName == Other.FName && FHeight == Other.FHeight && FCharset == Other.FCharset &&
           FColor == Other.FColor;
}

void TFont::Assign(const TFont& Source) {
    if (&Source == this || SameAs(Source))
        return;
    FName = Source.FName;
    FHeight = Source.FHeight;
    FCharset = Source.FCharset;
    FColor = Source.FColor;
    Changed();
}

void TFont::Changed() {
    if (OnChange)
        OnChange();
}
