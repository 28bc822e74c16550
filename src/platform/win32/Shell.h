#pragma once
// Opening a document with the desktop's program for it, and starting a
// program from a command line, as the platform's shell does.

#include "platform/win32/WinTypes.h"

// The shell's error results (all 32 or less; above 32 is success).
constexpr int SE_ERR_FNF = 2;
constexpr int SE_ERR_PNF = 3;
constexpr int SE_ERR_NOASSOC = 31;

// Opens lpFile (program form) with xdg-open. Only the default action ("open"
// or none) exists. The result is above 32 when the opener started. A web
// address (http:// or https://, ASCII) goes to xdg-open as it stands, which
// shows it in the user's browser; an address of another scheme is taken
// for a file name.
HINSTANCE ShellExecuteA(HWND hwnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters,
                        LPCSTR lpDirectory, int nShowCmd);

// Starts the program a command line names (program form), without a shell.
// The program is the longest leading part of the line, ending at a space or
// at the end, that names an existing file; the rest after that space goes to
// it as one argument. Like the platform's start, it returns once the started
// program has shown its first top-level window, has ended, or after 30 s
// (WaitForFirstWindow in WindowCalls.h). "Explorer.exe" with a folder opens
// the folder and returns at once: the opener only hands the folder on to
// the desktop's file manager. Returns above 31 on success, else
// ERROR_FILE_NOT_FOUND or ERROR_BAD_FORMAT.
UINT WinExec(LPCSTR lpCmdLine, UINT uCmdShow);
