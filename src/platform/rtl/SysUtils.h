#pragma once
// The platform's base exception, its input/output exception with the
// platform's error codes and messages, and the small conversions and file
// test the program uses.

#include "platform/rtl/System.h"

#include <exception>
#include <functional>
#include <utility>

// The platform's root of the program's exceptions: a message and nothing
// else. The application's default handler shows Message.
class Exception : public std::exception {
public:
    explicit Exception(AnsiString Msg) : Message(std::move(Msg)) {}
    const char* what() const noexcept override { return Message.c_str(); }

    AnsiString Message;
};

// The platform's error codes that this layer raises. They are the platform's
// numbers, not the host's errno values.
constexpr Integer ioFileNotFound = 2;
constexpr Integer ioPathNotFound = 3;
constexpr Integer ioTooManyOpenFiles = 4;
constexpr Integer ioAccessDenied = 5;
constexpr Integer ioInvalidHandle = 6;
constexpr Integer ioNotEnoughMemory = 8;
constexpr Integer ioGeneralFailure = 31; // any host failure without a closer code
constexpr Integer ioSharingViolation = 32;
constexpr Integer ioFileExists = 80;
constexpr Integer ioInvalidName = 123;
constexpr Integer ioNameTooLong = 206;
constexpr Integer ioReadBeyondEnd = 100; // a read delivered fewer bytes than asked
constexpr Integer ioDiskFull = 101;      // a write wrote fewer bytes than asked
constexpr Integer ioFileNotOpen = 103;

// A failed step of a file operation, with the platform's code.
class EInOutError : public Exception {
public:
    explicit EInOutError(Integer Code);

    Integer ErrorCode;
};

// "File not found" and the other fixed texts; "I/O error %d" for any other
// code.
AnsiString InOutErrorMessage(Integer Code);

// The platform's code for a host errno value.
Integer IOErrorCodeOfErrno(int Errno);

AnsiString IntToStr(long long Value);
// Upper-case digits, at least Digits of them; a negative value shows its
// 32-bit two's complement, as on the platform.
AnsiString IntToHex(Integer Value, Integer Digits);

// A file of that name (a program path) exists; a folder does not count.
Boolean FileExists(const AnsiString& FileName);
// Told of every answer FileExists gives, right after the test and before the
// caller acts on it: a test changes the file there, as another program can
// between a command's test and its use of the file. Returns the watch that
// was in place; an empty one is none.
using TFileExistsWatch = std::function<void(const AnsiString& FileName, Boolean Exists)>;
TFileExistsWatch SetFileExistsWatch(TFileExistsWatch Watch);
// Deletes the file (a program path); false when it cannot be deleted (no
// such file, a folder, no right to remove it from its folder).
Boolean DeleteFile(const AnsiString& FileName);
