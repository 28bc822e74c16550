#pragma once
// Starting another program without a shell. Every start of this layer goes
// through one starter, which a test can replace to see what would be started.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// program: a host path, or a bare name looked up in PATH when search is set.
// args: the argument vector, args[0] being the program's name.
// Returns 0 when the program started, else the errno of the failure.
using ProcessStarter = std::function<int(const std::string& program,
                                         const std::vector<std::string>& args, bool search)>;

// A program that the real start started, for whoever waits on it: its
// process id, and whether it has ended (the thread that reaps it tells).
class StartedChild {
public:
    explicit StartedChild(int pid) : FPid(pid) {}
    int Pid() const { return FPid; }
    // Waits up to Timeout for the child to end; true once it has ended.
    bool WaitForExit(std::chrono::milliseconds Timeout) const;
    // The reaper's report.
    void Ended();

private:
    const int FPid;
    mutable std::mutex FLock;
    mutable std::condition_variable FChanged;
    bool FEnded = false;
};

// child, when given, receives the started program; it stays empty when a
// test's starter took the start (nothing really started).
int StartProcess(const std::string& program, const std::vector<std::string>& args, bool search,
                 std::shared_ptr<StartedChild>* child = nullptr);

// Replaces the starter; an empty one restores the real start. Returns the
// starter that was in place.
ProcessStarter SetProcessStarter(ProcessStarter starter);

// The real start: posix_spawn, the child in a session of its own with default
// signal handling, reaped when it ends so that no zombie stays behind.
int SpawnProcess(const std::string& program, const std::vector<std::string>& args, bool search,
                 std::shared_ptr<StartedChild>* child = nullptr);

// Whether process pid is ancestor itself or one of its descendants, by the
// parent links of /proc. An unknown process (pid 0 or gone) is nobody's.
bool IsProcessOrDescendant(int pid, int ancestor);
