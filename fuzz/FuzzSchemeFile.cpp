// Arbitrary bytes as a scheme file: loading reads at most the one record and
// never fails but on a short file; the table then holds 1 to 22,001 rows,
// shown in the mode the TypeCode names (or the mode it had), and a second
// pass through the buffer changes nothing.
#include "platform/rtl/SysUtils.h"
#include "platform/win32/Paths.h"
#include "table/CodeUnit.h"
#include "table/GridPanel.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

const std::string& FilePath() {
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir && *dir ? dir : "/tmp") + "/quorvel-fuzz-scheme-" +
               std::to_string(getpid()) + ".zqs";
    }();
    return path;
}

bool ValidTypeCode(Integer t) {
    return t / 10 >= 1 && t / 10 <= 5 && t % 10 >= 1 && t % 10 <= 5;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size > 100000)
        return -1;
    {
        std::FILE* f = std::fopen(FilePath().c_str(), "wb");
        if (!f)
            std::abort();
        if (Size)
            std::fwrite(Data, 1, Size, f);
        std::fclose(f);
    }

    static auto* Panel = new TGridPanel(nullptr);
    static TGridPanel::TNoPauseScope NoPause(Panel);
    const Integer typeBefore = Panel->GetTypeCode();

    TCodes codes;
    try {
        codes.LoadFromFile(ProgramPath(FilePath()));
    } catch (const Exception&) {
        // Only a file shorter than one record may fail.
        if (Size >= static_cast<size_t>(SchemeRecordSize))
            std::abort();
        return 0;
    }
    if (Size < static_cast<size_t>(SchemeRecordSize))
        std::abort();

    codes.ToGrid(Panel);
    const Integer rows = Panel->GetRowCount();
    if (rows < 1 || rows > MaxCodeCount)
        std::abort();
    const Integer loaded = codes.FScheme.TypeCode;
    const Integer expectedType = ValidTypeCode(loaded) ? loaded : typeBefore;
    if (Panel->GetTypeCode() != expectedType)
        std::abort();

    // The table holds only what its codes keep: through the buffer once more,
    // the record comes out the same. Each row is kept on its own, so the
    // second trip is made for tables of up to 2,000 rows only, which keeps
    // the full tables (their first trip checked above) fast to fuzz.
    TCodes first, second;
    first.FromGrid(Panel);
    if (first.FScheme.Count != rows)
        std::abort();
    if (rows > 2000)
        return 0;
    first.ToGrid(Panel);
    second.FromGrid(Panel);
    if (second.FScheme.TypeCode != first.FScheme.TypeCode ||
        second.FScheme.Count != first.FScheme.Count)
        std::abort();
    if (std::memcmp(second.FScheme.Items.data(), first.FScheme.Items.data(),
                    sizeof first.FScheme.Items) != 0)
        std::abort();
    return 0;
}
