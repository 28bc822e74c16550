#include "platform/rtl/SysUtils.h"

#include "platform/win32/Paths.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

EInOutError::EInOutError(Integer Code) : Exception(InOutErrorMessage(Code)), ErrorCode(Code) {}

AnsiString InOutErrorMessage(Integer Code) {
    switch (Code) {
    case ioFileNotFound:
        return "File not found";
    case ioPathNotFound:
        return "Invalid filename";
    case ioTooManyOpenFiles:
        return "Too many open files";
    case ioAccessDenied:
        return "File access denied";
    case ioReadBeyondEnd:
        return "Read beyond end of file";
    case ioDiskFull:
        return "Disk full";
    default:
        return "I/O error " + IntToStr(Code);
    }
}

Integer IOErrorCodeOfErrno(int Errno) {
    switch (Errno) {
    case ENOENT:
        return ioFileNotFound;
    case ENOTDIR: // a part of the path is no folder: the platform's "path not found"
    case ELOOP:
        return ioPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: // the platform refuses to open a folder as a file
        return ioAccessDenied;
    case EMFILE:
    case ENFILE:
        return ioTooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
        return ioDiskFull;
    case EBADF:
        return ioInvalidHandle;
    case ENOMEM:
        return ioNotEnoughMemory;
    case EBUSY:
    case ETXTBSY:
        return ioSharingViolation;
    case EEXIST:
        return ioFileExists;
    case EINVAL:
    case EILSEQ: // a name the file system cannot hold
        return ioInvalidName;
    case ENAMETOOLONG:
        return ioNameTooLong;
    default:
        return ioGeneralFailure;
    }
}

AnsiString IntToStr(long long Value) {
    return std::to_string(Value);
}

AnsiString IntToHex(Integer Value, Integer Digits) {
    static const char kDigits[] = "0123456789ABCDEF";
    auto u = static_cast<Cardinal>(Value);
    AnsiString s;
    do {
        s.insert(s.begin(), kDigits[u & 0xF]);
        u >>= 4;
    } while (u != 0);
    if (static_cast<Integer>(s.size()) < Digits)
        s.insert(0, static_cast<size_t>(Digits) - s.size(), '0');
    return s;
}

namespace {
TFileExistsWatch& ExistsWatch() {
    static TFileExistsWatch watch;
    return watch;
}
} // namespace

Boolean FileExists(const AnsiString& FileName) {
    struct stat st {};
    const Boolean exists = stat(HostPath(FileName).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
    if (ExistsWatch())
        ExistsWatch()(FileName, exists);
    return exists;
}

TFileExistsWatch SetFileExistsWatch(TFileExistsWatch Watch) {
    TFileExistsWatch old = std::move(ExistsWatch());
    ExistsWatch() = std::move(Watch);
    return old;
}

Boolean DeleteFile(const AnsiString& FileName) {
    return unlink(HostPath(FileName).c_str()) == 0;
}
