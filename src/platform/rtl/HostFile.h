#pragma once
// The host's file descriptors under the platform's error rules: every call
// takes a program path or a descriptor and raises EInOutError with the
// platform's code when the host fails. Used by the text, record and string
// list files of this layer.

#include "platform/rtl/System.h"

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace hostfile {

// Raises EInOutError with the platform's code for Errno.
[[noreturn]] void Raise(int Errno);

// open(2) that never waits: a FIFO without a writer (or, for writing,
// without a reader) and a device open at once or fail. Returns -1 with errno
// set on failure. The descriptor blocks as usual unless Flags ask otherwise.
int OpenNoWait(const std::string& HostName, int Flags, mode_t Mode = 0666);

// Whether Fd is a regular file or a folder: what the platform's file calls
// can name. FIFOs, sockets and devices are none of these.
bool IsFileOrFolder(int Fd);

// open(2) of a host path; on failure raises the code of errno. With O_CREAT
// a missing file cannot be the cause of ENOENT, only a missing folder of the
// path, which the platform reports as "path not found". A path that names a
// FIFO, a socket or a device is refused with "access denied" (code 5), as
// the platform refuses a name that is no file: opening one could wait for
// ever for the other end, or read without end.
int Open(const std::string& HostName, int Flags, mode_t Mode = 0666);

// Writes all Size bytes. A write that stops short, or fails for want of
// space, raises code 101; any other failure its own code.
void WriteAll(int Fd, const void* Data, std::size_t Size);

// Reads until Size bytes are in or the file ends; returns the count.
std::size_t ReadUpTo(int Fd, void* Data, std::size_t Size);

// close(2); raises when the host reports a failure (the descriptor is gone
// in any case).
void Close(int Fd);

// close(2) without raising, for clean-up paths.
void CloseQuietly(int Fd) noexcept;

} // namespace hostfile
