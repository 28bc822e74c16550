// The connection probe against servers of the test's own on 127.0.0.1: a
// listener (True), a closed port (False), a listener that never answers
// (False at the time-out), and addresses it cannot use (False at once).
#include "platform/win32/Internet.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A TCP socket on 127.0.0.1 at a port of the system's choosing.
class Listener {
public:
    explicit Listener(int Backlog = 8) {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(fd_, Backlog);
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    ~Listener() {
        for (int c : clients_)
            close(c);
        if (fd_ >= 0)
            close(fd_);
    }
    int Port() const { return port_; }
    // Stops listening: the port is closed from now on.
    void Close() {
        close(fd_);
        fd_ = -1;
    }
    // Fills the queue of connections not yet accepted, so that the system
    // drops every further connection request unanswered.
    void FillQueue() {
        for (int i = 0; i < 4; ++i) {
            const int c = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(static_cast<uint16_t>(port_));
            connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
            clients_.push_back(c);
        }
        usleep(100 * 1000);
    }

private:
    int fd_ = -1;
    int port_ = 0;
    std::vector<int> clients_;
};

std::string Local(int Port, const std::string& Path = "/") {
    return "http://127.0.0.1:" + std::to_string(Port) + Path;
}

double SecondsOf(const std::function<BOOL()>& Probe, BOOL& Result) {
    const auto t0 = Clock::now();
    Result = Probe();
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

TEST(InternetCheckConnection, AListenerAnswers) {
    Listener server;
    const std::string addresses[] = {
        Local(server.Port()),
        Local(server.Port(), "/bbs/kestrin/user.asp?&user=&hpsize=0"),
        "HTTP://user@127.0.0.1:" + std::to_string(server.Port()),
        "http://localhost:" + std::to_string(server.Port()) + "?q#f",
    };
    for (const std::string& a : addresses) {
        SCOPED_TRACE(a);
        EXPECT_EQ(InternetCheckConnectionA(a.c_str(), FLAG_ICC_FORCE_CONNECTION, 0), TRUE);
    }
}

TEST(InternetCheckConnection, AClosedPortIsFalse) {
    Listener server;
    const int port = server.Port();
    server.Close();
    BOOL result = TRUE;
    const double s = SecondsOf(
        [&] { return InternetCheckConnectionA(Local(port).c_str(), FLAG_ICC_FORCE_CONNECTION, 0); },
        result);
    EXPECT_EQ(result, FALSE);
    EXPECT_LT(s, 1.0);
}

TEST(InternetCheckConnection, AServerThatNeverAnswersIsFalseAtTheTimeOut) {
    Listener server(0);
    server.FillQueue();
    BOOL result = TRUE;
    const double s = SecondsOf(
        [&] {
            return InternetCheckConnectionA(Local(server.Port()).c_str(), FLAG_ICC_FORCE_CONNECTION,
                                            0);
        },
        result);
    EXPECT_EQ(result, FALSE);
    EXPECT_GE(s, ConnectionTimeoutMs / 1000.0 - 0.1);
    EXPECT_LT(s, ConnectionTimeoutMs / 1000.0 + 0.5);
}

TEST(InternetCheckConnection, AnAddressItCannotUseIsFalseAtOnce) {
    Listener server;
    const std::string port = std::to_string(server.Port());
    const char* const bad[] = {"",
                               "127.0.0.1",
                               "ftp://127.0.0.1/",
                               "http://",
                               "http:///path",
                               "http://127.0.0.1:/",
                               "http://127.0.0.1:0/",
                               "http://127.0.0.1:65536/",
                               "http://127.0.0.1:8x/",
                               "http://[::1/",
                               "http://a b/"};
    for (const char* a : bad) {
        SCOPED_TRACE(a);
        BOOL result = TRUE;
        const double s = SecondsOf(
            [&] { return InternetCheckConnectionA(a, FLAG_ICC_FORCE_CONNECTION, 0); }, result);
        EXPECT_EQ(result, FALSE);
        EXPECT_LT(s, 1.0);
    }
    EXPECT_EQ(InternetCheckConnectionA(nullptr, FLAG_ICC_FORCE_CONNECTION, 0), FALSE);
}

TEST(InternetCheckConnection, AScriptedProbeTakesThePlaceOfTheNetwork) {
    std::vector<std::string> asked;
    ConnectionProbe old = SetConnectionProbe([&](const std::string& Url) {
        asked.push_back(Url);
        return TRUE;
    });
    EXPECT_EQ(InternetCheckConnectionA("http://probe.test/", FLAG_ICC_FORCE_CONNECTION, 0), TRUE);
    EXPECT_EQ(InternetCheckConnectionA("", FLAG_ICC_FORCE_CONNECTION, 0), FALSE);
    SetConnectionProbe(old);
    EXPECT_EQ(asked, std::vector<std::string>{"http://probe.test/"});
}

} // namespace
