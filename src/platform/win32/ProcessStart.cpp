#include "platform/win32/ProcessStart.h"

#include <cerrno>
#include <csignal>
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

int SpawnProcess(const std::string& program, const std::vector<std::string>& args, bool search) {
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
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return 0;
}

int StartProcess(const std::string& program, const std::vector<std::string>& args, bool search) {
    if (Starter())
        return Starter()(program, args, search);
    return SpawnProcess(program, args, search);
}

ProcessStarter SetProcessStarter(ProcessStarter starter) {
    ProcessStarter old = std::move(Starter());
    Starter() = std::move(starter);
    return old;
}
