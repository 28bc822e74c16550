#pragma once
// Writing a whole file so that a failed write never destroys the file it
// replaces.

#include "platform/rtl/System.h"

#include <cstddef>

// Makes the file FileName (a program path) hold exactly the Size bytes at
// Data. The bytes go to a new file in the same folder, which is flushed to
// the disk and then renamed over FileName, taking the replaced file's
// permission bits (and, where the process may, its owner). A file that the
// process may not open for writing is refused with code 5 before anything
// is written, as an in-place write would be refused: renaming alone would
// replace it. On any failure the temporary file is removed, FileName is as
// it was, and EInOutError carries the platform's code (101 when the device
// is full). A symbolic link is followed: the file it names is replaced.
void ReplaceFileContents(const AnsiString& FileName, const void* Data, std::size_t Size);
