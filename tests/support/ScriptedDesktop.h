#pragma once
// A desktop of scripted windows in place of the X display while it lives:
// what the window calls look up, restore, send and add is recorded.

#include "platform/win32/Desktop.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

inline HWND WindowId(std::uintptr_t Id) {
    return reinterpret_cast<HWND>(Id);
}

class ScriptedDesktop : public Desktop {
public:
    struct Window {
        HWND Handle;
        std::string Class; // UTF-8
        std::string Title; // UTF-8
        int Pid = 0;
        bool Shown = true;
    };
    struct Sent {
        HWND Window;
        UINT Msg;
        WPARAM WParam;
        LPARAM LParam;
        std::chrono::milliseconds Bound;
    };

    ScriptedDesktop() { FOld = SetDesktop(this); }
    ~ScriptedDesktop() override { SetDesktop(FOld); }
    ScriptedDesktop(const ScriptedDesktop&) = delete;
    ScriptedDesktop& operator=(const ScriptedDesktop&) = delete;

    // The script.
    bool Present = true;
    std::vector<Window> Windows;
    std::optional<LRESULT> SendResult = 0;
    // Runs before every listing of the windows (Lookups counts them).
    std::function<void()> OnLookup;
    std::function<void(const Sent&)> OnSend;

    // The record.
    int Lookups = 0;
    std::vector<HWND> Restored;
    std::vector<Sent> Sends;
    std::map<std::string, ATOM> Atoms;

    HWND Add(std::uintptr_t Id, std::string Class, std::string Title, int Pid = 0,
             bool IsShown = true) {
        Windows.push_back({WindowId(Id), std::move(Class), std::move(Title), Pid, IsShown});
        return WindowId(Id);
    }

    bool Available() override { return Present; }
    std::vector<HWND> TopLevelWindows() override {
        ++Lookups;
        if (OnLookup)
            OnLookup();
        std::vector<HWND> out;
        for (const Window& w : Windows)
            out.push_back(w.Handle);
        return out;
    }
    std::string ClassOf(HWND H) override { return Find(H) ? Find(H)->Class : ""; }
    std::string TitleOf(HWND H) override { return Find(H) ? Find(H)->Title : ""; }
    int ProcessOf(HWND H) override { return Find(H) ? Find(H)->Pid : 0; }
    bool Shown(HWND H) override { return Find(H) && Find(H)->Shown; }
    bool Restore(HWND H) override {
        Restored.push_back(H);
        return Shown(H);
    }
    std::optional<LRESULT> Send(HWND W, UINT Msg, WPARAM WParam, LPARAM LParam,
                                std::chrono::milliseconds Bound) override {
        Sends.push_back({W, Msg, WParam, LParam, Bound});
        if (OnSend)
            OnSend(Sends.back());
        return SendResult;
    }
    ATOM AddAtom(const std::string& Name) override {
        auto it = Atoms.find(Name);
        if (it == Atoms.end())
            it = Atoms.emplace(Name, static_cast<ATOM>(0xC000 + Atoms.size())).first;
        return it->second;
    }

private:
    Window* Find(HWND H) {
        auto it = std::find_if(Windows.begin(), Windows.end(),
                               [H](const Window& w) { return w.Handle == H; });
        return it == Windows.end() ? nullptr : &*it;
    }

    Desktop* FOld = nullptr;
};
