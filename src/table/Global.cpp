#include "table/Global.h"

#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win32/FileSearch.h"
#include "platform/win32/Shell.h"

#include <cstring>
#include <string>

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

void ListFiles(const AnsiString& Dir, const AnsiString& Mask, TStringList* List) {
    List->Clear();
    AnsiString Folder = Dir;
    if (Folder.empty() || Folder.back() != '\\')
        Folder += '\\';
    WIN32_FIND_DATAA Data;
    HANDLE Search = FindFirstFileA((Folder + Mask).c_str(), &Data);
    if (Search == INVALID_HANDLE_VALUE)
        return;
    do {
        if (std::strcmp(Data.cFileName, ".") == 0 || std::strcmp(Data.cFileName, "..") == 0 ||
            (Data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            continue;
        List->Add(Folder + Data.cFileName);
    } while (FindNextFileA(Search, &Data));
    FindClose(Search);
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

AnsiString UniqueFileName(const AnsiString& Base, const AnsiString& Ext) {
    for (unsigned long long N = 1;; ++N) {
        AnsiString Name = Base + "_" + std::to_string(N) + "." + Ext;
        if (!FileExists(Name))
            return Name;
    }
}
