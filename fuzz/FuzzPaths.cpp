// Any host path (any bytes but NUL) survives the trip to the program's form
// and back, and the program's form never holds a slash; any program path
// maps to a host path without NUL.
#include "platform/win32/CodePages.h"
#include "platform/win32/Paths.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string bytes(reinterpret_cast<const char*>(Data), Size);
    if (bytes.find('\0') != std::string::npos)
        return -1;

    const AnsiString program = ProgramPath(bytes);
    if (program.find('/') != AnsiString::npos)
        std::abort();
    if (HostPath(program) != bytes)
        std::abort();

    // The same bytes read as a path the program built.
    const std::string host = HostPath(bytes);
    if (host.find('\0') != std::string::npos)
        std::abort();
    return 0;
}
