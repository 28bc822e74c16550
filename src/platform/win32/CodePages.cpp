#include "platform/win32/CodePages.h"

#include "platform/win32/CodePageTable.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ustring.h>

#include <cstdint>
#include <map>
#include <memory>

namespace {

UINT gAcp = 936;

// The ICU names of the pages that have no table of their own here.
std::string ConverterName(UINT codePage) {
    switch (codePage) {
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

// ICU's own substitution skips the default-ignorable characters (U+200B,
// U+FEFF, ...) and writes a per-table substitute; the platform writes '?'
// for every character the page lacks, one for each code point.
void WriteQuestionMark(const void*, UConverterFromUnicodeArgs* args, const UChar*, int32_t, UChar32,
                       UConverterCallbackReason reason, UErrorCode* err) {
    if (reason > UCNV_IRREGULAR)
        return;
    *err = U_ZERO_ERROR;
    ucnv_cbFromUWriteBytes(args, "?", 1, 0, err);
}

// Writes the caller's character (context) for a byte sequence that is no
// character of the page.
void WriteInvalid(const void* context, UConverterToUnicodeArgs* args, const char*, int32_t,
                  UConverterCallbackReason reason, UErrorCode* err) {
    if (reason > UCNV_IRREGULAR)
        return;
    *err = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, static_cast<const UChar*>(context), 1, 0, err);
}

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
        err = U_ZERO_ERROR;
        ucnv_setFromUCallBack(conv, WriteQuestionMark, nullptr, nullptr, nullptr, &err);
        ucnv_setFallback(conv, false);
    }
    cache.emplace(codePage, ConverterPtr(conv));
    return conv;
}

WideString DecodeWithTable(const TCodePageTable& t, const AnsiString& bytes, char16_t invalid) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    // Every character takes at least one byte and gives one UTF-16 unit.
    WideString out(n, u'\0');
    size_t o = 0;
    for (size_t i = 0; i < n;) {
        const unsigned char b = s[i];
        char16_t c = TCodePageTable::NoCharacter;
        if (!t.Lead[b]) {
            c = t.Single[b];
            ++i;
        } else if (i + 1 < n && t.Pair[b * 256u + s[i + 1]] != TCodePageTable::NoTrail) {
            c = t.Pair[b * 256u + s[i + 1]];
            i += 2;
        } else {
            ++i; // the lead byte alone; the next byte is read again
        }
        out[o++] = c == TCodePageTable::NoCharacter ? invalid : c;
    }
    out.resize(o);
    return out;
}

AnsiString EncodeWithTable(const TCodePageTable& t, const WideString& text) {
    const size_t n = text.size();
    AnsiString out(n * 2, '\0');
    size_t o = 0;
    for (size_t i = 0; i < n; ++i) {
        const char16_t c = text[i];
        // A pair is one code point: one '?' (the table gives '?' for every
        // surrogate).
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF)
            ++i;
        const std::uint16_t code = t.Encode[c];
        if (code >= 0x100)
            out[o++] = static_cast<char>(code >> 8);
        out[o++] = static_cast<char>(code & 0xFF);
    }
    out.resize(o);
    return out;
}

} // namespace

UINT GetACP() {
    return gAcp;
}

void SetACP(UINT codePage) {
    gAcp = codePage;
}

WideString MultiByteToWide(UINT codePage, const AnsiString& bytes, char16_t invalid) {
    if (bytes.empty())
        return {};
    if (const TCodePageTable* t = CodePageTable(codePage))
        return DecodeWithTable(*t, bytes, invalid);
    UConverter* conv = Converter(codePage);
    if (!conv)
        return {};
    // The context is this call's character; the callback is set anew on
    // every call, before the reset, which calls it without reading it.
    UErrorCode err = U_ZERO_ERROR;
    ucnv_setToUCallBack(conv, WriteInvalid, &invalid, nullptr, nullptr, &err);
    ucnv_resetToUnicode(conv);
    // No page turns one byte into more than two UTF-16 units.
    WideString out(bytes.size() * 2, u'\0');
    err = U_ZERO_ERROR;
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
    if (const TCodePageTable* t = CodePageTable(codePage))
        return EncodeWithTable(*t, text);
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
    return WideToUtf8(MultiByteToWide(GetACP(), s, ShownInvalidChar));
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
    const TCodePageTable* t = CodePageTable(CodePage);
    return t && t->Lead[TestChar];
}
