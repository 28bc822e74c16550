#include "platform/rtl/RecordFile.h"

#include "platform/rtl/HostFile.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win32/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>

TRecordFile::~TRecordFile() {
    if (FHandle >= 0)
        hostfile::CloseQuietly(FHandle);
}

void TRecordFile::Open(const AnsiString& FileName, int Flags) {
    if (FHandle >= 0)
        Close();
    const int fd = hostfile::Open(HostPath(FileName), Flags);
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        hostfile::CloseQuietly(fd);
        throw EInOutError(ioAccessDenied);
    }
    FHandle = fd;
}

void TRecordFile::Rewrite(const AnsiString& FileName) {
    Open(FileName, O_RDWR | O_CREAT | O_TRUNC);
}

void TRecordFile::Reset(const AnsiString& FileName, TFileAccess Access) {
    Open(FileName, Access == TFileAccess::ReadOnly ? O_RDONLY : O_RDWR);
}

void TRecordFile::Read(void* Record) {
    if (FHandle < 0)
        throw EInOutError(ioFileNotOpen);
    if (hostfile::ReadUpTo(FHandle, Record, FRecordSize) < FRecordSize)
        throw EInOutError(ioReadBeyondEnd);
}

void TRecordFile::Write(const void* Record) {
    if (FHandle < 0)
        throw EInOutError(ioFileNotOpen);
    hostfile::WriteAll(FHandle, Record, FRecordSize);
}

void TRecordFile::Close() {
    if (FHandle < 0)
        throw EInOutError(ioFileNotOpen);
    const int fd = FHandle;
    FHandle = -1;
    hostfile::Close(fd);
}
