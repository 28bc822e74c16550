// The desktop on an X11 display (Desktop.h). This is the one file of the
// program that includes X's headers.
//
// Which windows are top-level. Under a window manager that keeps the client
// list (_NET_CLIENT_LIST on the root window, with a _NET_SUPPORTING_WM_CHECK
// window that names itself, so that a manager that has ended does not
// count), the windows of that list. Otherwise the root window's children,
// each taken to the client window that a reparenting manager put into its
// frame (the one with WM_STATE), else the child itself.
//
// Restoring. Under a window manager a minimised or hidden window is mapped
// again (the ICCCM's way back from the iconic state), a maximised one loses
// its maximised states, and the window is activated through
// _NET_ACTIVE_WINDOW. The activation comes as the user's request (source
// 2): the user chose the menu item or answered the question that restores
// it, and a manager would hold back an application's request as focus
// stealing. Without a manager the window is mapped and raised.
//
// Messages follow the exchange described in WindowCalls.h; the replies come
// to an input-only window of this connection that is never mapped.
//
// Errors. Another program's window can go away between two requests. The
// BadWindow that follows is caught while a call runs (TErrorTrap) instead of
// ending the program, as Xlib's default handler would. A connection that is
// lost (the server ended) leaves the desktop without a display from then on;
// Xlib would end the program there too.

#include "platform/win32/Desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <poll.h>

namespace {

Window Xid(HWND Handle) {
    return static_cast<Window>(reinterpret_cast<std::uintptr_t>(Handle));
}

HWND HandleOf(Window W) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(W));
}

// Catches the errors of one display while it lives; another display's
// errors go to the handler that was installed before.
class TErrorTrap {
public:
    explicit TErrorTrap(Display* D) : FDisplay(D) {
        XSync(D, False);
        Trapped = D;
        Code = 0;
        Previous = XSetErrorHandler(&Handler);
    }
    ~TErrorTrap() {
        XSync(FDisplay, False);
        XSetErrorHandler(Previous);
        Trapped = nullptr;
    }
    TErrorTrap(const TErrorTrap&) = delete;
    TErrorTrap& operator=(const TErrorTrap&) = delete;

    // A request since the trap was set has failed (waits for the answers).
    bool Failed() {
        XSync(FDisplay, False);
        return Code != 0;
    }

private:
    static int Handler(Display* D, XErrorEvent* E) {
        if (D == Trapped) {
            Code = E->error_code;
            return 0;
        }
        return Previous ? Previous(D, E) : 0;
    }

    Display* FDisplay;
    static inline Display* Trapped = nullptr;
    static inline int Code = 0;
    static inline XErrorHandler Previous = nullptr;
};

// Xlib first calls the process's I/O error handler when a connection is
// lost, and its default one ends the program. For the displays of this file
// the handler returns, so that Xlib goes on to the display's exit handler,
// which marks the desktop lost; other displays keep the handler that was
// installed before.
class TConnectionGuard {
public:
    static void Add(Display* D) {
        static const bool installed = [] {
            Previous() = XSetIOErrorHandler(&Handler);
            return true;
        }();
        (void)installed;
        Displays().push_back(D);
    }
    static void Remove(Display* D) {
        auto& all = Displays();
        all.erase(std::remove(all.begin(), all.end(), D), all.end());
    }

private:
    static int Handler(Display* D) {
        for (Display* d : Displays())
            if (d == D)
                return 0;
        return Previous() ? Previous()(D) : 0;
    }
    static std::vector<Display*>& Displays() {
        static std::vector<Display*> displays;
        return displays;
    }
    static XIOErrorHandler& Previous() {
        static XIOErrorHandler previous = nullptr;
        return previous;
    }
};

// _NET_WM_STATE's action that removes a state.
constexpr long NetWmStateRemove = 0;
// _NET_ACTIVE_WINDOW's source indication for a request of the user's.
constexpr long ActivateAsUser = 2;

class TX11Desktop : public Desktop {
public:
    explicit TX11Desktop(Display* D) : FDisplay(D), FRoot(DefaultRootWindow(D)) {
        const struct {
            const char* Name;
            Atom TX11Desktop::*Field;
        } table[] = {{"_NET_SUPPORTING_WM_CHECK", &TX11Desktop::WmCheck},
                     {"_NET_CLIENT_LIST", &TX11Desktop::ClientList},
                     {"_NET_WM_NAME", &TX11Desktop::NetWmName},
                     {"UTF8_STRING", &TX11Desktop::Utf8String},
                     {"_NET_WM_PID", &TX11Desktop::NetWmPid},
                     {"WM_STATE", &TX11Desktop::WmState},
                     {"_NET_WM_STATE", &TX11Desktop::NetWmState},
                     {"_NET_WM_STATE_HIDDEN", &TX11Desktop::StateHidden},
                     {"_NET_WM_STATE_MAXIMIZED_VERT", &TX11Desktop::StateMaxVert},
                     {"_NET_WM_STATE_MAXIMIZED_HORZ", &TX11Desktop::StateMaxHorz},
                     {"_NET_ACTIVE_WINDOW", &TX11Desktop::ActiveWindow},
                     {"QUORVEL_SENDMESSAGE", &TX11Desktop::MsgRequest},
                     {"QUORVEL_SENDMESSAGE_DONE", &TX11Desktop::MsgDone}};
        // One round trip for all of them.
        char* names[std::size(table)];
        Atom atoms[std::size(table)];
        for (size_t i = 0; i < std::size(table); ++i)
            names[i] = const_cast<char*>(table[i].Name);
        XInternAtoms(D, names, std::size(table), False, atoms);
        for (size_t i = 0; i < std::size(table); ++i)
            this->*table[i].Field = atoms[i];
        XSetWindowAttributes none{};
        FReply = XCreateWindow(D, FRoot, 0, 0, 1, 1, 0, 0, InputOnly, CopyFromParent, 0, &none);
        // A lost connection (the server ended) leaves the program running,
        // without a display, instead of ending it as Xlib would.
        TConnectionGuard::Add(D);
        XSetIOErrorExitHandler(D, &ConnectionLost, this);
        XFlush(D);
    }
    ~TX11Desktop() override {
        // A lost connection is closed too: Xlib frees it without a request.
        if (!FLost)
            XDestroyWindow(FDisplay, FReply);
        XCloseDisplay(FDisplay);
        TConnectionGuard::Remove(FDisplay);
    }

    bool Available() override { return !FLost; }

    std::vector<HWND> TopLevelWindows() override {
        std::vector<HWND> out;
        if (FLost)
            return out;
        TErrorTrap trap(FDisplay);
        if (WindowManagerRuns()) {
            for (unsigned long w : Longs(FRoot, ClientList, XA_WINDOW))
                out.push_back(HandleOf(w));
            if (!out.empty())
                return out;
        }
        for (Window child : Children(FRoot))
            out.push_back(HandleOf(ClientIn(child)));
        return out;
    }

    std::string ClassOf(HWND Window) override {
        if (FLost)
            return {};
        TErrorTrap trap(FDisplay);
        XClassHint hint{};
        std::string out;
        if (XGetClassHint(FDisplay, Xid(Window), &hint)) {
            if (hint.res_class)
                out = hint.res_class;
            XFree(hint.res_name);
            XFree(hint.res_class);
        }
        return out;
    }

    std::string TitleOf(HWND Window) override {
        if (FLost)
            return {};
        TErrorTrap trap(FDisplay);
        bool present = false;
        std::string title = Bytes(Xid(Window), NetWmName, Utf8String, &present);
        return present ? title : WmName(Xid(Window));
    }

    int ProcessOf(HWND Window) override {
        if (FLost)
            return 0;
        TErrorTrap trap(FDisplay);
        const auto pid = Longs(Xid(Window), NetWmPid, XA_CARDINAL);
        return pid.empty() ? 0 : static_cast<int>(pid[0]);
    }

    bool Shown(HWND Window) override {
        if (FLost)
            return false;
        TErrorTrap trap(FDisplay);
        return Viewable(Xid(Window)) || Iconic(Xid(Window));
    }

    bool Restore(HWND Handle) override {
        if (FLost)
            return false;
        TErrorTrap trap(FDisplay);
        const Window w = Xid(Handle);
        const bool viewable = Viewable(w);
        const bool iconic = Iconic(w);
        if (trap.Failed())
            return false;
        if (!WindowManagerRuns()) {
            XMapRaised(FDisplay, w);
            return viewable;
        }
        const auto states = Longs(w, NetWmState, XA_ATOM);
        auto has = [&](Atom a) {
            for (unsigned long s : states)
                if (s == a)
                    return true;
            return false;
        };
        if (!viewable || iconic || has(StateHidden))
            XMapWindow(FDisplay, w);
        else if (has(StateMaxVert) || has(StateMaxHorz))
            ToManager(w, NetWmState, NetWmStateRemove, static_cast<long>(StateMaxVert),
                      static_cast<long>(StateMaxHorz));
        ToManager(w, ActiveWindow, ActivateAsUser, CurrentTime, 0);
        return viewable || iconic;
    }

    std::optional<LRESULT> Send(HWND Handle, UINT Msg, WPARAM WParam, LPARAM LParam,
                                std::chrono::milliseconds Bound) override {
        if (FLost)
            return std::nullopt;
        TErrorTrap trap(FDisplay);
        const Window w = Xid(Handle);
        const unsigned long serial = ++FSerial & 0xFFFFFFFFul;
        // To learn that the window went away while the sender waits.
        XSelectInput(FDisplay, w, StructureNotifyMask);
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = MsgRequest;
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(Msg & 0xFFFFFFFFu);
        e.xclient.data.l[1] = static_cast<long>(static_cast<std::uint32_t>(WParam));
        e.xclient.data.l[2] = static_cast<long>(static_cast<std::int32_t>(LParam));
        e.xclient.data.l[3] = static_cast<long>(FReply);
        e.xclient.data.l[4] = static_cast<long>(serial);
        XSendEvent(FDisplay, w, False, NoEventMask, &e);
        std::optional<LRESULT> result;
        if (!trap.Failed())
            result = AwaitDone(w, serial, Bound);
        XSelectInput(FDisplay, w, NoEventMask);
        return result;
    }

    ATOM AddAtom(const std::string& Name) override {
        if (FLost)
            return 0;
        TErrorTrap trap(FDisplay);
        const Atom a = XInternAtom(FDisplay, Name.c_str(), False);
        if (trap.Failed() || a == None || a > 0xFFFF)
            return 0;
        return static_cast<ATOM>(a);
    }

private:
    static void ConnectionLost(Display*, void* Self) {
        static_cast<TX11Desktop*>(Self)->FLost = true;
    }

    // The acknowledgement of request serial, until the bound has passed or
    // the window is destroyed.
    std::optional<LRESULT> AwaitDone(Window W, unsigned long Serial,
                                     std::chrono::milliseconds Bound) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point deadline = Clock::now() + Bound;
        for (;;) {
            while (!FLost && XPending(FDisplay)) {
                XEvent e;
                XNextEvent(FDisplay, &e);
                if (e.type == ClientMessage && e.xclient.window == FReply &&
                    e.xclient.message_type == MsgDone && e.xclient.format == 32 &&
                    (static_cast<unsigned long>(e.xclient.data.l[0]) & 0xFFFFFFFFul) == Serial)
                    return static_cast<LRESULT>(static_cast<std::int32_t>(e.xclient.data.l[1]));
                if (e.type == DestroyNotify && e.xdestroywindow.window == W)
                    return std::nullopt;
                // Anything else, a late answer to an earlier request among
                // them, is not waited for.
            }
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 || FLost)
                return std::nullopt;
            pollfd p{ConnectionNumber(FDisplay), POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) < 0 && errno != EINTR)
                return std::nullopt;
        }
    }

    bool WindowManagerRuns() {
        const auto check = Longs(FRoot, WmCheck, XA_WINDOW);
        if (check.empty() || check[0] == None)
            return false;
        const auto self = Longs(check[0], WmCheck, XA_WINDOW);
        return !self.empty() && self[0] == check[0];
    }

    std::vector<Window> Children(Window W) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int n = 0;
        std::vector<Window> out;
        if (XQueryTree(FDisplay, W, &root, &parent, &children, &n) && children)
            out.assign(children, children + n);
        if (children)
            XFree(children);
        return out;
    }

    // The client window in a frame of a reparenting manager: the frame's
    // descendant with WM_STATE, else the frame itself.
    Window ClientIn(Window Frame) {
        if (HasProperty(Frame, WmState))
            return Frame;
        for (Window child : Children(Frame)) {
            if (HasProperty(child, WmState))
                return child;
            for (Window grandchild : Children(child))
                if (HasProperty(grandchild, WmState))
                    return grandchild;
        }
        return Frame;
    }

    bool HasProperty(Window W, Atom Property) {
        Atom type = None;
        int format = 0;
        unsigned long n = 0, after = 0;
        unsigned char* data = nullptr;
        const bool got = XGetWindowProperty(FDisplay, W, Property, 0, 0, False, AnyPropertyType,
                                            &type, &format, &n, &after, &data) == Success;
        if (data)
            XFree(data);
        return got && type != None;
    }

    // A property of format 32 (Xlib hands such values over as longs).
    std::vector<unsigned long> Longs(Window W, Atom Property, Atom Type) {
        Atom type = None;
        int format = 0;
        unsigned long n = 0, after = 0;
        unsigned char* data = nullptr;
        std::vector<unsigned long> out;
        if (XGetWindowProperty(FDisplay, W, Property, 0, 1L << 16, False, Type, &type, &format, &n,
                               &after, &data) == Success &&
            data && type == Type && format == 32) {
            const auto* values = reinterpret_cast<const unsigned long*>(data);
            out.assign(values, values + n);
        }
        if (data)
            XFree(data);
        return out;
    }

    // A property of format 8; Present tells whether the window has it.
    std::string Bytes(Window W, Atom Property, Atom Type, bool* Present) {
        Atom type = None;
        int format = 0;
        unsigned long n = 0, after = 0;
        unsigned char* data = nullptr;
        std::string out;
        *Present = false;
        if (XGetWindowProperty(FDisplay, W, Property, 0, 1L << 16, False, Type, &type, &format, &n,
                               &after, &data) == Success &&
            type == Type && format == 8) {
            *Present = true;
            if (data)
                out.assign(reinterpret_cast<const char*>(data), n);
        }
        if (data)
            XFree(data);
        return out;
    }

    // WM_NAME in UTF-8, from whichever encoding the window set it in.
    std::string WmName(Window W) {
        XTextProperty text{};
        if (!XGetWMName(FDisplay, W, &text))
            return {};
        std::string out;
        if (text.encoding == XA_STRING) {
            // ISO Latin-1.
            for (unsigned long i = 0; i < text.nitems; ++i) {
                const unsigned char c = text.value[i];
                if (c < 0x80) {
                    out += static_cast<char>(c);
                } else {
                    out += static_cast<char>(0xC0 | (c >> 6));
                    out += static_cast<char>(0x80 | (c & 0x3F));
                }
            }
        } else if (text.encoding == Utf8String) {
            out.assign(reinterpret_cast<const char*>(text.value), text.nitems);
        } else {
            char** list = nullptr;
            int count = 0;
            if (Xutf8TextPropertyToTextList(FDisplay, &text, &list, &count) >= Success && list) {
                for (int i = 0; i < count; ++i)
                    out += list[i];
                XFreeStringList(list);
            }
        }
        if (text.value)
            XFree(text.value);
        return out;
    }

    bool Viewable(Window W) {
        XWindowAttributes a{};
        return XGetWindowAttributes(FDisplay, W, &a) && a.map_state == IsViewable;
    }

    bool Iconic(Window W) {
        const auto state = Longs(W, WmState, WmState);
        // WM_STATE's first value is the state (ICCCM 4.1.3.1).
        return !state.empty() && state[0] == static_cast<unsigned long>(IconicState);
    }

    // A client message about W to the window manager (EWMH's requests).
    void ToManager(Window W, Atom Type, long L0, long L1, long L2) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = W;
        e.xclient.message_type = Type;
        e.xclient.format = 32;
        e.xclient.data.l[0] = L0;
        e.xclient.data.l[1] = L1;
        e.xclient.data.l[2] = L2;
        XSendEvent(FDisplay, FRoot, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    }

    Display* FDisplay;
    Window FRoot;
    Window FReply = 0;
    unsigned long FSerial = 0;
    bool FLost = false;
    Atom WmCheck = 0, ClientList = 0, NetWmName = 0, Utf8String = 0, NetWmPid = 0, WmState = 0,
         NetWmState = 0, StateHidden = 0, StateMaxVert = 0, StateMaxHorz = 0, ActiveWindow = 0,
         MsgRequest = 0, MsgDone = 0;
};

} // namespace

std::unique_ptr<Desktop> OpenX11Desktop(const char* Name) {
    Display* d = XOpenDisplay(Name);
    if (!d)
        return nullptr;
    return std::make_unique<TX11Desktop>(d);
}
