#include "platform/win32/Paths.h"

#include "platform/win32/CodePageTable.h"
#include "platform/win32/CodePages.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <array>
#include <memory>
#include <unistd.h>
#include <vector>

// With the ANSI code page 936, every host name must survive the trip to the
// program and back, also names with characters outside GBK. GB18030 carries
// every Unicode character and agrees with GBK on GBK's characters, so the
// program form is GBK (the windows-936 table, byte for byte, so that a path
// the program built from its own text names the right file) and a character
// the table lacks is written as GB18030's four-byte code. Two kinds of
// characters need more:
//  - about eighty characters that GB18030 writes with a two-byte code that
//    windows-936 reads as a private-use character (U+1E3F is A8 BC, which
//    windows-936 reads as U+E7C7), and the euro sign, which is 0x80 in
//    windows-936 but A2 E3 in GB18030. Windows-936 is asked first, so the euro
//    stays 0x80; the others get a four-byte code of their own in a range
//    GB18030 leaves unassigned (after its last BMP code 84 31 A4 39):
//    CharEscapeBase + code point.
//  - host bytes that the program form cannot carry as themselves: bytes of a
//    name that is not valid UTF-8 (the host allows any bytes but '/' and NUL)
//    and a backslash inside a name, which the program would read as a
//    separator. Each such byte b is written as ByteEscapeBase + b in the same
//    unassigned range, and turns back into the byte b on the host.
// Other ANSI code pages cannot hold every character; their paths convert
// with the page's own table.

namespace {

// A GB18030 four-byte code b1 b2 b3 b4 (81-FE, 30-39, 81-FE, 30-39) as its
// index in the sequence of all four-byte codes.
constexpr int kBmpFourByteEnd = 39420; // 84 31 A5 30: first unassigned index
constexpr int kCharEscapeBase = kBmpFourByteEnd;
constexpr int kByteEscapeBase = kCharEscapeBase + 0x10000;
constexpr int kSupplementaryBase = 189000; // 90 30 81 30 is U+10000

void AppendFourByte(AnsiString& out, int index) {
    const char b4 = static_cast<char>(0x30 + index % 10);
    index /= 10;
    const char b3 = static_cast<char>(0x81 + index % 126);
    index /= 126;
    const char b2 = static_cast<char>(0x30 + index % 10);
    index /= 10;
    const char b1 = static_cast<char>(0x81 + index);
    out += b1;
    out += b2;
    out += b3;
    out += b4;
}

// -1 when p[0..3] is no four-byte code.
int FourByteIndex(const unsigned char* p) {
    if (p[0] < 0x81 || p[0] > 0xFE || p[1] < 0x30 || p[1] > 0x39 || p[2] < 0x81 || p[2] > 0xFE ||
        p[3] < 0x30 || p[3] > 0x39)
        return -1;
    return (((p[0] - 0x81) * 10 + (p[1] - 0x30)) * 126 + (p[2] - 0x81)) * 10 + (p[3] - 0x30);
}

constexpr char32_t kNone = 0xFFFFFFFF;

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};

// One per thread: an ICU converter must not be shared between threads.
UConverter* Gb18030() {
    thread_local std::unique_ptr<UConverter, ConverterCloser> conv = [] {
        UErrorCode err = U_ZERO_ERROR;
        UConverter* c = ucnv_open("gb18030", &err);
        // An unassigned code must fail rather than read as U+FFFD, which is a
        // character of its own here.
        err = U_ZERO_ERROR;
        ucnv_setToUCallBack(c, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
        return std::unique_ptr<UConverter, ConverterCloser>(c);
    }();
    return conv.get();
}

// The round-trip part of the windows-936 table in both directions.
struct Gbk {
    std::array<char32_t, 256> single;  // one-byte characters
    std::vector<char32_t> pair;        // lead * 256 + trail -> character
    std::vector<std::uint16_t> encode; // BMP character -> code (< 0x100: one byte)
    std::vector<bool> encodable;

    Gbk() : pair(0x10000, kNone), encode(0x10000, 0), encodable(0x10000, false) {
        const TCodePageTable& cp936 = *CodePageTable(936);
        const auto character = [](char16_t c) -> char32_t {
            return c == TCodePageTable::NoCharacter || c == TCodePageTable::NoTrail ? kNone : c;
        };
        for (size_t b = 0; b < 256; ++b)
            single[b] = cp936.Lead[b] ? kNone : character(cp936.Single[b]);
        for (size_t lead = 0; lead < 256; ++lead)
            if (cp936.Lead[lead])
                for (size_t trail = 0; trail < 256; ++trail)
                    pair[lead * 256 + trail] = character(cp936.Pair[lead * 256 + trail]);
        // A character is encodable when its code reads back as the same
        // character: a best-fit code names another character's file.
        for (char32_t u = 0; u < 0x10000; ++u) {
            const std::uint16_t code = cp936.Encode[u];
            if ((code < 0x100 ? single[code] : pair[code]) == u) {
                encode[u] = code;
                encodable[u] = true;
            }
        }
    }

    // The character of a GB18030 four-byte BMP code, kNone when unassigned.
    char32_t FourByteBmp(const unsigned char* p) const {
        UChar buf[4];
        UErrorCode e = U_ZERO_ERROR;
        UConverter* gb18030 = Gb18030();
        ucnv_resetToUnicode(gb18030);
        int32_t len = ucnv_toUChars(gb18030, buf, 4, reinterpret_cast<const char*>(p), 4, &e);
        if (U_FAILURE(e) || len != 1)
            return kNone;
        return buf[0];
    }

    void Encode(char32_t u, AnsiString& out) const {
        if (u < 0x10000 && encodable[u]) {
            const std::uint16_t code = encode[u];
            if (code >= 0x100)
                out += static_cast<char>(code >> 8);
            out += static_cast<char>(code & 0xFF);
            return;
        }
        if (u >= 0x10000) {
            AppendFourByte(out, kSupplementaryBase + static_cast<int>(u - 0x10000));
            return;
        }
        const UChar ch = static_cast<UChar>(u);
        char buf[8];
        UErrorCode e = U_ZERO_ERROR;
        UConverter* gb18030 = Gb18030();
        ucnv_resetFromUnicode(gb18030);
        int32_t n = ucnv_fromUChars(gb18030, buf, 8, &ch, 1, &e);
        if (U_SUCCESS(e) && n == 4 && FourByteIndex(reinterpret_cast<unsigned char*>(buf)) >= 0) {
            out.append(buf, 4);
            return;
        }
        AppendFourByte(out, kCharEscapeBase + static_cast<int>(u));
    }
};

const Gbk& GbkTable() {
    static const Gbk table;
    return table;
}

void AppendUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

// One well-formed UTF-8 character at s[i]; its length, or 0 when the bytes
// there are no well-formed character (overlong, surrogate, truncated...).
size_t DecodeUtf8(const std::string& s, size_t i, char32_t& u) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    size_t len = 0;
    char32_t min = 0;
    if (c < 0x80) {
        u = c;
        return 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
        len = 2, u = c & 0x1F, min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3, u = c & 0x0F, min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4, u = c & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + len > s.size())
        return 0;
    for (size_t k = 1; k < len; ++k) {
        if ((b(i + k) & 0xC0) != 0x80)
            return 0;
        u = (u << 6) | (b(i + k) & 0x3F);
    }
    if (u < min || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF))
        return 0;
    return len;
}

std::string HostPathGbk(const AnsiString& p) {
    const Gbk& gbk = GbkTable();
    const auto* s = reinterpret_cast<const unsigned char*>(p.data());
    const size_t n = p.size();
    std::string out;
    out.reserve(n * 2);
    size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c == '\\') {
            out += '/';
            ++i;
            continue;
        }
        if (gbk.single[c] != kNone) {
            AppendUtf8(out, gbk.single[c]);
            ++i;
            continue;
        }
        if (i + 1 < n) {
            const char32_t u = gbk.pair[static_cast<size_t>(c * 256 + s[i + 1])];
            if (u != kNone) {
                AppendUtf8(out, u);
                i += 2;
                continue;
            }
        }
        if (i + 3 < n) {
            const int index = FourByteIndex(s + i);
            char32_t u = kNone;
            if (index < 0) {
            } else if (index < kBmpFourByteEnd) {
                u = gbk.FourByteBmp(s + i);
            } else if (index < kByteEscapeBase) {
                u = static_cast<char32_t>(index - kCharEscapeBase);
                if (u >= 0xD800 && u <= 0xDFFF)
                    u = kNone;
            } else if (index < kByteEscapeBase + 0x100) {
                out += static_cast<char>(index - kByteEscapeBase);
                i += 4;
                continue;
            } else if (index >= kSupplementaryBase && index < kSupplementaryBase + 0x100000) {
                u = static_cast<char32_t>(0x10000 + index - kSupplementaryBase);
            }
            if (u != kNone) {
                AppendUtf8(out, u);
                i += 4;
                continue;
            }
        }
        // No character of the program's text: the byte goes to the host as it
        // stands, so distinct program paths stay distinct host paths.
        out += static_cast<char>(c);
        ++i;
    }
    return out;
}

AnsiString ProgramPathGbk(const std::string& h) {
    const Gbk& gbk = GbkTable();
    AnsiString out;
    out.reserve(h.size());
    size_t i = 0;
    while (i < h.size()) {
        const unsigned char c = static_cast<unsigned char>(h[i]);
        if (c == '/') {
            out += '\\';
            ++i;
            continue;
        }
        if (c == '\\') {
            AppendFourByte(out, kByteEscapeBase + c);
            ++i;
            continue;
        }
        char32_t u = 0;
        const size_t len = DecodeUtf8(h, i, u);
        if (len == 0) {
            AppendFourByte(out, kByteEscapeBase + c);
            ++i;
            continue;
        }
        gbk.Encode(u, out);
        i += len;
    }
    return out;
}

std::string Replace(std::string s, char from, char to) {
    for (char& c : s)
        if (c == from)
            c = to;
    return s;
}

} // namespace

std::string HostPath(const AnsiString& programPath) {
    if (GetACP() == 936)
        return HostPathGbk(programPath);
    // Decode first: in some pages a backslash byte can be the second byte of
    // a character.
    WideString w = MultiByteToWide(GetACP(), programPath);
    for (char16_t& c : w)
        if (c == u'\\')
            c = u'/';
    return WideToUtf8(w);
}

AnsiString ProgramPath(const std::string& hostPath) {
    if (GetACP() == 936)
        return ProgramPathGbk(hostPath);
    return WideToMultiByte(GetACP(), Utf8ToWide(Replace(hostPath, '/', '\\')));
}

AnsiString ExecutableFolder() {
    std::string buf(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n <= 0)
        return {};
    buf.resize(static_cast<size_t>(n));
    const size_t slash = buf.rfind('/');
    return ProgramPath(buf.substr(0, slash + 1));
}
