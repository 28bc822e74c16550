#pragma once
// The platform's file search: the entries of one folder whose names match a
// mask with the platform's wildcards.

#include "platform/win32/WinTypes.h"

#include <string>

// Room for the longest host name (255 bytes) in program form, where one host
// byte can take up to four bytes.
constexpr int FIND_NAME_SIZE = 1024 + 1;

struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes = 0;
    char cFileName[FIND_NAME_SIZE] = {};
};

// FileName: a folder and a mask, "dir\*.txt", in program form. Returns
// INVALID_HANDLE_VALUE when no entry matches or the folder cannot be read.
HANDLE FindFirstFileA(LPCSTR lpFileName, WIN32_FIND_DATAA* lpFindFileData);
BOOL FindNextFileA(HANDLE hFindFile, WIN32_FIND_DATAA* lpFindFileData);
BOOL FindClose(HANDLE hFindFile);

// Whether a host name (UTF-8) matches a mask (UTF-8) by the platform's rules:
// without regard to case, '*' any run of characters, '?' one character, and
// the old rules for dots: "*.*" also matches a name without a dot, and '?'
// next to a dot or at the end of the mask may match nothing ("a?.txt" matches
// "a.txt").
bool MatchesMask(const std::string& name, const std::string& mask);
