#include "platform/win32/CodePages.h"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <map>
#include <memory>

namespace {

UINT gAcp = 936;

// The ICU names of the Windows tables. Glibc's SHIFT_JIS and EUC-KR differ
// from the Windows pages, so the Windows tables are named explicitly.
std::string ConverterName(UINT codePage) {
    switch (codePage) {
    case 932:
        return "windows-31j";
    case 936:
        return "windows-936";
    case 949:
        return "windows-949";
    case 950:
        return "windows-950";
    case 54936:
        return "gb18030";
    case CP_UTF8:
        return "UTF-8";
    default:
        return "windows-" + std::to_string(codePage);
    }
}

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// Opening an ICU converter costs far more than a short conversion, and the
// grids convert cell after cell, so each page's converter is opened once per
// thread (an ICU converter must not be shared between threads).
UConverter* Converter(UINT codePage) {
    thread_local std::map<UINT, ConverterPtr> cache;
    auto it = cache.find(codePage);
    if (it != cache.end())
        return it->second.get();
    UErrorCode err = U_ZERO_ERROR;
    UConverter* conv = ucnv_open(ConverterName(codePage).c_str(), &err);
    if (U_FAILURE(err))
        conv = nullptr;
    if (conv) {
        // The platform writes '?' for a character the page lacks; ICU's own
        // substitute differs per table (0x1A, or FC FC for windows-31j).
        err = U_ZERO_ERROR;
        ucnv_setSubstChars(conv, "?", 1, &err);
        ucnv_setFallback(conv, false);
    }
    cache.emplace(codePage, ConverterPtr(conv));
    return conv;
}

} // namespace

UINT GetACP() {
    return gAcp;
}

void SetACP(UINT codePage) {
    gAcp = codePage;
}

WideString MultiByteToWide(UINT codePage, const AnsiString& bytes) {
    if (bytes.empty())
        return {};
    UConverter* conv = Converter(codePage);
    if (!conv)
        return {};
    ucnv_resetToUnicode(conv);
    // No page turns one byte into more than two UTF-16 units.
    WideString out(bytes.size() * 2, u'\0');
    UErrorCode err = U_ZERO_ERROR;
    int32_t n =
        ucnv_toUChars(conv, reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                      bytes.data(), static_cast<int32_t>(bytes.size()), &err);
    if (U_FAILURE(err))
        return {};
    out.resize(static_cast<size_t>(n));
    return out;
}

AnsiString WideToMultiByte(UINT codePage, const WideString& text) {
    if (text.empty())
        return {};
    UConverter* conv = Converter(codePage);
    if (!conv)
        return {};
    ucnv_resetFromUnicode(conv);
    AnsiString out(text.size() * static_cast<size_t>(ucnv_getMaxCharSize(conv)) + 1, '\0');
    UErrorCode err = U_ZERO_ERROR;
    int32_t n = ucnv_fromUChars(conv, out.data(), static_cast<int32_t>(out.size()),
                                reinterpret_cast<const UChar*>(text.data()),
                                static_cast<int32_t>(text.size()), &err);
    if (U_FAILURE(err))
        return {};
    out.resize(static_cast<size_t>(n));
    return out;
}

WideString AnsiToWide(const AnsiString& s) {
    return MultiByteToWide(GetACP(), s);
}

AnsiString WideToAnsi(const WideString& s) {
    return WideToMultiByte(GetACP(), s);
}

AnsiString Ansi(std::string_view utf8) {
    return WideToAnsi(Utf8ToWide(utf8));
}

std::string AnsiToUtf8(const AnsiString& s) {
    return WideToUtf8(AnsiToWide(s));
}

std::string WideToUtf8(const WideString& s) {
    if (s.empty())
        return {};
    std::string out(s.size() * 3, '\0');
    int32_t n = 0;
    UErrorCode err = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &n,
                       reinterpret_cast<const UChar*>(s.data()), static_cast<int32_t>(s.size()),
                       0xFFFD, nullptr, &err);
    if (U_FAILURE(err))
        return {};
    out.resize(static_cast<size_t>(n));
    return out;
}

WideString Utf8ToWide(std::string_view s) {
    if (s.empty())
        return {};
    WideString out(s.size(), u'\0');
    int32_t n = 0;
    UErrorCode err = U_ZERO_ERROR;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()), &n,
                         s.data(), static_cast<int32_t>(s.size()), 0xFFFD, nullptr, &err);
    if (U_FAILURE(err))
        return {};
    out.resize(static_cast<size_t>(n));
    return out;
}

UINT CodePageOfCharset(Byte charset) {
    switch (charset) {
    case 134:
        return 936;
    case 136:
        return 950;
    case 129:
        return 949;
    case 128:
        return 932;
    default:
        return GetACP();
    }
}

bool IsDBCSLeadByteEx(UINT CodePage, Byte TestChar) {
    switch (CodePage) {
    case 932:
        return (TestChar >= 0x81 && TestChar <= 0x9F) || (TestChar >= 0xE0 && TestChar <= 0xFC);
    case 936:
    case 949:
    case 950:
        return TestChar >= 0x81 && TestChar <= 0xFE;
    default:
        return false;
    }
}
