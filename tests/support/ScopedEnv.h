#pragma once
// Sets (or, with nullptr, unsets) an environment variable for the object's
// lifetime and puts the old state back afterwards.

#include <cstdlib>
#include <optional>
#include <string>

class ScopedEnv {
public:
    ScopedEnv(std::string Name, const char* Value) : name_(std::move(Name)) {
        if (const char* old = std::getenv(name_.c_str()))
            old_ = old;
        Set(Value);
    }
    ~ScopedEnv() { Set(old_ ? old_->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    void Set(const char* Value) {
        if (Value)
            setenv(name_.c_str(), Value, 1);
        else
            unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};
