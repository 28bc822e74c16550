#pragma once
// The program sees paths in the platform's form: backslash separators, text
// in the ANSI code page. The host wants slashes and UTF-8. These convert at
// every system call and back from a host path (a file dialog's answer).

#include "platform/rtl/System.h"

#include <string>

// Program form to host form: each backslash becomes a slash, the text UTF-8.
std::string HostPath(const AnsiString& programPath);
// Host form to program form: each slash becomes a backslash.
AnsiString ProgramPath(const std::string& hostPath);

// The folder of the running executable in program form, with its trailing
// backslash: /opt/quorvel/ is \opt\quorvel\.
AnsiString ExecutableFolder();
