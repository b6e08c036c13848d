#include "tests/sdl/support/XSession.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace sdltest {

namespace {

Display* AsDisplay(void* d) { return static_cast<Display*>(d); }

}  // namespace

XSession::XSession(int width, int height) {
  installed_ = testsupport::XServerSession::Installed();
  if (!installed_ || !server_.Start({.width = width, .height = height})) return;
  display_ = XOpenDisplay(server_.Display().c_str());
}

XSession::~XSession() {
  if (display_ != nullptr) XCloseDisplay(AsDisplay(display_));
}

void XSession::MovePointer(platform::Point screen) {
  Display* d = AsDisplay(display_);
  XWarpPointer(d, None, DefaultRootWindow(d), 0, 0, 0, 0, screen.x, screen.y);
  XSync(d, False);
}

platform::Point XSession::Pointer() {
  Display* d = AsDisplay(display_);
  Window root = 0, child = 0;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned mask = 0;
  XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rootX, &rootY, &x, &y, &mask);
  return {rootX, rootY};
}

std::optional<platform::Argb> XSession::Pixel(platform::Point screen) {
  Display* d = AsDisplay(display_);
  const int w = DisplayWidth(d, DefaultScreen(d)), h = DisplayHeight(d, DefaultScreen(d));
  if (screen.x < 0 || screen.y < 0 || screen.x >= w || screen.y >= h) return std::nullopt;
  XImage* image = XGetImage(d, DefaultRootWindow(d), screen.x, screen.y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return std::nullopt;
  const unsigned long p = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  // A 24-bit TrueColor screen: 0xRRGGBB.
  return platform::MakeArgb(255, std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p));
}

}  // namespace sdltest
