#include "tests/e2e/support/XServer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

#include <cstdio>
#include <sstream>

#include "platform/gfx/ImageCodec.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

constexpr auto kToolTimeout = 5000ms;

}  // namespace

bool XServer::Start(const std::string& errorLog, const Screen& screen) {
  screen_ = screen;
  if (!server_.Start({.width = screen.width,
                      .height = screen.height,
                      .noReset = screen.keepRootProperties,
                      .errorLog = errorLog})) {
    error_ = server_.Error();
    return false;
  }
  return true;
}

std::vector<std::string> XServer::ClientEnvironment(
    std::vector<std::pair<std::string, std::string>> set) const {
  set.emplace_back("DISPLAY", Display());
  return EnvironmentWith(set);
}

bool XServer::SetResources(const std::string& text) {
  std::string why;
  if (RunCommand({"xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER", text},
                 ClientEnvironment(), kToolTimeout, &why)) {
    return true;
  }
  error_ = "xprop -set RESOURCE_MANAGER: " + why;
  return false;
}

std::optional<std::string> XServer::Xdotool(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  std::string why;
  std::optional<std::string> out = RunCommand(argv, ClientEnvironment(), kToolTimeout, &why);
  if (!out) {
    std::string joined;
    for (const std::string& a : argv) joined += (joined.empty() ? "" : " ") + a;
    error_ = joined + ": " + why;
  }
  return out;
}

std::vector<std::string> XServer::SearchWindows(const std::vector<std::string>& criteria) {
  // xdotool search ends with code 1 when nothing matches; that is an answer.
  std::vector<std::string> argv = {"xdotool", "search"};
  argv.insert(argv.end(), criteria.begin(), criteria.end());
  std::string why;
  const std::optional<std::string> out = RunCommand(argv, ClientEnvironment(), kToolTimeout, &why);
  std::vector<std::string> ids;
  if (!out) return ids;
  std::istringstream lines(*out);
  for (std::string id; std::getline(lines, id);) {
    if (!id.empty()) ids.push_back(id);
  }
  return ids;
}

std::vector<std::string> XServer::FindWindows(const std::string& namePattern) {
  return SearchWindows({"--name", namePattern});
}

std::optional<std::pair<std::string, platform::Rect>> XServer::FindLiveWindow(
    const std::string& namePattern) {
  for (const std::string& id : FindWindows(namePattern)) {
    if (std::optional<platform::Rect> rect = WindowRect(id)) return std::make_pair(id, *rect);
  }
  return std::nullopt;
}

std::vector<std::string> XServer::VisibleWindowsOf(int pid) {
  return SearchWindows({"--onlyvisible", "--pid", std::to_string(pid)});
}

std::optional<platform::Rect> XServer::WindowRect(const std::string& windowId) {
  std::optional<std::string> out = Xdotool({"getwindowgeometry", "--shell", windowId});
  if (!out) return std::nullopt;
  int x = 0, y = 0, w = 0, h = 0, found = 0;
  std::istringstream lines(*out);
  for (std::string line; std::getline(lines, line);) {
    found += std::sscanf(line.c_str(), "X=%d", &x) + std::sscanf(line.c_str(), "Y=%d", &y) +
             std::sscanf(line.c_str(), "WIDTH=%d", &w) + std::sscanf(line.c_str(), "HEIGHT=%d", &h);
  }
  if (found != 4) {
    error_ = "getwindowgeometry gave no position and size: " + *out;
    return std::nullopt;
  }
  return platform::Rect::FromXYWH(x, y, w, h);
}

bool XServer::SaveScreenshot(const std::string& path) {
  std::string why;
  // One thread: on a busy machine import's thread pool makes it crawl.
  if (RunCommand({"import", "-window", "root", "png:" + path},
                 ClientEnvironment({{"MAGICK_THREAD_LIMIT", "1"}}), 20s, &why)) {
    return true;
  }
  const platform::Bitmap screen = Capture({0, 0, Width(), Height()});
  if (!screen.IsEmpty() && platform::SavePng(screen, path)) return true;
  error_ = "import -window root: " + why + "; own capture: " + error_;
  return false;
}

platform::Bitmap XServer::Capture(const platform::Rect& area) {
  const platform::Rect r{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, Width()),
                         std::min(area.bottom, Height())};
  if (r.IsEmpty()) {
    error_ = "the area to capture lies off the screen";
    return {};
  }
  // A connection of its own for each picture: a connection kept open would
  // end the test process if the server went away.
  ::Display* display = XOpenDisplay(Display().c_str());
  if (!display) {
    error_ = "no connection to " + Display();
    return {};
  }
  platform::Bitmap out;
  XImage* image = XGetImage(display, DefaultRootWindow(display), r.left, r.top, unsigned(r.Width()),
                            unsigned(r.Height()), AllPlanes, ZPixmap);
  if (image && image->bits_per_pixel == 32) {
    out = platform::Bitmap(r.Width(), r.Height());
    for (int y = 0; y < r.Height(); ++y) {
      for (int x = 0; x < r.Width(); ++x) {
        const unsigned long p = XGetPixel(image, x, y);
        // The server's 24-bit TrueColor: red, green, blue from the high byte down.
        out.SetPixel(x, y, 0xFF000000u | platform::Argb(p & 0xFFFFFFu));
      }
    }
  } else {
    error_ = image ? "the server's pixels are not 32 bits wide" : "XGetImage failed";
  }
  if (image) XDestroyImage(image);
  XCloseDisplay(display);
  return out;
}

}  // namespace e2e
