#include "tests/e2e/support/XServer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>

#include <cstdio>
#include <sstream>

#include "platform/gfx/ImageCodec.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

constexpr auto kToolTimeout = 5000ms;

}  // namespace

bool XServer::Start(const std::string& errorLog) {
  const std::string size = std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
  if (!server_.Start({"Xvfb", "-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp"},
                     EnvironmentWith({}), {.captureOutput = true, .errorFile = errorLog})) {
    error_ = server_.Error();
    return false;
  }
  // Xvfb prints its display number once it accepts clients.
  const auto line = server_.WaitForLine(
      [](const std::string& l) { return !l.empty() && l.find_first_not_of("0123456789") == std::string::npos; },
      0, 10s);
  if (!line) {
    error_ = "Xvfb printed no display number within 10 s (its log: " + errorLog + ")";
    server_.Stop();
    return false;
  }
  display_ = ":" + server_.Lines()[*line];
  return true;
}

std::vector<std::string> XServer::ClientEnvironment(
    std::vector<std::pair<std::string, std::string>> set) const {
  set.emplace_back("DISPLAY", display_);
  return EnvironmentWith(set);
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

std::vector<std::string> XServer::FindWindows(const std::string& namePattern) {
  // xdotool search ends with code 1 when nothing matches; that is an answer.
  std::string why;
  std::optional<std::string> out =
      RunCommand({"xdotool", "search", "--name", namePattern}, ClientEnvironment(), kToolTimeout, &why);
  std::vector<std::string> ids;
  if (!out) return ids;
  std::istringstream lines(*out);
  for (std::string id; std::getline(lines, id);) {
    if (!id.empty()) ids.push_back(id);
  }
  return ids;
}

std::vector<std::string> XServer::VisibleWindowsOf(int pid) {
  std::string why;
  std::optional<std::string> out = RunCommand({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid)},
                                              ClientEnvironment(), kToolTimeout, &why);
  std::vector<std::string> ids;
  if (!out) return ids;
  std::istringstream lines(*out);
  for (std::string id; std::getline(lines, id);) {
    if (!id.empty()) ids.push_back(id);
  }
  return ids;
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
  if (RunCommand({"import", "-window", "root", "png:" + path}, ClientEnvironment({{"MAGICK_THREAD_LIMIT", "1"}}),
                 20s, &why)) {
    return true;
  }
  const platform::Bitmap screen = Capture({0, 0, kScreenWidth, kScreenHeight});
  if (!screen.IsEmpty() && platform::SavePng(screen, path)) return true;
  error_ = "import -window root: " + why + "; own capture: " + error_;
  return false;
}

platform::Bitmap XServer::Capture(const platform::Rect& area) {
  const platform::Rect r{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, kScreenWidth),
                         std::min(area.bottom, kScreenHeight)};
  if (r.IsEmpty()) {
    error_ = "the area to capture lies off the screen";
    return {};
  }
  // A connection of its own for each picture: a connection kept open would
  // end the test process if the server went away.
  ::Display* display = XOpenDisplay(display_.c_str());
  if (!display) {
    error_ = "no connection to " + display_;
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
