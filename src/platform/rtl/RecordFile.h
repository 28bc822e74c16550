#pragma once
// A file of fixed-size records, as the platform's untyped files with
// BlockRead and BlockWrite: created or opened, one record read or written at
// a time from the current position, closed. Every step raises EInOutError
// when it fails; a step on a file that is not open raises 103.

#include "platform/rtl/System.h"

#include <cstddef>

enum class TFileAccess { ReadOnly, ReadWrite };

class TRecordFile {
public:
    // RecordSize in bytes.
    explicit TRecordFile(std::size_t RecordSize) : FRecordSize(RecordSize) {}
    // Closes a file that is still open, without raising.
    ~TRecordFile();
    TRecordFile(const TRecordFile&) = delete;
    TRecordFile& operator=(const TRecordFile&) = delete;

    // Creates the file (a program path) for reading and writing, replacing
    // an existing file of that name.
    void Rewrite(const AnsiString& FileName);
    // Opens an existing file; a folder is refused with code 5.
    void Reset(const AnsiString& FileName, TFileAccess Access = TFileAccess::ReadWrite);
    // One record into Record. When the file ends first, the bytes that were
    // there stand at the start of Record, the rest is untouched, and code 100
    // is raised.
    void Read(void* Record);
    // One record from Record. Fewer bytes written than a record, or no room
    // left on the device, raise code 101.
    void Write(const void* Record);
    void Close();

    Boolean IsOpen() const { return FHandle >= 0; }

private:
    void Open(const AnsiString& FileName, int Flags);

    std::size_t FRecordSize;
    int FHandle = -1;
};
