// Every single byte, every lead byte with every second byte, and every BMP
// code point of the four double-byte pages, held against the Windows tables
// themselves: this test reads the .ucm files with a parser of its own.
#include "platform/win32/CodePages.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Ucm {
    std::array<char, 256> first{};  // 's' single, 'l' lead, 0 no character
    std::array<bool, 256> trail{};  // may follow a lead byte
    std::map<int, char16_t> decode; // bytes (one, or lead * 256 + trail): |0 and |3
    std::map<char16_t, int> encode; // |0 and |1
};

int HexByte(const std::string& s, size_t at) {
    return std::stoi(s.substr(at, 2), nullptr, 16);
}

// "0-80, 81-fe:1, ff" into byte classes.
void ParseState(const std::string& line, int state, Ucm& u) {
    std::stringstream in(line);
    std::string item;
    while (std::getline(in, item, ',')) {
        unsigned lo = 0, hi = 0;
        char colon = 0;
        const int n = std::sscanf(item.c_str(), " %x-%x%c", &lo, &hi, &colon);
        if (n < 2) {
            std::sscanf(item.c_str(), " %x%c", &lo, &colon);
            hi = lo;
        }
        for (unsigned b = lo; b <= hi; ++b) {
            if (state == 0)
                u.first[b] = colon == ':' ? 'l' : 's';
            else
                u.trail[b] = true;
        }
    }
}

Ucm ReadUcm(UINT page) {
    const std::string path =
        std::string(QUORVEL_CODEPAGE_DIR) + "/windows-" + std::to_string(page) + "-2000.ucm";
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    Ucm u;
    int states = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("<icu:state>", 0) == 0) {
            ParseState(line.substr(11), states++, u);
            continue;
        }
        unsigned code = 0;
        char bytes[16] = {};
        int kind = -1;
        if (std::sscanf(line.c_str(), "<U%X> %15s |%d", &code, bytes, &kind) != 3)
            continue;
        const std::string b = bytes;
        const int seq = b.size() == 4 ? HexByte(b, 2) : HexByte(b, 2) * 256 + HexByte(b, 6);
        if (kind == 0 || kind == 3)
            u.decode[seq] = static_cast<char16_t>(code);
        if (kind == 0 || kind == 1)
            u.encode[static_cast<char16_t>(code)] = seq;
    }
    EXPECT_EQ(states, 2) << path;
    return u;
}

// What one byte alone reads as: its character, or the default '?'.
WideString OneByte(const Ucm& u, int b) {
    if (u.first[static_cast<size_t>(b)] == 's')
        if (auto it = u.decode.find(b); it != u.decode.end())
            return WideString(1, it->second);
    return u"?";
}

// A lead byte with the byte after it: one character when that byte is in the
// trail ranges (assigned or not), else the lead alone is bad and the second
// byte is read on its own.
WideString LeadAndByte(const Ucm& u, int lead, int b) {
    if (!u.trail[static_cast<size_t>(b)])
        return u"?" + OneByte(u, b);
    auto it = u.decode.find(lead * 256 + b);
    return it == u.decode.end() ? u"?" : WideString(1, it->second);
}

AnsiString BytesOf(int seq) {
    if (seq < 0x100)
        return AnsiString(1, static_cast<char>(seq));
    return AnsiString{static_cast<char>(seq >> 8), static_cast<char>(seq & 0xFF)};
}

std::string Hex(const AnsiString& s) {
    std::string out;
    char buf[4];
    for (unsigned char c : s) {
        std::snprintf(buf, sizeof buf, "%02X", c);
        out += buf;
    }
    return out;
}

std::string Hex(const WideString& s) {
    std::string out;
    char buf[8];
    for (char16_t c : s) {
        std::snprintf(buf, sizeof buf, "U+%04X ", static_cast<unsigned>(c));
        out += buf;
    }
    return out;
}

class CodePageTables : public testing::TestWithParam<UINT> {
protected:
    void SetUp() override { Table = ReadUcm(GetParam()); }

    // Collects the differences, so that a wrong table reports its first few
    // places and its count instead of thousands of lines.
    void Differ(const std::string& what) {
        if (Differences++ < 20)
            ADD_FAILURE() << GetParam() << ": " << what;
    }

    Ucm Table;
    int Differences = 0;
};

TEST_P(CodePageTables, EveryByteAndEveryPairReadsAsTheTableSays) {
    const UINT page = GetParam();
    int leads = 0;
    for (int b = 0; b < 256; ++b) {
        const bool lead = Table.first[static_cast<size_t>(b)] == 'l';
        if (IsDBCSLeadByteEx(page, static_cast<Byte>(b)) != lead)
            Differ("lead byte " + Hex(BytesOf(b)));
        const WideString one = MultiByteToWide(page, BytesOf(b));
        if (one != OneByte(Table, b))
            Differ(Hex(BytesOf(b)) + " reads as " + Hex(one));
        if (!lead)
            continue;
        ++leads;
        for (int t = 0; t < 256; ++t) {
            const AnsiString pair{static_cast<char>(b), static_cast<char>(t)};
            const WideString got = MultiByteToWide(page, pair);
            if (got != LeadAndByte(Table, b, t))
                Differ(Hex(pair) + " reads as " + Hex(got));
        }
    }
    EXPECT_GE(leads, 60); // the parser found the lead bytes
    EXPECT_EQ(Differences, 0);
}

TEST_P(CodePageTables, EveryBmpCodePointWritesAsTheTableSays) {
    const UINT page = GetParam();
    for (char32_t c = 0; c < 0x10000; ++c) {
        const WideString w(1, static_cast<char16_t>(c));
        AnsiString expected = "?"; // also every lone surrogate
        if (auto it = Table.encode.find(static_cast<char16_t>(c)); it != Table.encode.end())
            expected = BytesOf(it->second);
        const AnsiString got = WideToMultiByte(page, w);
        if (got != expected)
            Differ(Hex(w) + "writes as " + Hex(got) + ", table " + Hex(expected));
    }
    EXPECT_EQ(Differences, 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, CodePageTables, testing::Values(932u, 936u, 949u, 950u),
                         [](const testing::TestParamInfo<UINT>& p) {
                             return "cp" + std::to_string(p.param);
                         });

} // namespace
