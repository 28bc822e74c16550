#include "platform/rtl/HostFile.h"

#include "platform/rtl/SysUtils.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hostfile {

void Raise(int Errno) {
    throw EInOutError(IOErrorCodeOfErrno(Errno));
}

int OpenNoWait(const std::string& HostName, int Flags, mode_t Mode) {
    int fd;
    do {
        fd = ::open(HostName.c_str(), Flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, Mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return -1;
    if ((Flags & O_NONBLOCK) == 0)
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool IsFileOrFolder(int Fd) {
    struct stat st {};
    return fstat(Fd, &st) == 0 && (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode));
}

int Open(const std::string& HostName, int Flags, mode_t Mode) {
    const int fd = OpenNoWait(HostName, Flags, Mode);
    if (fd < 0) {
        if (errno == ENOENT && (Flags & O_CREAT))
            throw EInOutError(ioPathNotFound);
        // A socket, or a FIFO that nobody reads: no file either.
        if (errno == ENXIO)
            throw EInOutError(ioAccessDenied);
        Raise(errno);
    }
    if (!IsFileOrFolder(fd)) {
        CloseQuietly(fd);
        throw EInOutError(ioAccessDenied);
    }
    return fd;
}

void WriteAll(int Fd, const void* Data, std::size_t Size) {
    const auto* p = static_cast<const char*>(Data);
    while (Size > 0) {
        const ssize_t n = ::write(Fd, p, Size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Raise(errno);
        }
        if (n == 0)
            throw EInOutError(ioDiskFull);
        p += n;
        Size -= static_cast<std::size_t>(n);
    }
}

std::size_t ReadUpTo(int Fd, void* Data, std::size_t Size) {
    auto* p = static_cast<char*>(Data);
    std::size_t got = 0;
    while (got < Size) {
        const ssize_t n = ::read(Fd, p + got, Size - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Raise(errno);
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

void Close(int Fd) {
    // Linux releases the descriptor even when close reports EINTR, so it is
    // never retried.
    if (::close(Fd) != 0 && errno != EINTR)
        Raise(errno);
}

void CloseQuietly(int Fd) noexcept {
    ::close(Fd);
}

} // namespace hostfile
