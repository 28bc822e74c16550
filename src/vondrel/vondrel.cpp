#include "vondrel/vondrel.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The file's layout, line by line (LF):
//   vondrel-state 1
//   name <name, encoded as in the file name>
//   version <version, encoded>
//   value <decimal, optional minus sign>
constexpr const char* kMagic = "vondrel-state 1\n";
// A file larger than this is no state file.
constexpr std::size_t kMaxFileSize = 4096;
// Longest file name used (bytes, below the file system's 255).
constexpr std::size_t kMaxFileName = 200;

std::string Encode(const std::string& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char b : bytes) {
        const bool plain = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') ||
                           (b >= '0' && b <= '9') || b == '_' || b == '-';
        if (plain) {
            out += static_cast<char>(b);
        } else {
            out += '%';
            out += digits[b >> 4];
            out += digits[b & 15];
        }
    }
    return out;
}

std::string Text(const char* s) {
    return s ? s : "";
}

// The folder for the files, without trailing slash; empty when no home is
// known.
std::string StateFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/')
        return std::string(state) + "/vondrel";
    std::string home;
    if (const char* h = std::getenv("HOME"); h && h[0] == '/') {
        home = h;
    } else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') {
        home = pw->pw_dir;
    }
    if (home.empty())
        return "";
    return home + "/.local/state/vondrel";
}

std::string FileName(const std::string& Key) {
    if (Key.size() <= kMaxFileName)
        return Key;
    // 64-bit FNV-1a of the whole key, after a cut that keeps %XX whole.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char b : Key)
        hash = (hash ^ b) * 0x100000001b3ull;
    std::size_t cut = kMaxFileName - 17;
    while (cut > 0 && Key.find('%', cut - 2) < cut)
        --cut;
    char tail[18];
    std::snprintf(tail, sizeof tail, "~%016llx", static_cast<unsigned long long>(hash));
    return Key.substr(0, cut) + tail;
}

struct TPair {
    std::string Folder; // empty: no place to keep state
    std::string Path;
    std::string Header; // the file's lines before the value
};

TPair PairOf(const char* AppName, const char* AppVersion) {
    TPair pair;
    const std::string name = Encode(Text(AppName));
    const std::string version = Encode(Text(AppVersion));
    pair.Folder = StateFolder();
    if (!pair.Folder.empty())
        pair.Path = pair.Folder + "/" + FileName(name + "@" + version) + ".state";
    pair.Header = std::string(kMagic) + "name " + name + "\nversion " + version + "\n";
    return pair;
}

bool ReadAll(const std::string& Path, std::string& Content) {
    const int fd = open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[kMaxFileSize + 1];
    std::size_t total = 0;
    bool ok = true;
    while (total < sizeof buffer) {
        const ssize_t n = read(fd, buffer + total, sizeof buffer - total);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ok = false;
        if (n <= 0)
            break;
        total += static_cast<std::size_t>(n);
    }
    close(fd);
    if (!ok || total > kMaxFileSize)
        return false;
    Content.assign(buffer, total);
    return true;
}

bool ParseValue(const std::string& Content, const std::string& Header, std::int32_t& Value) {
    if (Content.compare(0, Header.size(), Header) != 0)
        return false;
    const std::string line = Content.substr(Header.size());
    const std::string prefix = "value ";
    if (line.compare(0, prefix.size(), prefix) != 0 || line.size() < prefix.size() + 2 ||
        line.back() != '\n')
        return false;
    const char* first = line.data() + prefix.size();
    const char* last = line.data() + line.size() - 1;
    if (*first == '+')
        return false;
    std::int32_t v = 0;
    const auto [end, error] = std::from_chars(first, last, v);
    if (error != std::errc() || end != last)
        return false;
    Value = v;
    return true;
}

// Creates the folder and its missing parents, for the user alone.
bool MakeFolders(const std::string& Folder) {
    for (std::size_t at = 1; at <= Folder.size(); ++at) {
        if (at != Folder.size() && Folder[at] != '/')
            continue;
        const std::string part = Folder.substr(0, at);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat st {};
    return stat(Folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool WriteAll(int fd, const std::string& Data) {
    std::size_t done = 0;
    while (done < Data.size()) {
        const ssize_t n = write(fd, Data.data() + done, Data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool Store(const TPair& Pair, std::int32_t Value) {
    if (Pair.Path.empty() || !MakeFolders(Pair.Folder))
        return false;
    std::string temp = Pair.Path + ".XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    const std::string data = Pair.Header + "value " + std::to_string(Value) + "\n";
    bool ok = WriteAll(fd, data) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temp.c_str(), Pair.Path.c_str()) == 0;
    if (!ok) {
        unlink(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    if (const int dir = open(Pair.Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

} // namespace

extern "C" {

std::int32_t Check_Registry(const char* AppName, const char* AppVersion, std::int32_t* State) {
    std::int32_t value = 0;
    const TPair pair = PairOf(AppName, AppVersion);
    std::string content;
    if (pair.Path.empty() || !ReadAll(pair.Path, content) ||
        !ParseValue(content, pair.Header, value))
        value = 0;
    if (State)
        *State = value;
    return value;
}

std::int32_t Write_Registry(const char* AppName, const char* AppVersion, std::int32_t Value) {
    return Store(PairOf(AppName, AppVersion), Value) ? 1 : 0;
}
}
