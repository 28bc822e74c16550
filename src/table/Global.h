#pragma once
// What the whole program shares: its name and version for the
// advertisement-state library, that library's out value, the program folder,
// and small helpers for the shell, paths, files and character codes.

#include "platform/rtl/System.h"
#include "platform/win32/WinTypes.h"

class TStringList;

extern AnsiString AppName;
extern AnsiString AppVersion;
extern Integer AdvState;
// The folder of the running executable, with its trailing backslash.
extern AnsiString ExePath;

// Opens FileName with the program the desktop associates with it. Returns
// the shell's result code (above 32 on success).
HINSTANCE ShellOpen(const char* FileName);
// Starts Exe [+ " " + Param] [+ " -" + Option]; no part is quoted.
void RunCommand(const AnsiString& Exe, const AnsiString& Param, const AnsiString& Option);

// Path up to and including its last backslash; empty when there is none.
AnsiString FolderOfPath(const AnsiString& Path);
// Path after its last backslash; the whole Path when there is none.
AnsiString NameOfPath(const AnsiString& Path);

// Replaces the lines of List by the full names of the files (not folders)
// in Dir that match Mask.
void ListFiles(const AnsiString& Dir, const AnsiString& Mask, TStringList* List);

// The first UTF-16 unit of W as two bytes, high byte first; empty for "".
AnsiString WideCharCode(const WideString& W);
// One unit: first byte * 256 + second byte; empty when S has fewer than two.
WideString CodeToWideChar(const AnsiString& S);

// Base + "_" + N + "." + Ext for the smallest N from 1 that names no file.
AnsiString UniqueFileName(const AnsiString& Base, const AnsiString& Ext);
