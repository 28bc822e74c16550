#pragma once
// Test helpers for the form tests: a fresh application object for one test,
// and a peer factory that records what it creates.

#include "platform/vcl/Application.h"
#include "platform/vcl/Menu.h"

#include <string>
#include <vector>

// Points Application at a new instance for the test's duration.
struct TLocalApplication {
    TApplication App{nullptr};
    TApplication* Saved;
    AnsiString SavedTitle;

    TLocalApplication() : Saved(Application), SavedTitle(App.Title()) { Application = &App; }
    ~TLocalApplication() {
        App.DestroyComponents();
        App.SetTitle(SavedTitle);
        Application = Saved;
    }
    TLocalApplication(const TLocalApplication&) = delete;
    TLocalApplication& operator=(const TLocalApplication&) = delete;
};

// One line per peer event: "create <name>", "menu <item> <bits>".
struct TPeerLog {
    std::vector<std::string> Lines;
};

class TRecordingPeer : public TFormPeer {
public:
    explicit TRecordingPeer(TPeerLog& Log) : FLog(Log) {}
    void Changed(TControl& Control, TChanges What) override {
        Control.TakeChanges();
        FLog.Lines.push_back("changed " + Control.Name() + " " + std::to_string(What));
    }
    void MenuChanged(TForm&, TMenuItem& Item, TChanges What) override {
        FLog.Lines.push_back("menu " + Item.Name() + " " + std::to_string(What));
    }

private:
    TPeerLog& FLog;
};

// Installs a factory that gives every control a TRecordingPeer.
struct TRecordingPeers {
    TPeerLog Log;
    TRecordingPeers() {
        SetPeerFactory([this](TControl& c) -> std::unique_ptr<TControlPeer> {
            Log.Lines.push_back("create " + c.Name());
            return std::make_unique<TRecordingPeer>(Log);
        });
    }
    ~TRecordingPeers() { SetPeerFactory({}); }
    TRecordingPeers(const TRecordingPeers&) = delete;
    TRecordingPeers& operator=(const TRecordingPeers&) = delete;

    std::vector<std::string> Matching(const std::string& Prefix) const {
        std::vector<std::string> out;
        for (const auto& l : Log.Lines)
            if (l.rfind(Prefix, 0) == 0)
                out.push_back(l);
        return out;
    }
};
