#include "platform/desktop/unmanaged_window.h"

#include <SDL_syswm.h>

#include <optional>

namespace zandrel {
namespace {

struct X11Window {
    Display* display;
    ::Window window;
};

std::optional<X11Window> x11WindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return X11Window{info.info.x11.display, info.info.x11.window};
}

// The window that the property names, if any. A window that is gone is only reported to the error handler.
std::optional<::Window> windowNamedBy(Display* display, ::Window on, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* value = nullptr;
    const int status = XGetWindowProperty(display, on, property, 0, 1, False, XA_WINDOW, &type, &format,
                                          &count, &left, &value);
    std::optional<::Window> named;
    if (status == Success && type == XA_WINDOW && format == 32 && count == 1) {
        named = *reinterpret_cast<::Window*>(value);
    }
    if (value) XFree(value);
    return named;
}

int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

// A window manager that follows the common conventions names a window of its own on the root window, and
// that window names itself. A manager that has gone may leave the name of a window that is gone too.
bool isUnmanaged(SDL_Window* window) {
    const auto x11 = x11WindowOf(window);
    if (!x11) return false;
    Display* display = x11->display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const auto manager = windowNamedBy(display, DefaultRootWindow(display), check);
    if (!manager) return true;

    XSync(display, False);
    const auto previous = XSetErrorHandler(ignoreError);
    const bool alive = windowNamedBy(display, *manager, check) == manager;
    XSync(display, False);
    XSetErrorHandler(previous);
    return !alive;
}

void placeOnTop(SDL_Window* window, const SDL_Rect& box) {
    const auto x11 = x11WindowOf(window);
    if (!x11) return;
    XMoveResizeWindow(x11->display, x11->window, box.x, box.y, static_cast<unsigned>(box.w),
                      static_cast<unsigned>(box.h));
    XRaiseWindow(x11->display, x11->window);
    XFlush(x11->display);
}

}  // namespace zandrel
