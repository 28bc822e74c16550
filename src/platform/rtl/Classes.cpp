#include "platform/rtl/Classes.h"

#include "platform/rtl/HostFile.h"
#include "platform/win32/CodePages.h"
#include "platform/win32/Paths.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

EListError::EListError(Integer Index)
    : Exception("List index out of bounds (" + IntToStr(Index) + ")") {}

namespace {

// The name as the platform expands it for the message: a relative name is
// taken from the current folder.
AnsiString FullProgramPath(const AnsiString& FileName) {
    if (!FileName.empty() && FileName[0] == '\\')
        return FileName;
    std::string cwd(PATH_MAX, '\0');
    if (!getcwd(cwd.data(), cwd.size()))
        return FileName;
    cwd.resize(std::strlen(cwd.c_str()));
    AnsiString folder = ProgramPath(cwd);
    if (folder.empty() || folder.back() != '\\')
        folder += '\\';
    return folder + FileName;
}

[[noreturn]] void RaiseOpenError(const AnsiString& FileName, int Errno) {
    char buf[256];
    // The GNU strerror_r returns its text, in the host's locale (UTF-8).
    const char* reason = strerror_r(Errno, buf, sizeof buf);
    throw EFOpenError("Cannot open file \"" + FullProgramPath(FileName) + "\". " + Ansi(reason));
}

} // namespace

namespace strings_detail {

AnsiString ReadWholeFile(const AnsiString& FileName) {
    const int fd = hostfile::OpenNoWait(HostPath(FileName), O_RDONLY);
    if (fd < 0)
        RaiseOpenError(FileName, errno);
    struct stat st {};
    const bool known = fstat(fd, &st) == 0;
    if (known && S_ISDIR(st.st_mode)) {
        ::close(fd);
        RaiseOpenError(FileName, EISDIR);
    }
    // A FIFO, socket or device: no file to read whole (it may never end).
    if (known && !S_ISREG(st.st_mode)) {
        ::close(fd);
        RaiseOpenError(FileName, EACCES);
    }
    AnsiString text;
    try {
        // Read to the end rather than trusting the size: a file may grow.
        const size_t chunk = 64 * 1024;
        text.resize(st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : chunk);
        size_t got = 0;
        for (;;) {
            got += hostfile::ReadUpTo(fd, text.data() + got, text.size() - got);
            if (got < text.size())
                break;
            text.resize(text.size() + chunk);
        }
        text.resize(got);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    return text;
}

} // namespace strings_detail

void TStringList::LoadFromFile(const AnsiString& FileName) {
    FItems = strings_detail::SplitLines(strings_detail::ReadWholeFile(FileName));
}
