#include "table/CodeUnit.h"

#include "platform/rtl/FileReplace.h"
#include "platform/rtl/RecordFile.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win32/CodePages.h"

#include <algorithm>
#include <utility>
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

} // namespace

TCodes::TCodes() : FScheme{} {
    Clear();
}

void TCodes::Clear() {
    FScheme.Count = 0;
    FScheme.Items.fill(TCodePair{0, 0});
}

void TCodes::Sort() {
    // An exchange sort in place; not stable: fronts 2 (a), 2 (b), 1 come out
    // as 1, 2 (b), 2 (a), and saved schemes carry that order.
    // A Count beyond the record (a loaded file is not checked) sorts the
    // whole record and no further.
    const Integer n = std::min(FScheme.Count, MaxCodeCount);
    auto& items = FScheme.Items;
    for (Integer i = 0; i < n; ++i)
        for (Integer j = i + 1; j < n; ++j)
            if (items[static_cast<size_t>(i)].Front > items[static_cast<size_t>(j)].Front)
                std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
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
