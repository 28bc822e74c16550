#include "platform/win32/Internet.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <strings.h>
#include <thread>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

ConnectionProbe& Probe() {
    static ConnectionProbe probe;
    return probe;
}

struct TServer {
    std::string Host;
    std::string Port;
};

// scheme://[user@]host[:port][/...]; the scheme http or https in any case,
// the host a name or a bracketed IPv6 address.
bool ParseServer(const std::string& Url, TServer& Server) {
    const size_t colon = Url.find("://");
    if (colon == std::string::npos)
        return false;
    const std::string scheme = Url.substr(0, colon);
    std::string port;
    if (strcasecmp(scheme.c_str(), "http") == 0)
        port = "80";
    else if (strcasecmp(scheme.c_str(), "https") == 0)
        port = "443";
    else
        return false;
    const size_t start = colon + 3;
    std::string authority = Url.substr(start, Url.find_first_of("/?#", start) - start);
    if (const size_t at = authority.rfind('@'); at != std::string::npos)
        authority.erase(0, at + 1);
    std::string host = authority;
    std::string rest;
    if (!authority.empty() && authority[0] == '[') {
        const size_t close = authority.find(']');
        if (close == std::string::npos)
            return false;
        host = authority.substr(1, close - 1);
        rest = authority.substr(close + 1);
    } else if (const size_t c = authority.find(':'); c != std::string::npos) {
        host = authority.substr(0, c);
        rest = authority.substr(c);
    }
    if (!rest.empty()) {
        if (rest[0] != ':' || rest.size() == 1 || rest.size() > 6 ||
            rest.find_first_not_of("0123456789", 1) != std::string::npos)
            return false;
        const int number = std::stoi(rest.substr(1));
        if (number < 1 || number > 65535)
            return false;
        port = std::to_string(number);
    }
    if (host.empty() || host.find_first_of(" \t\r\n") != std::string::npos)
        return false;
    Server = {host, port};
    return true;
}

// The name lookup, which has no time-out of its own: it runs on a thread of
// its own, and a lookup that outlives the deadline finishes there unseen.
struct TLookup {
    std::mutex Mutex;
    std::condition_variable Done;
    bool Finished = false;
    addrinfo* Result = nullptr;
    ~TLookup() {
        if (Result)
            freeaddrinfo(Result);
    }
};

std::shared_ptr<TLookup> Lookup(const TServer& Server, Clock::time_point Deadline) {
    auto lookup = std::make_shared<TLookup>();
    std::thread([lookup, Server] {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_NUMERICSERV;
        addrinfo* result = nullptr;
        if (getaddrinfo(Server.Host.c_str(), Server.Port.c_str(), &hints, &result) != 0)
            result = nullptr;
        std::lock_guard<std::mutex> lock(lookup->Mutex);
        lookup->Result = result;
        lookup->Finished = true;
        lookup->Done.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lock(lookup->Mutex);
    if (!lookup->Done.wait_until(lock, Deadline, [&] { return lookup->Finished; }))
        return nullptr;
    return lookup;
}

int MillisecondsLeft(Clock::time_point Deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - Clock::now());
    return static_cast<int>(std::max<long long>(0, left.count()));
}

bool Connects(const addrinfo& Address, Clock::time_point Deadline) {
    const int fd = socket(Address.ai_family, Address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                          Address.ai_protocol);
    if (fd < 0)
        return false;
    bool connected = connect(fd, Address.ai_addr, Address.ai_addrlen) == 0;
    if (!connected && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        int ready = 0;
        do {
            ready = poll(&p, 1, MillisecondsLeft(Deadline));
        } while (ready < 0 && errno == EINTR);
        if (ready > 0) {
            int error = 0;
            socklen_t length = sizeof error;
            connected = getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
    }
    close(fd);
    return connected;
}

} // namespace

ConnectionProbe SetConnectionProbe(ConnectionProbe NewProbe) {
    return std::exchange(Probe(), std::move(NewProbe));
}

BOOL ProbeConnection(const std::string& Url, int TimeoutMs) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(TimeoutMs);
    TServer server;
    if (!ParseServer(Url, server))
        return FALSE;
    const std::shared_ptr<TLookup> lookup = Lookup(server, deadline);
    if (!lookup)
        return FALSE;
    for (const addrinfo* a = lookup->Result; a && Clock::now() < deadline; a = a->ai_next)
        if (Connects(*a, deadline))
            return TRUE;
    return FALSE;
}

BOOL InternetCheckConnectionA(LPCSTR lpszUrl, DWORD dwFlags, DWORD dwReserved) {
    (void)dwFlags;
    (void)dwReserved;
    if (!lpszUrl || !*lpszUrl)
        return FALSE;
    if (Probe())
        return Probe()(lpszUrl);
    return ProbeConnection(lpszUrl, ConnectionTimeoutMs);
}
