#include "tests/e2e/support/XServer.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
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
  shotPath_ = (std::filesystem::temp_directory_path() /
               ("brontel-e2e-shot-" + std::to_string(getpid()) + ".png"))
                  .string();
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
  if (!RunCommand({"import", "-window", "root", "png:" + path}, ClientEnvironment(), kToolTimeout, &why)) {
    error_ = "import -window root: " + why;
    return false;
  }
  return true;
}

platform::Bitmap XServer::Screenshot() {
  if (!SaveScreenshot(shotPath_)) return {};
  platform::Bitmap shot = platform::LoadImageFile(shotPath_);
  std::filesystem::remove(shotPath_);
  if (shot.IsEmpty()) error_ = "the screenshot could not be read";
  return shot;
}

}  // namespace e2e
