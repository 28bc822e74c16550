#include "platform/rtl/Classes.h"

#include "platform/rtl/HostFile.h"
#include "platform/win32/CodePages.h"
#include "platform/win32/Paths.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdint>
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

// Opens a file for reading as the string list does, with its size in St:
// a folder, a FIFO, a socket or a device is no file to read (it may never
// end) and gives the open error.
int OpenForReading(const AnsiString& FileName, struct stat& St) {
    const int fd = hostfile::OpenNoWait(HostPath(FileName), O_RDONLY);
    if (fd < 0)
        RaiseOpenError(FileName, errno);
    const bool known = fstat(fd, &St) == 0;
    if (known && S_ISDIR(St.st_mode)) {
        ::close(fd);
        RaiseOpenError(FileName, EISDIR);
    }
    if (known && !S_ISREG(St.st_mode)) {
        ::close(fd);
        RaiseOpenError(FileName, EACCES);
    }
    return fd;
}

} // namespace

namespace strings_detail {

AnsiString ReadWholeFile(const AnsiString& FileName) {
    struct stat st {};
    const int fd = OpenForReading(FileName, st);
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

TLineReader::TLineReader(const AnsiString& FileName, std::size_t BufferSize)
    : FBuffer((BufferSize > 0 ? BufferSize : 1) + 1, '\0') {
    struct stat st {};
    FHandle = OpenForReading(FileName, st);
}

TLineReader::~TLineReader() {
    if (FHandle >= 0)
        hostfile::CloseQuietly(FHandle);
}

// The buffer holds the text's next bytes, none of them NUL, and a NUL after
// them, so that a scan for the line ends stops at their end.
bool TLineReader::Fill() {
    if (FAtEnd)
        return false;
    FPos = 0;
    FEnd = hostfile::ReadUpTo(FHandle, FBuffer.data(), FBuffer.size() - 1);
    if (FEnd == 0) {
        FAtEnd = true;
        return false;
    }
    // Nothing after a NUL belongs to the text.
    if (const void* nul = std::memchr(FBuffer.data(), 0, FEnd)) {
        FEnd = static_cast<std::size_t>(static_cast<const char*>(nul) - FBuffer.data());
        FAtEnd = true;
    }
    FBuffer[FEnd] = '\0';
    return FEnd > 0;
}

// One line as SplitLines takes it: the bytes up to a CR or LF or the end;
// then a CR is passed, and an LF after it or alone.
bool TLineReader::ReadLine(AnsiString& Line, std::size_t MaxBytes) {
    if (!HaveByte())
        return false;
    Line.clear();
    while (HaveByte()) {
        const char* begin = FBuffer.data() + FPos;
        const std::size_t length = std::strcspn(begin, "\r\n");
        if (Line.size() < MaxBytes)
            Line.append(begin, std::min(length, MaxBytes - Line.size()));
        FPos += length;
        if (FPos == FEnd)
            continue;
        const char end = FBuffer[FPos++];
        if (end == '\r' && HaveByte() && FBuffer[FPos] == '\n')
            ++FPos;
        return true;
    }
    return true;
}

namespace {

static_assert(std::endian::native == std::endian::little, "the words load their first byte lowest");

// The top bit of each byte of W that equals B, the other bits clear.
std::uint64_t BytesEqual(std::uint64_t W, unsigned char B) {
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7Full;
    const std::uint64_t t = W ^ (0x0101010101010101ull * B);
    return ~(((t & Low7) + Low7) | t | Low7);
}

} // namespace

// Every CR and every LF ends a line, but for an LF right after a CR; a last
// line without an end counts too. Eight bytes are looked at at a time.
std::size_t TLineReader::CountLines() {
    std::size_t count = 0;
    bool afterCR = false;
    unsigned char last = 0; // the text holds no NUL: 0 is no byte at all
    while (HaveByte()) {
        const auto* p = reinterpret_cast<const unsigned char*>(FBuffer.data()) + FPos;
        const std::size_t n = FEnd - FPos;
        std::size_t ends = 0;
        std::size_t pairs = 0;
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, p + i, 8);
            const std::uint64_t cr = BytesEqual(w, '\r');
            const std::uint64_t lf = BytesEqual(w, '\n');
            ends += static_cast<std::size_t>(std::popcount(cr | lf));
            // Byte k's flag is bit 8k + 7 (the bytes are loaded little-end
            // first): a CR's flag moved up a byte meets the next byte's LF.
            pairs += static_cast<std::size_t>(std::popcount((cr << 8) & lf)) +
                     (afterCR && (lf & 0x80) != 0 ? 1 : 0);
            afterCR = (cr >> 63) != 0;
        }
        for (; i < n; ++i) {
            ends += p[i] == '\r' || p[i] == '\n' ? 1 : 0;
            pairs += afterCR && p[i] == '\n' ? 1 : 0;
            afterCR = p[i] == '\r';
        }
        count += ends - pairs;
        last = p[n - 1];
        FPos = FEnd;
    }
    return count + (last != 0 && last != '\r' && last != '\n' ? 1 : 0);
}

void TStringList::LoadFromFile(const AnsiString& FileName) {
    FItems = strings_detail::SplitLines(strings_detail::ReadWholeFile(FileName));
}
