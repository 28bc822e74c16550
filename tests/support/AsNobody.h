#pragma once
// Runs one step of a test as an unprivileged user, for the checks that root
// would pass by ignoring permission bits: as root the step runs in a forked
// child that has dropped to nobody/nogroup; as any other user it runs in
// this process, which is unprivileged already. The step returns a text (its
// outcome, or what went wrong) that the test compares; an exception that
// escapes the step comes back as "exception: " + its what().
//
// Folders the step must reach have to be searchable by others: a fresh
// temporary folder is 0700.

#include <cstdio>
#include <exception>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

constexpr uid_t kNobodyUid = 65534;
constexpr gid_t kNogroupGid = 65534;

inline std::string RunStep(const std::function<std::string()>& step) {
    try {
        return step();
    } catch (const std::exception& e) {
        return std::string("exception: ") + e.what();
    } catch (...) {
        return "exception";
    }
}

inline std::string AsNobody(const std::function<std::string()>& step) {
    if (geteuid() != 0)
        return RunStep(step);
    int fds[2];
    if (pipe(fds) != 0)
        return "pipe failed";
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        return "fork failed";
    if (pid == 0) {
        close(fds[0]);
        std::string out;
        if (setgroups(0, nullptr) != 0 || setgid(kNogroupGid) != 0 || setuid(kNobodyUid) != 0)
            out = "could not become nobody";
        else
            out = RunStep(step);
        const char* p = out.data();
        size_t left = out.size();
        while (left > 0) {
            const ssize_t n = write(fds[1], p, left);
            if (n <= 0)
                break;
            p += n;
            left -= static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(fds[1]);
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child failed: " + out;
    return out;
}
