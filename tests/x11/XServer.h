#pragma once
// An X server of the test's own (Xvfb on a display it picks itself, so that
// parallel runs never share one), with or without a window manager
// (openbox) on it, and the converter's stand-in (tests/e2e/TestConverter.cpp)
// started on it. Everything started here is stopped when its object goes.
//
// Include after the program's headers: Xlib's macros (None, Bool, Status)
// would change what follows them.

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Last: Xlib's macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

extern char** environ;

namespace xtest {

using Env = std::map<std::string, std::string>;

// The process environment with Changes applied.
inline std::vector<std::string> EnvironmentWith(const Env& Changes) {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!Changes.count(entry.substr(0, entry.find('='))))
            out.push_back(entry);
    }
    for (const auto& [name, value] : Changes)
        out.push_back(name + "=" + value);
    return out;
}

// Starts a program with its output thrown away; 0 when it did not start.
// The program inherits every descriptor without close-on-exec.
inline pid_t Spawn(const std::vector<std::string>& Args, const Env& Changes = {}) {
    std::vector<char*> argv;
    for (const std::string& a : Args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::vector<std::string> env = EnvironmentWith(Changes);
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int err =
        posix_spawnp(&pid, Args[0].c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return err == 0 ? pid : 0;
}

inline void Stop(pid_t& Pid) {
    if (Pid <= 0)
        return;
    kill(Pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 200 && waitpid(Pid, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (waitpid(Pid, &status, WNOHANG) == 0) {
        kill(Pid, SIGKILL);
        waitpid(Pid, &status, 0);
    }
    Pid = 0;
}

// Polls Done every 10 ms for at most Seconds.
template <typename F> bool WaitUntil(F Done, double Seconds = 5) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(Seconds);
    while (!Done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class TXServer {
public:
    explicit TXServer(bool WindowManager) {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        FXvfb = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                       "-nolisten", "tcp", "-noreset"});
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty())
            return;
        Name = ":" + number;
        Probe = XOpenDisplay(Name.c_str());
        if (!Probe)
            return;
        if (WindowManager) {
            FManager = Spawn({"openbox", "--sm-disable"}, {{"DISPLAY", Name},
                                                           {"HOME", FHome.path()},
                                                           {"XDG_CONFIG_HOME", FHome / "config"},
                                                           {"XDG_CACHE_HOME", FHome / "cache"},
                                                           {"XDG_DATA_HOME", FHome / "data"}});
            if (!WaitUntil([this] { return ManagerRuns(); }, 10) || !ManagerManages())
                return;
        }
        Up = true;
    }
    ~TXServer() {
        Stop(FManager);
        if (Probe)
            XCloseDisplay(Probe);
        Stop(FXvfb);
    }
    TXServer(const TXServer&) = delete;
    TXServer& operator=(const TXServer&) = delete;

    std::string Name;
    bool Up = false;
    // The test's own connection, to look at the windows.
    Display* Probe = nullptr;

    Atom A(const char* AtomName) { return XInternAtom(Probe, AtomName, False); }

    std::vector<unsigned long> Longs(Window W, const char* Property, Atom Type) {
        Atom type = 0;
        int format = 0;
        unsigned long n = 0, after = 0;
        unsigned char* data = nullptr;
        std::vector<unsigned long> out;
        XSync(Probe, False);
        if (XGetWindowProperty(Probe, W, A(Property), 0, 1024, False, Type, &type, &format, &n,
                               &after, &data) == Success &&
            data && format == 32) {
            const auto* v = reinterpret_cast<const unsigned long*>(data);
            out.assign(v, v + n);
        }
        if (data)
            XFree(data);
        return out;
    }
    bool Viewable(Window W) {
        XWindowAttributes a{};
        return XGetWindowAttributes(Probe, W, &a) && a.map_state == IsViewable;
    }
    bool Iconic(Window W) {
        const auto s = Longs(W, "WM_STATE", A("WM_STATE"));
        return !s.empty() && s[0] == 3;
    }
    bool HasState(Window W, const char* State) {
        for (unsigned long s : Longs(W, "_NET_WM_STATE", XA_ATOM))
            if (s == A(State))
                return true;
        return false;
    }
    Window Active() {
        const auto a = Longs(DefaultRootWindow(Probe), "_NET_ACTIVE_WINDOW", XA_WINDOW);
        return a.empty() ? 0 : a[0];
    }
    std::string AtomName(unsigned long Number) {
        char* n = XGetAtomName(Probe, Number);
        std::string out = n ? n : "";
        if (n)
            XFree(n);
        return out;
    }

private:
    // The manager has come far enough to manage a window that maps: it
    // gives it WM_STATE. It names itself a moment before that, and a map
    // request that comes in between is lost, so the test window maps anew
    // until it is managed.
    bool ManagerManages() {
        return WaitUntil(
            [this] {
                const Window w =
                    XCreateSimpleWindow(Probe, DefaultRootWindow(Probe), 0, 0, 10, 10, 0, 0, 0);
                XMapWindow(Probe, w);
                XSync(Probe, False);
                const bool managed =
                    WaitUntil([&] { return !Longs(w, "WM_STATE", A("WM_STATE")).empty(); }, 0.3);
                XDestroyWindow(Probe, w);
                XSync(Probe, False);
                return managed;
            },
            10);
    }

    bool ManagerRuns() {
        const auto check = Longs(DefaultRootWindow(Probe), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
        return !check.empty() && Longs(check[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) == check;
    }

    TempDir FHome{"quorvel-openbox-"};
    pid_t FXvfb = 0;
    pid_t FManager = 0;
};

// The converter's stand-in, started on a server; each one's log lines.
class TConverters {
public:
    explicit TConverters(TXServer& Server) : FServer(Server) {}
    ~TConverters() {
        for (pid_t& p : FPids)
            Stop(p);
        for (pid_t p : Started())
            End(p);
    }
    TConverters(const TConverters&) = delete;
    TConverters& operator=(const TConverters&) = delete;

    struct TStarted {
        pid_t Pid = 0;
        Window Id = 0;
    };

    // Starts one with these settings and waits until its window is shown.
    TStarted Start(Env Settings = {}) {
        Settings["DISPLAY"] = FServer.Name;
        Settings["TEST_CONVERTER_LOG"] = Log();
        TStarted s;
        s.Pid = Spawn({TEST_CONVERTER_PATH}, Settings);
        EXPECT_NE(s.Pid, 0);
        FPids.push_back(s.Pid);
        WaitUntil([&] { return (s.Id = ShownWindow(s.Pid)) != 0; });
        if (s.Id == 0) {
            std::ifstream in(Log());
            const std::string log((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
            ADD_FAILURE() << "the converter's window did not show; its log:\n" << log;
        }
        return s;
    }
    // Stops the one of Pid, started here or by the program (whose start
    // reaps it).
    void End(pid_t Pid) {
        for (pid_t& p : FPids)
            if (p == Pid)
                Stop(p);
        if (Ours(Pid) && kill(Pid, SIGTERM) == 0)
            WaitUntil([this, Pid] { return !Ours(Pid); });
    }
    // Pid is a living converter that writes to this log.
    bool Ours(pid_t Pid) const {
        std::ifstream in("/proc/" + std::to_string(Pid) + "/environ", std::ios::binary);
        const std::string env((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
        return env.find("TEST_CONVERTER_LOG=" + Log() + '\0') != std::string::npos;
    }

    std::string Log() const { return FDir / "converter.log"; }
    // The log's lines of process Pid, without the pid.
    std::vector<std::string> Lines(pid_t Pid) const {
        std::vector<std::string> out;
        std::ifstream in(Log());
        const std::string prefix = std::to_string(Pid) + " ";
        for (std::string line; std::getline(in, line);)
            if (line.rfind(prefix, 0) == 0)
                out.push_back(line.substr(prefix.size()));
        return out;
    }
    std::vector<std::string> Messages(pid_t Pid) const {
        std::vector<std::string> out;
        for (const std::string& l : Lines(Pid))
            if (l.rfind("message ", 0) == 0)
                out.push_back(l);
        return out;
    }
    // The pids of every converter that logged its start.
    std::vector<pid_t> Started() const {
        std::vector<pid_t> out;
        std::ifstream in(Log());
        for (std::string line; std::getline(in, line);)
            if (line.size() > 8 && line.compare(line.size() - 8, 8, " started") == 0)
                out.push_back(std::stoi(line));
        return out;
    }
    Window ShownWindow(pid_t Pid) const {
        for (const std::string& l : Lines(Pid))
            if (l.rfind("shown ", 0) == 0)
                return std::stoul(l.substr(6), nullptr, 16);
        return 0;
    }

private:
    TXServer& FServer;
    TempDir FDir{"quorvel-converter-"};
    std::vector<pid_t> FPids;
};

} // namespace xtest
