#pragma once
// Takes the place of the real process start while it lives and records
// every start asked for.

#include "platform/win32/ProcessStart.h"

#include <string>
#include <vector>

class StarterSpy {
public:
    struct Start {
        std::string program;
        std::vector<std::string> args;
        bool search;
    };

    explicit StarterSpy(int result = 0) {
        old_ = SetProcessStarter([this, result](const std::string& program,
                                                const std::vector<std::string>& args, bool search) {
            starts.push_back({program, args, search});
            return result;
        });
    }
    ~StarterSpy() { SetProcessStarter(old_); }
    StarterSpy(const StarterSpy&) = delete;
    StarterSpy& operator=(const StarterSpy&) = delete;

    std::vector<Start> starts;

private:
    ProcessStarter old_;
};
