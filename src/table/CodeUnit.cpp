#include "table/CodeUnit.h"

#include "platform/rtl/FileReplace.h"
#include "platform/rtl/RecordFile.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win32/CodePages.h"
#include "table/Global.h"
#include "table/GridPanel.h"

#include <algorithm>
#include <vector>

// The scheme file, shared with the converter, is the record byte for byte,
// all little-endian, with no header and nothing after the last entry:
//
//   offset        size  content
//   0             4     TypeCode, signed
//   4             4     Count, signed
//   8 + 4k        2     Items[k].Front, unsigned (k = 0 to 22000)
//   10 + 4k       2     Items[k].Back, unsigned
//
// The last Back lies at 88010 and the file ends at 88012. A double-byte
// character's code is its first byte * 256 + its second byte, so on disk it
// stands second byte first.

namespace {

using Block = std::vector<Byte>;

void PutWord(Byte* p, Word v) {
    p[0] = static_cast<Byte>(v);
    p[1] = static_cast<Byte>(v >> 8);
}

void PutInteger(Byte* p, Integer v) {
    const auto u = static_cast<Cardinal>(v);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<Byte>(u >> (8 * i));
}

Word GetWord(const Byte* p) {
    return static_cast<Word>(p[0] | p[1] << 8);
}

Integer GetInteger(const Byte* p) {
    Cardinal u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<Cardinal>(p[i]) << (8 * i);
    return static_cast<Integer>(u);
}

Block Encode(const TSchemeRecord& r) {
    Block b(SchemeRecordSize);
    PutInteger(&b[0], r.TypeCode);
    PutInteger(&b[4], r.Count);
    for (size_t k = 0; k < r.Items.size(); ++k) {
        PutWord(&b[8 + 4 * k], r.Items[k].Front);
        PutWord(&b[10 + 4 * k], r.Items[k].Back);
    }
    return b;
}

void Decode(const Block& b, TSchemeRecord& r) {
    r.TypeCode = GetInteger(&b[0]);
    r.Count = GetInteger(&b[4]);
    for (size_t k = 0; k < r.Items.size(); ++k) {
        r.Items[k].Front = GetWord(&b[8 + 4 * k]);
        r.Items[k].Back = GetWord(&b[10 + 4 * k]);
    }
}

// The character code of a cell code: its first two bytes after PadCode.
Word CodeOf(const AnsiString& CellCode) {
    const AnsiString two = PadCode(CellCode);
    return static_cast<Word>(static_cast<unsigned char>(two[0]) << 8 |
                             static_cast<unsigned char>(two[1]));
}

// An 8-bit cell: the two bytes, high first, less every leading and trailing
// byte up to 0x20 (0x2020 and 0x0000 give an empty cell, 0x2041 and 0x4100
// the one byte 0x41).
AnsiString AnsiTextOf(Word Code) {
    AnsiString s{static_cast<char>(Code >> 8), static_cast<char>(Code & 0xFF)};
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    while (!s.empty() && blank(s.back()))
        s.pop_back();
    while (!s.empty() && blank(s.front()))
        s.erase(s.begin());
    return s;
}

// A UTF-16 cell: the code as one unit, empty for codes up to 0x0020 and for
// 0x2020, the code of an empty cell.
WideString WideTextOf(Word Code) {
    if (Code <= 0x0020 || Code == 0x2020)
        return WideString();
    return WideString(1, static_cast<char16_t>(Code));
}

} // namespace

AnsiString PadCode(const AnsiString& S) {
    if (S.empty())
        return "  ";
    if (S.size() == 1)
        return " " + S;
    return S;
}

TCodes::TCodes() : FScheme{} {
    Clear();
}

void TCodes::Clear() {
    FScheme.Count = 0;
    FScheme.Items.fill(TCodePair{0, 0});
}

void TCodes::SaveToFile(const AnsiString& FileName) {
    const Block b = Encode(FScheme);
    ReplaceFileContents(FileName, b.data(), b.size());
}

void TCodes::LoadFromFile(const AnsiString& FileName) {
    if (!FileExists(FileName))
        throw Exception(FileName + Ansi("不存在"));
    TRecordFile F(SchemeRecordSize);
    F.Reset(FileName, TFileAccess::ReadOnly);
    Clear();
    // The cleared record: a short file overwrites it from its start only.
    Block b(SchemeRecordSize, 0);
    PutInteger(&b[0], FScheme.TypeCode);
    try {
        F.Read(b.data());
    } catch (...) {
        Decode(b, FScheme);
        F.Close();
        throw;
    }
    Decode(b, FScheme);
    F.Close();
}

void TCodes::FromGrid(TGridPanel* Panel) {
    Clear();
    // The panel holds at most MaxCodeCount rows; the record is never
    // written beyond its last entry whatever it reports.
    const Integer n = std::min(Panel->GetRowCount(), MaxCodeCount);
    const TGridMode mode = Panel->GetMode();
    const bool frontAnsi = mode == gmAnsi || mode == gmAnsiUnicode;
    const bool backAnsi = mode == gmAnsi || mode == gmUnicodeAnsi;
    for (Integer r = 1; r <= n; ++r) {
        TCodePair& item = FScheme.Items[static_cast<size_t>(r - 1)];
        item.Front = CodeOf(frontAnsi ? Panel->FrontAnsi->Cells(DataCol, r)
                                      : WideCharCode(Panel->FrontWide->Cells(DataCol, r)));
        item.Back = CodeOf(backAnsi ? Panel->BackAnsi->Cells(DataCol, r)
                                    : WideCharCode(Panel->BackWide->Cells(DataCol, r)));
    }
    FScheme.Count = n;
    FScheme.TypeCode = Panel->GetTypeCode();
}

void TCodes::ToGrid(TGridPanel* Panel) {
    // A loaded record is not checked: a Count below 1 still gives the one
    // row a panel keeps (from entry 0), one above the record its whole
    // capacity.
    const Integer n = std::clamp(FScheme.Count, 1, MaxCodeCount);
    Panel->SetRowCount(n);
    for (Integer r = 1; r <= n; ++r) {
        const TCodePair& item = FScheme.Items[static_cast<size_t>(r - 1)];
        Panel->FrontAnsi->SetCells(DataCol, r, AnsiTextOf(item.Front));
        Panel->FrontWide->SetCells(DataCol, r, WideTextOf(item.Front));
        Panel->BackAnsi->SetCells(DataCol, r, AnsiTextOf(item.Back));
        Panel->BackWide->SetCells(DataCol, r, WideTextOf(item.Back));
    }

    const Integer t = FScheme.TypeCode;
    const Integer front = t / 10;
    const Integer back = t % 10;
    if (t < 11 || t > 55 || front < ecGBK || front > ecUnicode || back < ecGBK || back > ecUnicode)
        return; // the panel keeps its mode, code pages and TypeCode
    if (front != ecUnicode && back != ecUnicode) {
        Panel->SetMode(gmAnsi);
        Panel->SetCodePage(1, static_cast<Byte>(front - 1));
        Panel->SetCodePage(2, static_cast<Byte>(back - 1));
    } else if (back == ecUnicode && front != ecUnicode) {
        Panel->SetMode(gmAnsiUnicode);
        Panel->SetCodePage(1, static_cast<Byte>(front - 1));
    } else if (front == ecUnicode && back != ecUnicode) {
        Panel->SetMode(gmUnicodeAnsi);
        Panel->SetCodePage(2, static_cast<Byte>(back - 1));
    } else {
        Panel->SetMode(gmUnicode);
    }
}
