#include "tests/e2e/support/StartupNotices.h"

#include <X11/Xlib.h>

#include <thread>

namespace e2e {

StartupNotices::~StartupNotices() {
  if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

bool StartupNotices::Listen(const std::string& name) {
  Display* display = XOpenDisplay(name.c_str());
  if (!display) return false;
  display_ = display;
  begin_ = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
  more_ = XInternAtom(display, "_NET_STARTUP_INFO", False);
  // The notices are sent to the root window for PropertyChangeMask.
  XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
  XSync(display, False);
  return true;
}

std::optional<std::string> StartupNotices::Next(std::chrono::milliseconds timeout) {
  auto* display = static_cast<Display*>(display_);
  if (!display) return std::nullopt;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    while (XPending(display) > 0) {
      XEvent e;
      XNextEvent(display, &e);
      if (e.type != ClientMessage || e.xclient.format != 8) continue;
      if (e.xclient.message_type == begin_) {
        partial_.clear();
      } else if (e.xclient.message_type != more_) {
        continue;
      }
      for (int i = 0; i < 20; ++i) {
        const char c = e.xclient.data.b[i];
        if (c == '\0') {
          std::string notice = std::move(partial_);
          partial_.clear();
          return notice;
        }
        partial_ += c;
      }
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace e2e
