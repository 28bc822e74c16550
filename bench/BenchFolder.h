#pragma once
// A fresh folder under the system's temporary folder for a benchmark's
// files, removed with them.

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

struct TBenchFolder {
    TBenchFolder() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "quorvel-bench-XXXXXX").string();
        if (mkdtemp(tmpl.data()))
            Dir = tmpl;
    }
    ~TBenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(Dir, ec);
    }
    TBenchFolder(const TBenchFolder&) = delete;
    TBenchFolder& operator=(const TBenchFolder&) = delete;
    std::string Dir;
};
