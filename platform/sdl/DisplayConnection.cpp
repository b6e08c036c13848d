#include "platform/sdl/DisplayConnection.h"

#include <SDL_syswm.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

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

std::optional<PointerState> QueryPointer(SDL_Window* window) {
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
  PointerState state{{rootX, rootY}, 0};
  if (mask & Button1Mask) state.buttons |= PointerState::kLeft;
  if (mask & Button2Mask) state.buttons |= PointerState::kMiddle;
  if (mask & Button3Mask) state.buttons |= PointerState::kRight;
  return state;
#else
  (void)window;
  return std::nullopt;
#endif
}

void RaiseWithoutFocus(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_X11 || info.info.x11.display == nullptr) {
    return;
  }
  XRaiseWindow(info.info.x11.display, info.info.x11.window);
  XFlush(info.info.x11.display);
#else
  (void)window;
#endif
}

void CompleteStartupNotice(SDL_Window* window) {
  const char* id = std::getenv("DESKTOP_STARTUP_ID");
  if (id == nullptr || *id == '\0') return;
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE &&
      info.subsystem == SDL_SYSWM_X11 && info.info.x11.display != nullptr) {
    Display* display = info.info.x11.display;
    // "remove: ID=<id>" with the id quoted, its quotes and backslashes
    // escaped, sent to the root window in pieces of 20 bytes with the
    // terminating NUL in the last one.
    std::string text = "remove: ID=\"";
    for (const char* c = id; *c != '\0'; ++c) {
      if (*c == '"' || *c == '\\') text += '\\';
      text += *c;
    }
    text += '"';
    const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
    const size_t total = text.size() + 1;
    for (size_t at = 0; at < total; at += 20) {
      XEvent e{};
      e.xclient.type = ClientMessage;
      e.xclient.display = display;
      e.xclient.window = info.info.x11.window;
      e.xclient.message_type = at == 0 ? begin : more;
      e.xclient.format = 8;
      std::memcpy(e.xclient.data.b, text.c_str() + at, std::min<size_t>(20, total - at));
      XSendEvent(display, DefaultRootWindow(display), False, PropertyChangeMask, &e);
    }
    XFlush(display);
  }
#else
  (void)window;
#endif
  unsetenv("DESKTOP_STARTUP_ID");
}

std::optional<std::string> DisplayResources() {
#if defined(SDL_VIDEO_DRIVER_X11)
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return std::nullopt;
  std::optional<std::string> text;
  if (const char* resources = XResourceManagerString(display)) text = resources;
  XCloseDisplay(display);
  return text;
#else
  return std::nullopt;
#endif
}

void ReceiveDisplayEvents() { SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); }

std::optional<PointerState> MotionOfDisplayEvent(const SDL_SysWMmsg* message) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (message == nullptr || message->subsystem != SDL_SYSWM_X11) return std::nullopt;
  const XEvent& e = message->msg.x11.event;
  if (e.type != MotionNotify) return std::nullopt;
  PointerState state{{e.xmotion.x_root, e.xmotion.y_root}, 0};
  if (e.xmotion.state & Button1Mask) state.buttons |= PointerState::kLeft;
  if (e.xmotion.state & Button2Mask) state.buttons |= PointerState::kMiddle;
  if (e.xmotion.state & Button3Mask) state.buttons |= PointerState::kRight;
  return state;
#else
  (void)message;
  return std::nullopt;
#endif
}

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
