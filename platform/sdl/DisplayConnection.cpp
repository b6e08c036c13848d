#include "platform/sdl/DisplayConnection.h"

#include <SDL_syswm.h>

namespace platform::sdl {

int DisplayConnectionFd(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE &&
        info.subsystem == SDL_SYSWM_X11 && info.info.x11.display != nullptr) {
        return ConnectionNumber(info.info.x11.display);
    }
#else
    (void)window;
#endif
    return -1;
}

std::optional<Point> QueryPointer(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11 || info.info.x11.display == nullptr) {
        return std::nullopt;
    }
    Display* display = info.info.x11.display;
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned mask = 0;
    if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &mask)) {
        return std::nullopt;  // the pointer is on another screen
    }
    return Point{rootX, rootY};
#else
    (void)window;
    return std::nullopt;
#endif
}

void ReceiveDisplayEvents() { SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); }

std::optional<Point> ButtonPointOfDisplayEvent(const SDL_SysWMmsg* message) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (message == nullptr || message->subsystem != SDL_SYSWM_X11) return std::nullopt;
    // Root coordinates: where the pointer was on the screen when the server
    // made the event, whichever window it is reported to.
    const XEvent& e = message->msg.x11.event;
    if (e.type != ButtonPress && e.type != ButtonRelease) return std::nullopt;
    return Point{e.xbutton.x_root, e.xbutton.y_root};
#else
    (void)message;
    return std::nullopt;
#endif
}

}  // namespace platform::sdl
