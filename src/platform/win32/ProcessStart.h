#pragma once
// Starting another program without a shell. Every start of this layer goes
// through one starter, which a test can replace to see what would be started.

#include <functional>
#include <string>
#include <vector>

// program: a host path, or a bare name looked up in PATH when search is set.
// args: the argument vector, args[0] being the program's name.
// Returns 0 when the program started, else the errno of the failure.
using ProcessStarter = std::function<int(const std::string& program,
                                         const std::vector<std::string>& args, bool search)>;

int StartProcess(const std::string& program, const std::vector<std::string>& args, bool search);

// Replaces the starter; an empty one restores the real start. Returns the
// starter that was in place.
ProcessStarter SetProcessStarter(ProcessStarter starter);

// The real start: posix_spawn, the child in a session of its own with default
// signal handling, reaped when it ends so that no zombie stays behind.
int SpawnProcess(const std::string& program, const std::vector<std::string>& args, bool search);
