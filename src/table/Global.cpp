#include "table/Global.h"

#include "platform/win32/Paths.h"
#include "platform/win32/Shell.h"

#include <string>
#include <sys/stat.h>

AnsiString AppName;
AnsiString AppVersion;
Integer AdvState = 0;
AnsiString ExePath;

HINSTANCE ShellOpen(const char* FileName) {
    return ShellExecuteA(nullptr, nullptr, FileName, nullptr, nullptr, SW_SHOWNORMAL);
}

void RunCommand(const AnsiString& Exe, const AnsiString& Param, const AnsiString& Option) {
    AnsiString Line = Exe;
    if (!Param.empty())
        Line += " " + Param;
    if (!Option.empty())
        Line += " -" + Option;
    WinExec(Line.c_str(), SW_SHOWNORMAL);
}

// Both scan by bytes: a backslash byte counts wherever it stands, and "/" or
// ":" are no separators.
AnsiString FolderOfPath(const AnsiString& Path) {
    const size_t last = Path.rfind('\\');
    return last == AnsiString::npos ? AnsiString() : Path.substr(0, last + 1);
}

AnsiString NameOfPath(const AnsiString& Path) {
    const size_t last = Path.rfind('\\');
    return last == AnsiString::npos ? Path : Path.substr(last + 1);
}

AnsiString WideCharCode(const WideString& W) {
    if (W.empty())
        return {};
    const Word u = static_cast<Word>(W[0]);
    return AnsiString{static_cast<char>(u >> 8), static_cast<char>(u & 0xFF)};
}

WideString CodeToWideChar(const AnsiString& S) {
    if (S.size() < 2)
        return {};
    const auto hi = static_cast<Byte>(S[0]);
    const auto lo = static_cast<Byte>(S[1]);
    return WideString(1, static_cast<char16_t>(hi * 256 + lo));
}

namespace {

// A file of that name exists; a folder does not count.
bool FileExists(const AnsiString& Name) {
    struct stat st {};
    return stat(HostPath(Name).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

} // namespace

AnsiString UniqueFileName(const AnsiString& Base, const AnsiString& Ext) {
    for (unsigned long long N = 1;; ++N) {
        AnsiString Name = Base + "_" + std::to_string(N) + "." + Ext;
        if (!FileExists(Name))
            return Name;
    }
}
