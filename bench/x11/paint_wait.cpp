// Waits for the real window to show a command's end, for the window
// benchmarks (bench/window_session.sh): the pixels of a screen rectangle
// change from what they were when the wait began (the table repainted),
// and, when a title is given, the window bears that title.
//
//   quorvel_paint_wait WINDOW X Y WIDTH HEIGHT [TITLE]
//
// WINDOW is the window's id (as xdotool gives it), X Y WIDTH HEIGHT the
// rectangle in screen pixels (a width of 0: only the title). The program takes its reference image,
// prints "ready" and then polls the screen and the title without pause; it prints "paint MS" and,
// with a title, "title MS" with the moment each was first seen (milliseconds of the real-time
// clock, as `date +%s%3N`) and exits 0, or exits 1 after 30 seconds.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

long long NowMs() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// The rectangle's pixels of the screen, as one byte string.
bool Grab(Display* D, int X, int Y, unsigned W, unsigned H, std::string& Out) {
    XImage* image = XGetImage(D, DefaultRootWindow(D), X, Y, W, H, AllPlanes, ZPixmap);
    if (!image)
        return false;
    Out.assign(image->data, static_cast<std::size_t>(image->bytes_per_line) * H);
    XDestroyImage(image);
    return true;
}

// The window's title: _NET_WM_NAME (UTF-8), else WM_NAME.
std::string Title(Display* D, Window W) {
    static const Atom NetName = XInternAtom(D, "_NET_WM_NAME", False);
    static const Atom Utf8 = XInternAtom(D, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(D, W, NetName, 0, 1024, False, Utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
        return title;
    }
    char* name = nullptr;
    if (XFetchName(D, W, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6 && argc != 7) {
        std::fprintf(stderr, "usage: %s WINDOW X Y WIDTH HEIGHT [TITLE]\n", argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "paint_wait: no X display\n");
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    const auto w = static_cast<unsigned>(std::atoi(argv[4]));
    const auto h = static_cast<unsigned>(std::atoi(argv[5]));
    const char* wanted = argc == 7 ? argv[6] : nullptr;

    const bool paint = w > 0 && h > 0;
    if (!paint && !wanted) {
        std::fprintf(stderr, "paint_wait: nothing to wait for\n");
        return 2;
    }
    std::string before, now;
    if (paint && !Grab(d, x, y, w, h, before)) {
        std::fprintf(stderr, "paint_wait: the rectangle cannot be read\n");
        return 2;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    long long painted = paint ? 0 : -1, titled = wanted ? 0 : -1;
    const long long deadline = NowMs() + 30000;
    while ((painted == 0 || titled == 0) && NowMs() < deadline) {
        if (painted == 0 && Grab(d, x, y, w, h, now) && now != before)
            painted = NowMs();
        if (titled == 0 && Title(d, window) == wanted)
            titled = NowMs();
    }
    XCloseDisplay(d);
    if (painted == 0 || titled == 0)
        return 1;
    if (paint)
        std::printf("paint %lld\n", painted);
    if (wanted)
        std::printf("title %lld\n", titled);
    return 0;
}
