#include "platform/win32/Desktop.h"

namespace {

class TNoDisplay : public Desktop {
public:
    bool Available() override { return false; }
    std::vector<HWND> TopLevelWindows() override { return {}; }
    std::string ClassOf(HWND) override { return {}; }
    std::string TitleOf(HWND) override { return {}; }
    int ProcessOf(HWND) override { return 0; }
    bool Shown(HWND) override { return false; }
    bool Restore(HWND) override { return false; }
    std::optional<LRESULT> Send(HWND, UINT, WPARAM, LPARAM, std::chrono::milliseconds) override {
        return std::nullopt;
    }
    ATOM AddAtom(const std::string&) override { return 0; }
};

Desktop*& Installed() {
    static Desktop* installed = nullptr;
    return installed;
}

} // namespace

std::unique_ptr<Desktop> NoDisplayDesktop() {
    return std::make_unique<TNoDisplay>();
}

Desktop& CurrentDesktop() {
    if (Installed())
        return *Installed();
    // Opened once, on the first lookup: a program that never looks for
    // another window never connects.
    static const std::unique_ptr<Desktop> real = [] {
        std::unique_ptr<Desktop> x11 = OpenX11Desktop(nullptr);
        return x11 ? std::move(x11) : NoDisplayDesktop();
    }();
    return *real;
}

Desktop* SetDesktop(Desktop* D) {
    Desktop* old = Installed();
    Installed() = D;
    return old;
}
