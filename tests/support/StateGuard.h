#pragma once
// Fails a test that leaves the program's global state other than it found
// it: each test program runs its tests one after another in one process (and
// a developer runs them so), so a focus, a shift state, an application
// object, a backend or a global variable left behind changes what the next
// test sees.
//
// A test program lists what it watches once, with WatchState(name, reader);
// the guard reads every value before each test and again after it, and adds
// a failure naming each value that changed.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class TStateGuard : public ::testing::EmptyTestEventListener {
public:
    using TReader = std::function<std::string()>;

    static TStateGuard& Instance() {
        // Owned by GoogleTest's listener list once appended.
        static TStateGuard* guard = [] {
            auto* g = new TStateGuard;
            ::testing::UnitTest::GetInstance()->listeners().Append(g);
            return g;
        }();
        return *guard;
    }

    void Watch(std::string Name, TReader Reader) {
        FWatched.emplace_back(std::move(Name), std::move(Reader));
    }

    void OnTestStart(const ::testing::TestInfo&) override {
        FBefore.clear();
        for (const auto& w : FWatched)
            FBefore.push_back(w.second());
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        for (size_t i = 0; i < FWatched.size() && i < FBefore.size(); ++i) {
            std::string after = FWatched[i].second();
            if (after != FBefore[i])
                ADD_FAILURE() << "the test left global state behind: " << FWatched[i].first
                              << " was \"" << FBefore[i] << "\", is \"" << after << "\"";
        }
    }

private:
    TStateGuard() = default;
    std::vector<std::pair<std::string, TReader>> FWatched;
    std::vector<std::string> FBefore;
};

inline bool WatchState(std::string Name, TStateGuard::TReader Reader) {
    TStateGuard::Instance().Watch(std::move(Name), std::move(Reader));
    return true;
}

// An environment variable's value, or "(unset)".
inline std::string EnvironmentText(const char* Name) {
    const char* value = std::getenv(Name);
    return value ? std::string("\"") + value + "\"" : std::string("(unset)");
}

// The address of an object as text, "nil" for none.
inline std::string AddressText(const void* P) {
    return P ? std::to_string(reinterpret_cast<std::uintptr_t>(P)) : std::string("nil");
}
