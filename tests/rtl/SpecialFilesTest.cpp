// Names that are no file: a FIFO, a device, a socket and a symbolic-link
// loop, given to each way the program opens files. None may wait (a FIFO
// without its other end would hold the window for ever: an alarm ends the
// test program if a call blocks), and each fails with the platform's error.
#include "platform/rtl/Classes.h"
#include "platform/rtl/RecordFile.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/TextFile.h"
#include "platform/win32/Paths.h"
#include "support/IOErrorCode.h"
#include "support/TempDir.h"
#include "support/WithinSeconds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

std::string OpenErrorOf(const std::function<void()>& Step) {
    try {
        Step();
    } catch (const EFOpenError& e) {
        return e.Message;
    }
    return "";
}

struct TSpecial {
    const char* Kind;
    std::function<std::string(const TempDir&)> Make; // its host path
    Integer Code;                                    // of the record and text files' error
    const char* Reason;                              // of the string list's error
};

class SpecialFiles : public ::testing::TestWithParam<TSpecial> {};

TEST_P(SpecialFiles, AreRefusedAtOnceByEveryOpen) {
    TempDir dir;
    const std::string host = GetParam().Make(dir);
    ASSERT_FALSE(host.empty());
    const AnsiString name = ProgramPath(host);

    TRecordFile record(8);
    EXPECT_EQ(WithinSeconds(
                  5, [&] { return CodeOf([&] { record.Reset(name, TFileAccess::ReadOnly); }); }),
              GetParam().Code);

    TStringList lines;
    const std::string message =
        WithinSeconds(5, [&] { return OpenErrorOf([&] { lines.LoadFromFile(name); }); });
    EXPECT_EQ(message, "Cannot open file \"" + name + "\". " + GetParam().Reason);
    EXPECT_EQ(lines.Count(), 0);

    TTextFile text;
    const Integer code = WithinSeconds(5, [&] { return CodeOf([&] { text.Rewrite(name); }); });
    EXPECT_EQ(code, GetParam().Code);
}

const TSpecial kSpecials[] = {
    {"Fifo",
     [](const TempDir& d) {
         const std::string p = d / "pipe";
         return mkfifo(p.c_str(), 0666) == 0 ? p : std::string();
     },
     5, "Permission denied"},
    {"CharacterDevice", [](const TempDir&) { return std::string("/dev/zero"); }, 5,
     "Permission denied"},
    {"Socket",
     [](const TempDir& d) {
         const std::string p = d / "sock";
         const int s = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un addr{};
         addr.sun_family = AF_UNIX;
         p.copy(addr.sun_path, sizeof addr.sun_path - 1);
         const bool ok = bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
         close(s);
         return ok ? p : std::string();
     },
     5, "No such device or address"},
    {"SymbolicLinkLoop",
     [](const TempDir& d) {
         const std::string a = d / "a", b = d / "b";
         return symlink(b.c_str(), a.c_str()) == 0 && symlink(a.c_str(), b.c_str()) == 0
                    ? a
                    : std::string();
     },
     3, "Too many levels of symbolic links"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialFiles, ::testing::ValuesIn(kSpecials),
                         [](const auto& Info) { return std::string(Info.param.Kind); });

} // namespace
