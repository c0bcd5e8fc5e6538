// Asks an X11 window to close the way a window manager would: a WM_DELETE_WINDOW client
// message. The end-to-end test runs without a window manager, and the xdotool it relies on
// can only destroy a window, which is not what a user closing it does.
//
// Usage: e2e_wm_close WINDOW_ID   (DISPLAY must be set)

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool g_xError = false;

int recordError(Display* display, XErrorEvent* event) {
    char text[256];
    XGetErrorText(display, event->error_code, text, sizeof text);
    std::fprintf(stderr, "e2e_wm_close: X error: %s\n", text);
    g_xError = true;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: e2e_wm_close WINDOW_ID\n");
        return 2;
    }
    char* end = nullptr;
    const Window window = std::strtoul(argv[1], &end, 0);
    if (end == argv[1] || *end != '\0' || window == 0) {
        std::fprintf(stderr, "e2e_wm_close: not a window id: %s\n", argv[1]);
        return 2;
    }

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "e2e_wm_close: cannot open display\n");
        return 2;
    }
    XSetErrorHandler(recordError);

    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);

    // A client that does not list WM_DELETE_WINDOW would ignore the message; say so
    // rather than leave the caller waiting for an exit that never comes.
    bool listed = false;
    Atom* list = nullptr;
    int count = 0;
    if (XGetWMProtocols(display, window, &list, &count)) {
        for (int i = 0; i < count; ++i)
            listed = listed || list[i] == deleteWindow;
        XFree(list);
    }
    if (!listed || g_xError) {
        std::fprintf(stderr, "e2e_wm_close: window 0x%lx does not take WM_DELETE_WINDOW\n", window);
        XCloseDisplay(display);
        return 1;
    }

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    const bool failed = g_xError;
    XCloseDisplay(display);
    return failed ? 1 : 0;
}
