#include "platform/rtl/FileReplace.h"

#include "platform/rtl/HostFile.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win32/Paths.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file that a save really replaces: the target of a symbolic link, so
// that the link itself stays.
std::string ResolvedTarget(const std::string& host) {
    struct stat st {};
    if (lstat(host.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return host;
    char buf[PATH_MAX];
    return realpath(host.c_str(), buf) ? std::string(buf) : host;
}

// ".<name>.~XXXXXX" beside the target, created exclusively. The name is cut
// so that the temporary name stays within the host's 255 bytes.
int CreateTemporary(const std::string& target, std::string& tempName) {
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    if (name.size() > 240)
        name.resize(240);
    std::random_device rd;
    std::mt19937 gen(rd());
    static const char kChars[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int attempt = 0;; ++attempt) {
        std::string suffix;
        for (int i = 0; i < 6; ++i)
            suffix += kChars[gen() % 36];
        tempName = folder + "." + name + ".~" + suffix;
        try {
            return hostfile::Open(tempName, O_RDWR | O_CREAT | O_EXCL);
        } catch (const EInOutError& e) {
            if (e.ErrorCode != ioFileExists || attempt >= 100)
                throw;
        }
    }
}

// The folder entry of the rename on the disk too; a failure here loses
// nothing that the rename did not already settle, so it is not reported.
void SyncFolder(const std::string& target) {
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        ::close(fd);
    }
}

} // namespace

void ReplaceFileContents(const AnsiString& FileName, const void* Data, std::size_t Size) {
    const std::string target = ResolvedTarget(HostPath(FileName));

    struct stat old {};
    const bool existed = stat(target.c_str(), &old) == 0;
    if (!existed && errno != ENOENT)
        hostfile::Raise(errno);
    if (existed) {
        if (S_ISDIR(old.st_mode))
            throw EInOutError(ioAccessDenied);
        // The test an in-place write would make: the open that would have
        // truncated it, without the truncation.
        hostfile::CloseQuietly(hostfile::Open(target, O_WRONLY | O_NONBLOCK | O_NOCTTY));
    }

    std::string temp;
    const int fd = CreateTemporary(target, temp);
    try {
        hostfile::WriteAll(fd, Data, Size);
        if (existed) {
            if (fchmod(fd, old.st_mode & 07777) != 0)
                hostfile::Raise(errno);
            if (old.st_uid != geteuid() || old.st_gid != getegid()) {
                // Only a privileged process may give the file away; for any
                // other the new file stays the saving user's, as a new file
                // would. Set-id bits fall with a change of owner, so the mode
                // is set again.
                if (fchown(fd, old.st_uid, old.st_gid) == 0)
                    fchmod(fd, old.st_mode & 07777);
            }
        }
        if (fsync(fd) != 0)
            hostfile::Raise(errno);
    } catch (...) {
        hostfile::CloseQuietly(fd);
        unlink(temp.c_str());
        throw;
    }
    try {
        hostfile::Close(fd);
        if (rename(temp.c_str(), target.c_str()) != 0)
            hostfile::Raise(errno);
    } catch (...) {
        unlink(temp.c_str());
        throw;
    }
    SyncFolder(target);
}
