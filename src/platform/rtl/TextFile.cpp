#include "platform/rtl/TextFile.h"

#include "platform/rtl/HostFile.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win32/Paths.h"

#include <fcntl.h>

namespace {
constexpr size_t kBufferSize = 64 * 1024; // bytes
}

TTextFile::~TTextFile() {
    if (FHandle >= 0)
        hostfile::CloseQuietly(FHandle);
}

void TTextFile::Rewrite(const AnsiString& FileName) {
    if (FHandle >= 0)
        Close();
    FBuffer.clear();
    FHandle = hostfile::Open(HostPath(FileName), O_WRONLY | O_CREAT | O_TRUNC);
}

void TTextFile::RewriteNew(const AnsiString& FileName) {
    if (FHandle >= 0)
        Close();
    FBuffer.clear();
    FHandle = hostfile::Open(HostPath(FileName), O_WRONLY | O_CREAT | O_EXCL);
}

void TTextFile::WriteLine(const AnsiString& Line) {
    if (FHandle < 0)
        throw EInOutError(ioFileNotOpen);
    FBuffer += Line;
    FBuffer += "\r\n";
    if (FBuffer.size() >= kBufferSize)
        Flush();
}

void TTextFile::Flush() {
    // What could not be written is dropped, so that a later step does not
    // try it again.
    try {
        hostfile::WriteAll(FHandle, FBuffer.data(), FBuffer.size());
    } catch (...) {
        FBuffer.clear();
        throw;
    }
    FBuffer.clear();
}

void TTextFile::Close() {
    if (FHandle < 0)
        throw EInOutError(ioFileNotOpen);
    const int fd = FHandle;
    try {
        Flush();
    } catch (...) {
        FHandle = -1;
        hostfile::CloseQuietly(fd);
        throw;
    }
    FHandle = -1;
    hostfile::Close(fd);
}
