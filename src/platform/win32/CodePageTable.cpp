#include "platform/win32/CodePageTable.h"

#include "platform/win32/CodePageData.h"

#include <memory>

namespace {

std::unique_ptr<TCodePageTable> Build(const TCodePageData& d) {
    auto t = std::make_unique<TCodePageTable>();
    t->CodePage = d.CodePage;
    t->Single.fill(TCodePageTable::NoCharacter);
    t->Pair.assign(0x10000, TCodePageTable::NoCharacter);
    t->Encode.assign(0x10000, '?');
    for (int b = 0; b < 256; ++b) {
        t->Lead[static_cast<size_t>(b)] = d.ByteKinds[b] == 'l';
        if (d.TrailBytes[b] != '1')
            for (int lead = 0; lead < 256; ++lead)
                t->Pair[static_cast<size_t>(lead * 256 + b)] = TCodePageTable::NoTrail;
    }
    for (std::size_t i = 0; i < d.ToUnicodeCount; ++i) {
        const std::uint32_t bytes = d.ToUnicode[i] >> 16;
        const auto unit = static_cast<char16_t>(d.ToUnicode[i] & 0xFFFF);
        if (bytes < 0x100)
            t->Single[bytes] = unit;
        else
            t->Pair[bytes] = unit;
    }
    for (std::size_t i = 0; i < d.FromUnicodeCount; ++i)
        t->Encode[d.FromUnicode[i] >> 16] = static_cast<std::uint16_t>(d.FromUnicode[i] & 0xFFFF);
    return t;
}

// Built on first use (a function's static is initialised once, thread-safe)
// and kept to the end of the process, so that no conversion made while
// other objects are destroyed at exit finds it gone.
template <UINT Page> const TCodePageTable* Cached() {
    static const TCodePageTable* const table = [] {
        for (std::size_t i = 0; i < kCodePageDataCount; ++i)
            if (kCodePageData[i].CodePage == Page)
                return Build(kCodePageData[i]).release();
        return static_cast<TCodePageTable*>(nullptr);
    }();
    return table;
}

} // namespace

const TCodePageTable* CodePageTable(UINT codePage) {
    switch (codePage) {
    case 932:
        return Cached<932>();
    case 936:
        return Cached<936>();
    case 949:
        return Cached<949>();
    case 950:
        return Cached<950>();
    default:
        return nullptr;
    }
}
