// The advertisement bar's hint on any bytes and any bar height, and the cut
// it is made of. A cut takes at most N bytes, one fewer only to keep a
// double-byte character whole (in text of pairs of bytes above 0x7F, it
// never cuts one), and loses nothing; the laid-out hint holds
// exactly ">>" and the text, in lines of at most the label's width in bytes
// (two where a double-byte character needs a line of its own).
//
// Input: two bytes of height, one byte of N (signed), then the text.
#include "adbar/AdvPanel.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// Whether S reads as one-byte characters and pairs of bytes above 0x7F (as
// GB2312 text does), with Cut on a character boundary.
bool PairsWithBoundaryAt(const AnsiString& S, size_t Cut) {
    size_t i = 0;
    bool boundary = Cut == 0;
    while (i < S.size()) {
        if (static_cast<uint8_t>(S[i]) > 0x7F) {
            if (i + 1 >= S.size() || static_cast<uint8_t>(S[i + 1]) <= 0x7F)
                return true; // not such text: nothing to hold
            i += 2;
        } else {
            ++i;
        }
        boundary = boundary || i == Cut;
    }
    return boundary;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 3)
        return -1;
    const Integer height = Data[0] | Data[1] << 8;
    const Integer n = static_cast<int8_t>(Data[2]);
    const AnsiString text(reinterpret_cast<const char*>(Data + 3), Size - 3);

    AnsiString rest = text, head;
    CutDbcsHead(rest, n, head);
    if (head + rest != text)
        std::abort();
    if (n < 1 && !head.empty())
        std::abort();
    if (n >= 1 && n <= static_cast<Integer>(text.size())) {
        const auto len = static_cast<Integer>(head.size());
        if (len > n || len < n - 1 || !PairsWithBoundaryAt(text, head.size()))
            std::abort();
    }
    if (n > static_cast<Integer>(text.size()) && !rest.empty())
        std::abort();

    static auto* bar = new TAdvPanel(nullptr);
    bar->SetHeight(height);
    bar->SetMessage(text);
    const AnsiString& caption = bar->Labl->Caption();
    // Line breaks of the text itself cannot be told from the layout's.
    if (text.find_first_of("\r\n") != AnsiString::npos)
        return 0;
    const Integer width = std::max<Integer>(bar->Labl->Width() / 7, 2);
    AnsiString joined;
    size_t start = 0;
    for (;;) {
        const size_t end = caption.find("\r\n", start);
        const AnsiString line = caption.substr(start, end - start);
        if (static_cast<Integer>(line.size()) > width)
            std::abort();
        joined += line;
        if (end == AnsiString::npos)
            break;
        start = end + 2;
    }
    if (joined != ">>" + text)
        std::abort();
    return 0;
}
