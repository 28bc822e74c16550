#include "platform/win32/Shell.h"

#include "platform/win32/Desktop.h"
#include "platform/win32/Paths.h"
#include "platform/win32/ProcessStart.h"
#include "platform/win32/WindowCalls.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr int kShellSuccess = 42; // the platform's usual success value
constexpr UINT kExecSuccess = 33;

HINSTANCE Result(int code) {
    return reinterpret_cast<HINSTANCE>(static_cast<std::intptr_t>(code));
}

bool IsFile(const std::string& host) {
    struct stat st {};
    return stat(host.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool Exists(const std::string& host) {
    struct stat st {};
    return stat(host.c_str(), &st) == 0;
}

int OpenWithDesktop(const std::string& host) {
    return StartProcess("xdg-open", {"xdg-open", host}, true);
}

// A web address, which the shell hands to the user's browser as it stands.
// Only these two schemes: an address of any other kind could name a local
// file or start whatever program the desktop has registered for its scheme.
bool IsWebAddress(const char* text) {
    return strncasecmp(text, "http://", 7) == 0 || strncasecmp(text, "https://", 8) == 0;
}

} // namespace

HINSTANCE ShellExecuteA(HWND, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR, LPCSTR, int) {
    if (lpOperation && *lpOperation && strcasecmp(lpOperation, "open") != 0)
        return Result(SE_ERR_NOASSOC);
    if (!lpFile || !*lpFile)
        return Result(SE_ERR_FNF);
    if (IsWebAddress(lpFile))
        return Result(OpenWithDesktop(lpFile) == 0 ? kShellSuccess : SE_ERR_NOASSOC);
    const std::string host = HostPath(lpFile);
    if (!Exists(host)) {
        const size_t slash = host.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : host.substr(0, slash + 1);
        return Result(Exists(folder) ? SE_ERR_FNF : SE_ERR_PNF);
    }
    return Result(OpenWithDesktop(host) == 0 ? kShellSuccess : SE_ERR_NOASSOC);
}

UINT WinExec(LPCSTR lpCmdLine, UINT) {
    const std::string line = lpCmdLine ? lpCmdLine : "";
    const size_t firstSpace = line.find(' ');
    const std::string first = line.substr(0, firstSpace);
    if (strcasecmp(first.c_str(), "Explorer.exe") == 0) {
        // Explorer opens the folder it is given in the desktop's file manager.
        std::string folder;
        if (firstSpace != std::string::npos)
            folder = HostPath(line.substr(firstSpace + 1));
        if (folder.empty()) {
            const char* home = std::getenv("HOME");
            folder = home ? home : "/";
        }
        return OpenWithDesktop(folder) == 0 ? kExecSuccess : ERROR_FILE_NOT_FOUND;
    }
    // Longest first, so that a program in a folder with spaces is found and
    // no shorter prefix of its path is ever run.
    size_t end = line.size();
    while (end > 0) {
        const std::string program = HostPath(line.substr(0, end));
        if (IsFile(program)) {
            std::vector<std::string> args{program};
            if (end + 1 < line.size())
                args.push_back(HostPath(line.substr(end + 1)));
            // The windows already there are not the started program's.
            Desktop& desktop = CurrentDesktop();
            const std::vector<HWND> before =
                desktop.Available() ? desktop.TopLevelWindows() : std::vector<HWND>();
            std::shared_ptr<StartedChild> child;
            const int err = StartProcess(program, args, false, &child);
            if (err == 0) {
                if (child)
                    WaitForFirstWindow(*child, before);
                return kExecSuccess;
            }
            return err == ENOENT ? ERROR_FILE_NOT_FOUND : ERROR_BAD_FORMAT;
        }
        const size_t space = line.rfind(' ', end - 1);
        if (space == std::string::npos)
            break;
        end = space;
    }
    return ERROR_FILE_NOT_FOUND;
}
