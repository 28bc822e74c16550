#pragma once
// The scheme buffer: one scheme record in memory, the unit in which a scheme
// is stored on disk (a *.zqs file is exactly one record), with its sort by
// front code and its file reading and writing.

#include "platform/rtl/System.h"

#include <array>

class TGridPanel;

// Entries of a record: indices 0 to 22000, the row capacity of a scheme.
constexpr Integer MaxCodeCount = 22001;
// Bytes of a record on disk.
constexpr Integer SchemeRecordSize = 8 + 4 * MaxCodeCount;

// One row: the character codes of its front and back cells.
struct TCodePair {
    Word Front;
    Word Back;
};

struct TSchemeRecord {
    // Front encoding digit * 10 + back encoding digit.
    Integer TypeCode;
    // Rows in use: Items[0] to Items[Count - 1].
    Integer Count;
    // Items[i] is row i + 1; entries from Count on are zero in every record
    // the editor builds.
    std::array<TCodePair, MaxCodeCount> Items;
};

// The character code of a cell is its cell code brought to two bytes and
// read as first byte * 256 + second byte: "" gives two spaces (0x2020, the
// code of an empty cell), one byte c gives a space and c, longer codes stay
// as they are (only the first two bytes count).
AnsiString PadCode(const AnsiString& S);

class TCodes : public TObject {
public:
    // TypeCode 0, Count 0, all entries zero.
    TCodes();

    // Zeroes Count and every entry; TypeCode keeps its value.
    void Clear();
    // Entries 0 to Count - 1 in ascending unsigned order of Front, rows of
    // equal front in the order the exchange sort leaves them in
    // (CodeUnitSort.cpp). In place, without allocating.
    void Sort();
    // FScheme as the whole content of the file (a program path). A failed
    // save leaves the file it would have replaced as it was.
    void SaveToFile(const AnsiString& FileName);
    // The first record of the file (a program path), opened for reading
    // only.
    void LoadFromFile(const AnsiString& FileName);

    // The buffer from the panel: a row's codes come from the shown grid of
    // each column (see PadCode), with the panel's row count and TypeCode.
    void FromGrid(TGridPanel* Panel);
    // The panel from the buffer: Count rows (at least 1, at most
    // MaxCodeCount), each code written into both grids of its column in the
    // grid's own form; a TypeCode of two digits 1 to 5 sets the display mode
    // and the 8-bit code pages, any other leaves them alone.
    void ToGrid(TGridPanel* Panel);

    TSchemeRecord FScheme;
};
