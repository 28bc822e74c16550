#include "platform/win32/ProcessStart.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

ProcessStarter& Starter() {
    static ProcessStarter starter;
    return starter;
}

} // namespace

bool StartedChild::WaitForExit(std::chrono::milliseconds Timeout) const {
    std::unique_lock<std::mutex> lock(FLock);
    return FChanged.wait_for(lock, Timeout, [this] { return FEnded; });
}

void StartedChild::Ended() {
    {
        std::lock_guard<std::mutex> lock(FLock);
        FEnded = true;
    }
    FChanged.notify_all();
}

int SpawnProcess(const std::string& program, const std::vector<std::string>& args, bool search,
                 std::shared_ptr<StartedChild>* child) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    // The started program lives on its own, as on the platform: a signal to
    // this program's terminal or process group does not reach it.
    posix_spawnattr_setflags(&attr,
                             POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const int err = search
                        ? posix_spawnp(&pid, program.c_str(), nullptr, &attr, argv.data(), environ)
                        : posix_spawn(&pid, program.c_str(), nullptr, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (err != 0)
        return err;
    // A thread of its own waits for the child, so that it leaves no zombie;
    // a SIGCHLD handler or SIG_IGN would take the exit status from every
    // other part of the program that waits for a child of its own.
    auto started = std::make_shared<StartedChild>(pid);
    if (child)
        *child = started;
    std::thread([pid, started] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        started->Ended();
    }).detach();
    return 0;
}

int StartProcess(const std::string& program, const std::vector<std::string>& args, bool search,
                 std::shared_ptr<StartedChild>* child) {
    if (child)
        child->reset();
    if (Starter())
        return Starter()(program, args, search);
    return SpawnProcess(program, args, search, child);
}

namespace {

// The parent of a process from /proc/PID/stat ("pid (name) state ppid ...",
// the name may hold spaces and parentheses), or 0 when unknown.
int ParentOf(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(in, stat);
    const size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return 0;
    char state = 0;
    int parent = 0;
    if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &parent) != 2)
        return 0;
    return parent;
}

} // namespace

bool IsProcessOrDescendant(int pid, int ancestor) {
    // A chain of parents is short; the bound only guards against a loop
    // that pid reuse could build while the chain is read.
    for (int step = 0; pid > 1 && step < 64; ++step) {
        if (pid == ancestor)
            return true;
        pid = ParentOf(pid);
    }
    return false;
}

ProcessStarter SetProcessStarter(ProcessStarter starter) {
    ProcessStarter old = std::move(Starter());
    Starter() = std::move(starter);
    return old;
}
