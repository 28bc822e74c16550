#include "platform/win32/FileSearch.h"

#include "platform/win32/Paths.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

namespace {

// A name as characters compared without regard to case. A byte that is no
// part of a UTF-8 character stands for itself, above every character.
std::vector<UChar32> Chars(const std::string& s) {
    std::vector<UChar32> out;
    const auto* p = reinterpret_cast<const uint8_t*>(s.data());
    const auto n = static_cast<int32_t>(s.size());
    int32_t i = 0;
    while (i < n) {
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(p, i, n, c);
        if (c < 0) {
            i = start + 1;
            c = 0x110000 + p[start];
        } else {
            c = u_foldCase(c, U_FOLD_CASE_DEFAULT);
        }
        out.push_back(c);
    }
    return out;
}

// The mask's characters after the platform's translation of its wildcards:
// '?' is DOS_QM; '.' followed by '?', '*' or the end is DOS_DOT; '*' followed
// by '.' is DOS_STAR.
constexpr UChar32 kStar = -1, kDosStar = -2, kDosQm = -3, kDosDot = -4;

std::vector<UChar32> Expression(const std::string& mask) {
    std::vector<UChar32> e = Chars(mask);
    for (size_t i = 0; i < e.size(); ++i) {
        const UChar32 next = i + 1 < e.size() ? e[i + 1] : 0;
        if (e[i] == '?')
            e[i] = kDosQm;
        else if (e[i] == '*')
            e[i] = next == '.' ? kDosStar : kStar;
        else if (e[i] == '.' && (next == 0 || next == '?' || next == '*'))
            e[i] = kDosDot;
    }
    return e;
}

struct Search {
    DIR* dir = nullptr;
    std::string folder; // host form, with trailing slash or empty
    std::string mask;
};

// The next entry of the search that matches, filled into data.
bool Next(Search& s, WIN32_FIND_DATAA* data) {
    while (dirent* entry = readdir(s.dir)) {
        const std::string name = entry->d_name;
        if (!MatchesMask(name, s.mask))
            continue;
        const AnsiString programName = ProgramPath(name);
        if (programName.size() >= FIND_NAME_SIZE)
            continue;
        struct stat st {};
        bool isDir = false;
        if (fstatat(dirfd(s.dir), entry->d_name, &st, 0) == 0)
            isDir = S_ISDIR(st.st_mode);
        data->dwFileAttributes = isDir ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
        std::memcpy(data->cFileName, programName.c_str(), programName.size() + 1);
        return true;
    }
    return false;
}

} // namespace

bool MatchesMask(const std::string& name, const std::string& mask) {
    const std::vector<UChar32> n = Chars(name);
    const std::vector<UChar32> e = Expression(mask);
    size_t lastDot = n.size();
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i] == '.')
            lastDot = i;
    // can[j][i]: the expression from j matches the name from i. Filled from
    // the ends backwards, so the time stays linear in each length.
    std::vector<std::vector<char>> can(e.size() + 1, std::vector<char>(n.size() + 1, 0));
    can[e.size()][n.size()] = 1;
    for (size_t j = e.size(); j-- > 0;) {
        for (size_t i = n.size() + 1; i-- > 0;) {
            const bool more = i < n.size();
            const UChar32 c = more ? n[i] : 0;
            bool ok = false;
            switch (e[j]) {
            case kStar:
                ok = can[j + 1][i] || (more && can[j][i + 1]);
                break;
            case kDosStar: // any run of characters that stays before the name's last dot
                ok = can[j + 1][i] || (more && i < lastDot && can[j][i + 1]);
                break;
            case kDosQm: // one character, or none at a dot or at the end
                ok = (more && c != '.' && can[j + 1][i + 1]) ||
                     ((!more || c == '.') && can[j + 1][i]);
                break;
            case kDosDot: // a dot, or nothing at the end
                ok = (more && c == '.' && can[j + 1][i + 1]) || (!more && can[j + 1][i]);
                break;
            default:
                ok = more && c == e[j] && can[j + 1][i + 1];
                break;
            }
            can[j][i] = ok;
        }
    }
    return can[0][0];
}

HANDLE FindFirstFileA(LPCSTR lpFileName, WIN32_FIND_DATAA* lpFindFileData) {
    if (!lpFileName || !lpFindFileData)
        return INVALID_HANDLE_VALUE;
    const std::string host = HostPath(lpFileName);
    const size_t slash = host.rfind('/');
    auto* s = new Search;
    s->folder = slash == std::string::npos ? std::string() : host.substr(0, slash + 1);
    s->mask = slash == std::string::npos ? host : host.substr(slash + 1);
    s->dir = s->mask.empty() ? nullptr : opendir(s->folder.empty() ? "." : s->folder.c_str());
    if (!s->dir || !Next(*s, lpFindFileData)) {
        if (s->dir)
            closedir(s->dir);
        delete s;
        return INVALID_HANDLE_VALUE;
    }
    return s;
}

BOOL FindNextFileA(HANDLE hFindFile, WIN32_FIND_DATAA* lpFindFileData) {
    if (!hFindFile || hFindFile == INVALID_HANDLE_VALUE || !lpFindFileData)
        return FALSE;
    return Next(*static_cast<Search*>(hFindFile), lpFindFileData) ? TRUE : FALSE;
}

BOOL FindClose(HANDLE hFindFile) {
    if (!hFindFile || hFindFile == INVALID_HANDLE_VALUE)
        return FALSE;
    auto* s = static_cast<Search*>(hFindFile);
    closedir(s->dir);
    delete s;
    return TRUE;
}
