#pragma once
// The platform's list of 8-bit lines, its index error, and the error of a
// file that cannot be opened for reading.

#include "platform/rtl/SysUtils.h"

#include <cstddef>
#include <string>
#include <vector>

// An index outside a list: "List index out of bounds (%d)" with the index.
class EListError : public Exception {
public:
    explicit EListError(Integer Index);
};

// A file that cannot be opened for reading: "Cannot open file "%s". %s"
// with the file's full program path and the system's reason.
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

namespace strings_detail {

// What the platform's string lists share, for either kind of string.
template <class S> class TStringsOf : public TObject {
public:
    Integer Count() const { return static_cast<Integer>(FItems.size()); }

    // Returns the index of the new line.
    Integer Add(const S& Line) {
        FItems.push_back(Line);
        return Count() - 1;
    }
    // Index from 0 to Count: Count appends.
    void Insert(Integer Index, const S& Line) {
        if (Index < 0 || Index > Count())
            throw EListError(Index);
        FItems.insert(FItems.begin() + Index, Line);
    }
    void Delete(Integer Index) {
        Check(Index);
        FItems.erase(FItems.begin() + Index);
    }
    // The line at CurIndex moves to NewIndex; the lines between shift by one.
    // Both indices are checked before anything moves, so a bad NewIndex
    // loses no line.
    void Move(Integer CurIndex, Integer NewIndex) {
        Check(CurIndex);
        Check(NewIndex);
        if (CurIndex == NewIndex)
            return;
        S Line = std::move(FItems[static_cast<size_t>(CurIndex)]);
        FItems.erase(FItems.begin() + CurIndex);
        FItems.insert(FItems.begin() + NewIndex, std::move(Line));
    }
    void Clear() { FItems.clear(); }

    // Strings[Index].
    S& operator[](Integer Index) {
        Check(Index);
        return FItems[static_cast<size_t>(Index)];
    }
    const S& operator[](Integer Index) const {
        Check(Index);
        return FItems[static_cast<size_t>(Index)];
    }

protected:
    void Check(Integer Index) const {
        if (Index < 0 || Index >= Count())
            throw EListError(Index);
    }

    std::vector<S> FItems;
};

// The whole content of a file (a program path). Raises EFOpenError when it
// cannot be opened (a folder included), EInOutError when reading fails.
AnsiString ReadWholeFile(const AnsiString& FileName);

// The platform's reading of a text into lines: CR LF, a lone CR and a lone LF
// end a line; the last line needs no end; an end at the very end starts no
// further line; the text ends at its first NUL.
template <class S> std::vector<S> SplitLines(const S& Text) {
    using C = typename S::value_type;
    size_t end = Text.find(C(0));
    if (end == S::npos)
        end = Text.size();
    std::vector<S> lines;
    size_t pos = 0;
    while (pos < end) {
        const size_t start = pos;
        while (pos < end && Text[pos] != C('\r') && Text[pos] != C('\n'))
            ++pos;
        lines.push_back(Text.substr(start, pos - start));
        if (pos < end && Text[pos] == C('\r'))
            ++pos;
        if (pos < end && Text[pos] == C('\n'))
            ++pos;
    }
    return lines;
}

} // namespace strings_detail

// A text file read line by line as LoadFromFile splits it, without holding
// the file: a line comes at a time, and what is left of a file can be
// counted in lines without being kept, whatever its size.
class TLineReader {
public:
    // Opens the file (a program path) for reading; raises EFOpenError as
    // LoadFromFile does (a folder, FIFO, socket or device included).
    // BufferSize bytes are read at a time.
    explicit TLineReader(const AnsiString& FileName, std::size_t BufferSize = 64 * 1024);
    ~TLineReader();
    TLineReader(const TLineReader&) = delete;
    TLineReader& operator=(const TLineReader&) = delete;

    // The next line, or its first MaxBytes bytes when it is longer (the rest
    // of it is passed over); false after the last line. Raises EInOutError
    // when reading fails.
    bool ReadLine(AnsiString& Line, std::size_t MaxBytes);
    // Reads to the end of the text and returns the number of lines passed.
    std::size_t CountLines();

private:
    bool HaveByte() { return FPos < FEnd || Fill(); }
    bool Fill();

    int FHandle = -1;
    std::string FBuffer;
    std::size_t FPos = 0;
    std::size_t FEnd = 0;
    bool FAtEnd = false; // the file, or the text at its first NUL, has ended
};

class TStringList : public strings_detail::TStringsOf<AnsiString> {
public:
    // Replaces the lines by those of the file (a program path), its bytes
    // unchanged. When the file cannot be read the list stays as it was.
    void LoadFromFile(const AnsiString& FileName);
};
