#pragma once
// The rows of the benchmarks' tables: the character pairs of the real
// substitution tables data/opencc/TSCharacters.txt and STCharacters.txt
// (source character, tab, targets), or of the folder that QUORVEL_DATA_DIR
// names; without them, a generated run of CJK pairs.

#include "platform/win32/CodePages.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace bench {

using Pair = std::pair<char16_t, char16_t>;

// The first character of the source and of the targets of every line.
inline std::vector<Pair> ReadTable(const std::string& File) {
    std::vector<Pair> pairs;
    std::ifstream in(File);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const auto tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        const WideString from = Utf8ToWide(line.substr(0, tab));
        const WideString to = Utf8ToWide(line.substr(tab + 1));
        if (!from.empty() && !to.empty())
            pairs.emplace_back(from[0], to[0]);
    }
    return pairs;
}

// Origin says where the pairs came from, for the benchmark's label.
inline std::vector<Pair> SourcePairs(std::string& Origin) {
    std::vector<Pair> pairs;
    const char* dir = std::getenv("QUORVEL_DATA_DIR");
    if (!dir || !*dir)
        dir = QUORVEL_DEFAULT_DATA_DIR;
    for (const char* name : {"/opencc/TSCharacters.txt", "/opencc/STCharacters.txt"}) {
        auto more = ReadTable(std::string(dir) + name);
        pairs.insert(pairs.end(), more.begin(), more.end());
    }
    if (!pairs.empty()) {
        Origin = "opencc tables";
        return pairs;
    }
    Origin = "generated CJK pairs";
    for (char16_t u = 0x4E00; u < 0x4E00 + 9000; ++u)
        pairs.emplace_back(u, static_cast<char16_t>(u + 1));
    return pairs;
}

} // namespace bench
