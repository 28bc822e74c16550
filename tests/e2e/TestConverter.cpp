// A stand-in for the converter in the tests: an X11 program with one
// top-level window, class "TForm1" and title "Tamblix" unless told
// otherwise, that takes the program's window messages (the exchange of
// src/platform/win32/WindowCalls.h), acknowledges each one and writes a line
// to a log for everything it sees. It is built for the tests only and never
// installed.
//
// It is started without arguments (the editor starts it so); what it does is
// set by the environment:
//   TEST_CONVERTER_LOG       file the lines are appended to (else stderr)
//   TEST_CONVERTER_TITLE     the window's title
//   TEST_CONVERTER_LEGACY_TITLE  1: the title in WM_NAME only, as older
//                            programs set it (else in _NET_WM_NAME too)
//   TEST_CONVERTER_CLASS     the class part of WM_CLASS
//   TEST_CONVERTER_DELAY_MS  milliseconds to wait before the window is mapped
//   TEST_CONVERTER_MINIMIZE  1: minimises itself once shown
//   TEST_CONVERTER_MAXIMIZE  1: asks to be mapped maximised
//   TEST_CONVERTER_NO_ACK    1: never acknowledges a message
//
// Log lines, each written whole and starting with the process id:
//   PID started
//   PID shown WINDOW                  (WINDOW in hexadecimal, 0x...)
//   PID message MSG WPARAM LPARAM     (hexadecimal, the 32-bit values)
//   PID message MSG WPARAM LPARAM atom NAME   (when LPARAM names an atom)
//   PID client-message TYPE           (any other ClientMessage)
//   PID closed                        (WM_DELETE_WINDOW; it then ends)

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

int LogFd = 2;

void Log(const std::string& Line) {
    const std::string whole = std::to_string(getpid()) + " " + Line + "\n";
    // One write per line: several converters can share a log.
    if (write(LogFd, whole.data(), whole.size()) < 0)
        std::exit(3);
}

bool Flag(const char* Name) {
    const char* v = std::getenv(Name);
    return v && std::strcmp(v, "1") == 0;
}

std::string Env(const char* Name, const char* Default) {
    const char* v = std::getenv(Name);
    return v ? v : Default;
}

std::string Hex(unsigned long V) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%lx", V);
    return buf;
}

int Ignore(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

int main() {
    const std::string log = Env("TEST_CONVERTER_LOG", "");
    if (!log.empty()) {
        LogFd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (LogFd < 0)
            return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        Log("no-display");
        return 1;
    }
    // An atom that names nothing, or a reply window that is gone, must not
    // end the program.
    XSetErrorHandler(&Ignore);
    Log("started");

    const std::string title = Env("TEST_CONVERTER_TITLE", "Tamblix");
    const std::string cls = Env("TEST_CONVERTER_CLASS", "TForm1");
    const Atom request = XInternAtom(d, "QUORVEL_SENDMESSAGE", False);
    const Atom done = XInternAtom(d, "QUORVEL_SENDMESSAGE_DONE", False);
    const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    Atom deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);

    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 100, 100, 320, 200, 0, 0,
                                         WhitePixel(d, DefaultScreen(d)));
    XClassHint hint{const_cast<char*>("tamblix"), const_cast<char*>(cls.c_str())};
    XSetClassHint(d, w, &hint);
    XStoreName(d, w, title.c_str());
    if (!Flag("TEST_CONVERTER_LEGACY_TITLE"))
        XChangeProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), utf8, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(title.data()),
                        static_cast<int>(title.size()));
    const long pid = getpid();
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    XSetWMProtocols(d, w, &deleteWindow, 1);
    if (Flag("TEST_CONVERTER_MAXIMIZE")) {
        const Atom states[] = {XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_VERT", False),
                               XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", False)};
        XChangeProperty(d, w, XInternAtom(d, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(states), 2);
    }
    XSelectInput(d, w, StructureNotifyMask);
    const long delay = std::atol(Env("TEST_CONVERTER_DELAY_MS", "0").c_str());
    if (delay > 0) {
        XFlush(d);
        usleep(static_cast<useconds_t>(delay) * 1000);
    }
    XMapWindow(d, w);
    XFlush(d);

    const bool minimize = Flag("TEST_CONVERTER_MINIMIZE");
    const bool acknowledge = !Flag("TEST_CONVERTER_NO_ACK");
    bool shown = false;
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify && e.xmap.window == w && !shown) {
            shown = true;
            if (minimize)
                XIconifyWindow(d, w, DefaultScreen(d));
            XSync(d, False);
            Log("shown " + Hex(w));
        } else if (e.type == ClientMessage && e.xclient.message_type == request &&
                   e.xclient.format == 32) {
            const unsigned long msg = e.xclient.data.l[0] & 0xFFFFFFFFul;
            const unsigned long wparam = e.xclient.data.l[1] & 0xFFFFFFFFul;
            const unsigned long lparam = e.xclient.data.l[2] & 0xFFFFFFFFul;
            std::string line = "message " + Hex(msg) + " " + Hex(wparam) + " " + Hex(lparam);
            if (lparam != 0 && lparam <= 0xFFFF) {
                if (char* name = XGetAtomName(d, lparam)) {
                    line += std::string(" atom ") + name;
                    XFree(name);
                }
            }
            Log(line);
            if (acknowledge) {
                XEvent reply{};
                reply.xclient.type = ClientMessage;
                reply.xclient.window = static_cast<Window>(e.xclient.data.l[3]);
                reply.xclient.message_type = done;
                reply.xclient.format = 32;
                reply.xclient.data.l[0] = e.xclient.data.l[4];
                reply.xclient.data.l[1] = 0;
                reply.xclient.data.l[2] = static_cast<long>(w);
                XSendEvent(d, reply.xclient.window, False, NoEventMask, &reply);
                XFlush(d);
            }
        } else if (e.type == ClientMessage && e.xclient.message_type == protocols &&
                   static_cast<Atom>(e.xclient.data.l[0]) == deleteWindow) {
            Log("closed");
            break;
        } else if (e.type == ClientMessage) {
            char* name = XGetAtomName(d, e.xclient.message_type);
            Log(std::string("client-message ") + (name ? name : "?"));
            if (name)
                XFree(name);
        }
    }
    XDestroyWindow(d, w);
    XCloseDisplay(d);
    return 0;
}
