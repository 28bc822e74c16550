#pragma once
// A text file written line by line, as the platform's AssignFile, Rewrite,
// Writeln and CloseFile make it. Every step raises EInOutError when it fails,
// and closing a file that is not open is itself the error 103, so a caller
// that closes in its clean-up after a failed Rewrite sees 103 in place of
// the first error, as the platform's programs do:
//
//     TTextFile F;
//     try {
//         F.Rewrite(Name);
//         F.WriteLine(Line);
//     } catch (...) {
//         F.Close(); // raises 103 when Rewrite failed
//         throw;
//     }
//     F.Close();

#include "platform/rtl/System.h"

class TTextFile {
public:
    TTextFile() = default;
    // Closes a file that is still open, without raising.
    ~TTextFile();
    TTextFile(const TTextFile&) = delete;
    TTextFile& operator=(const TTextFile&) = delete;

    // Creates the file (a program path), or empties an existing one. A file
    // that is open is closed first.
    void Rewrite(const AnsiString& FileName);
    // Creates the file only when nothing has that name yet (no file, folder
    // or link, dangling or not): raises 80 ("I/O error 80") otherwise and
    // leaves what is there untouched.
    void RewriteNew(const AnsiString& FileName);
    // The line's bytes as they stand, then CR LF. Lines are buffered; a
    // failure shows on the line that fills the buffer or on Close.
    void WriteLine(const AnsiString& Line);
    // Writes what is buffered and closes. Raises 103 when no file is open;
    // the file is closed also when the last write fails.
    void Close();

    Boolean IsOpen() const { return FHandle >= 0; }

private:
    void Flush();

    int FHandle = -1;
    AnsiString FBuffer;
};
