// The code-page conversions on any input. The first byte picks the page and
// the direction, the rest is the text: bytes, or UTF-16 units (two bytes
// each, low first). Nothing is ever dropped, and a second trip changes
// nothing: bytes read, written and read again read the same, and text
// written, read and written again writes the same bytes.
#include "platform/win32/CodePages.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr UINT kPages[] = {932, 936, 949, 950};

// Code points of a UTF-16 text: a well-formed pair counts once.
size_t CodePoints(const WideString& w) {
    size_t n = 0;
    for (size_t i = 0; i < w.size(); ++i, ++n)
        if (w[i] >= 0xD800 && w[i] <= 0xDBFF && i + 1 < w.size() && w[i + 1] >= 0xDC00 &&
            w[i + 1] <= 0xDFFF)
            ++i;
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 1)
        return -1;
    const UINT page = kPages[Data[0] % 4];
    const bool fromBytes = (Data[0] & 4) == 0;
    ++Data;
    --Size;

    if (fromBytes) {
        const AnsiString bytes(reinterpret_cast<const char*>(Data), Size);
        const WideString text = MultiByteToWide(page, bytes);
        // At most one unit a byte, at least one unit every two bytes.
        if (text.size() > bytes.size() || text.size() * 2 < bytes.size())
            std::abort();
        const WideString shown = MultiByteToWide(page, bytes, ShownInvalidChar);
        if (shown.size() != text.size())
            std::abort();
        const AnsiString written = WideToMultiByte(page, text);
        if (written.size() < CodePoints(text))
            std::abort();
        if (MultiByteToWide(page, written) != text)
            std::abort();
    } else {
        WideString text;
        for (size_t i = 0; i + 1 < Size; i += 2)
            text += static_cast<char16_t>(Data[i] | Data[i + 1] << 8);
        const AnsiString written = WideToMultiByte(page, text);
        // One to two bytes a code point.
        if (written.size() < CodePoints(text) || written.size() > 2 * CodePoints(text))
            std::abort();
        if (WideToMultiByte(page, MultiByteToWide(page, written)) != written)
            std::abort();
    }
    return 0;
}
