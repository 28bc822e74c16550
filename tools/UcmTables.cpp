// Build step: turns the Windows code-page tables (.ucm files) into the C++
// data of src/platform/win32/CodePageData.h.
//
//   UcmTables OUT.cpp PAGE FILE.ucm [PAGE FILE.ucm ...]
//
// Of each file it keeps the byte classes of its two <icu:state> lines and the
// mapping lines of the kinds the conversions use: |0 and |3 to read bytes,
// |0 and |1 to write them. Anything it does not understand stops the build
// with the file and line, so that a changed table can never turn into a
// silently different conversion.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Page {
    unsigned number = 0;
    // 's' single byte, 'l' lead byte, '-' no character of the page.
    std::string kinds = std::string(256, '-');
    // '1' where a byte may follow a lead byte.
    std::string trails = std::string(256, '0');
    std::map<std::uint16_t, std::uint16_t> toUnicode;   // bytes -> code unit
    std::map<std::uint16_t, std::uint16_t> fromUnicode; // code unit -> bytes
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    std::cerr << where << ": " << what << "\n";
    std::exit(1);
}

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

int Hex(const std::string& s, const std::string& where) {
    if (s.empty() || s.size() > 6)
        Fail(where, "bad hex number '" + s + "'");
    int v = 0;
    for (char c : s) {
        int d = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
        if (d < 0)
            Fail(where, "bad hex number '" + s + "'");
        v = v * 16 + d;
    }
    return v;
}

// One state line: "0-80, 81-fe:1, ff". State 0 may send a byte to state 1
// (a lead byte); state 1 has final entries only (trail bytes).
void ReadState(Page& page, int state, const std::string& line, const std::string& where) {
    std::stringstream in(line);
    std::string item;
    while (std::getline(in, item, ',')) {
        item = Trim(item);
        std::string next;
        if (const auto colon = item.find(':'); colon != std::string::npos) {
            next = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        if (item.find('.') != std::string::npos)
            Fail(where, "state actions are not supported: '" + item + "'");
        const auto dash = item.find('-');
        const int lo = Hex(item.substr(0, dash), where);
        const int hi = dash == std::string::npos ? lo : Hex(item.substr(dash + 1), where);
        if (lo > hi || hi > 0xFF)
            Fail(where, "bad byte range '" + item + "'");
        if (!next.empty() && (state != 0 || next != "1"))
            Fail(where, "only state 0 may lead to state 1");
        for (int b = lo; b <= hi; ++b) {
            if (state == 0)
                page.kinds[static_cast<size_t>(b)] = next.empty() ? 's' : 'l';
            else
                page.trails[static_cast<size_t>(b)] = '1';
        }
    }
}

Page ReadUcm(unsigned number, const std::string& file) {
    std::ifstream in(file);
    if (!in)
        Fail(file, "cannot be read");
    Page page;
    page.number = number;
    int states = 0;
    bool inMap = false;
    bool ended = false;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        const std::string where = file + ":" + std::to_string(n);
        line = Trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        if (!inMap) {
            if (line.rfind("<icu:state>", 0) == 0) {
                if (states == 2)
                    Fail(where, "more than two states are not supported");
                ReadState(page, states++, Trim(line.substr(11)), where);
            } else if (line == "CHARMAP") {
                if (states != 2)
                    Fail(where, "the table needs two <icu:state> lines before CHARMAP");
                inMap = true;
            }
            continue;
        }
        if (line == "END CHARMAP") {
            ended = true;
            break;
        }
        // <UXXXX> \xHH[\xHH] |F
        std::stringstream fields(line);
        std::string u, b, f;
        fields >> u >> b >> f;
        if (u.size() < 7 || u.rfind("<U", 0) != 0 || u.back() != '>' || f.size() != 2 ||
            f[0] != '|')
            Fail(where, "not a mapping line");
        const int code = Hex(u.substr(2, u.size() - 3), where);
        if (code > 0xFFFF)
            Fail(where, "code points outside the BMP are not supported");
        if (code >= 0xD800 && code <= 0xDFFF)
            Fail(where, "a surrogate is no character");
        if (code == 0xFFFE || code == 0xFFFF)
            Fail(where, "U+FFFE and U+FFFF are kept for the converter's own marks");
        if ((b.size() != 4 && b.size() != 8) || b[0] != '\\' || b[1] != 'x' ||
            (b.size() == 8 && (b[4] != '\\' || b[5] != 'x')))
            Fail(where, "one or two bytes expected");
        const int first = Hex(b.substr(2, 2), where);
        int bytes = first;
        if (b.size() == 8) {
            const int second = Hex(b.substr(6, 2), where);
            if (page.kinds[static_cast<size_t>(first)] != 'l' ||
                page.trails[static_cast<size_t>(second)] != '1')
                Fail(where, "the two bytes are no lead and trail byte of the states");
            bytes = first * 256 + second;
        } else if (page.kinds[static_cast<size_t>(first)] != 's') {
            Fail(where, "the byte is no single byte of the states");
        }
        const auto unit = static_cast<std::uint16_t>(code);
        const auto seq = static_cast<std::uint16_t>(bytes);
        const char kind = f[1];
        if (kind != '0' && kind != '1' && kind != '3')
            Fail(where, std::string("unsupported mapping kind |") + kind);
        if (kind == '0' || kind == '3')
            if (!page.toUnicode.emplace(seq, unit).second)
                Fail(where, "a second character for the same bytes");
        if (kind == '0' || kind == '1')
            if (!page.fromUnicode.emplace(unit, seq).second)
                Fail(where, "second bytes for the same character");
    }
    if (!ended)
        Fail(file, "no END CHARMAP");
    return page;
}

void WritePairs(std::ostream& out, const std::string& name,
                const std::map<std::uint16_t, std::uint16_t>& pairs) {
    out << "const std::uint32_t " << name << "[] = {";
    int column = 0;
    for (const auto& [key, value] : pairs) {
        if (column++ % 8 == 0)
            out << "\n   ";
        char buf[16];
        std::snprintf(buf, sizeof buf, " 0x%08X,", (unsigned{key} << 16) | value);
        out << buf;
    }
    out << "\n};\n\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) {
        std::cerr << "usage: UcmTables OUT.cpp PAGE FILE.ucm [PAGE FILE.ucm ...]\n";
        return 2;
    }
    std::vector<Page> pages;
    for (int i = 2; i < argc; i += 2)
        pages.push_back(ReadUcm(static_cast<unsigned>(std::stoul(argv[i])), argv[i + 1]));

    std::ostringstream out;
    out << "// Generated by tools/UcmTables.cpp from the Windows code-page tables; do not edit.\n"
           "#include \"platform/win32/CodePageData.h\"\n\n"
           "namespace {\n\n";
    for (const Page& p : pages) {
        const std::string n = std::to_string(p.number);
        WritePairs(out, "kToUnicode" + n, p.toUnicode);
        WritePairs(out, "kFromUnicode" + n, p.fromUnicode);
    }
    out << "} // namespace\n\n"
           "const TCodePageData kCodePageData[] = {\n";
    for (const Page& p : pages) {
        const std::string n = std::to_string(p.number);
        out << "    {" << n << ",\n     \"" << p.kinds << "\",\n     \"" << p.trails << "\",\n"
            << "     kToUnicode" << n << ", sizeof kToUnicode" << n << " / sizeof kToUnicode" << n
            << "[0],\n     kFromUnicode" << n << ", sizeof kFromUnicode" << n
            << " / sizeof kFromUnicode" << n << "[0]},\n";
    }
    out << "};\n\nconst std::size_t kCodePageDataCount = " << pages.size() << ";\n";

    std::ofstream file(argv[1]);
    file << out.str();
    return file ? 0 : 1;
}
