#pragma once
// A private X server for one journey: Xvfb on a display number it picks
// itself (-displayfd), and the X tools run against it: xdotool for input and
// window queries, import for screenshots.

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/XServerSession.h"

namespace e2e {

// The journeys' child processes are the shared ones.
using testsupport::ChildProcess;
using testsupport::EnvironmentWith;
using testsupport::RunCommand;

// The screen of a journey's X server.
struct XScreen {
  int width = 1280;
  int height = 900;
  // The server keeps what its clients set on the root window (resources
  // such as Xft.dpi) after the last of them has gone.
  bool keepRootProperties = false;
};

class XServer {
 public:
  static constexpr int kScreenWidth = XScreen{}.width;
  static constexpr int kScreenHeight = XScreen{}.height;

  using Screen = XScreen;

  // Starts the server; false with Error() set when it did not come up.
  bool Start(const std::string& errorLog, const Screen& screen = {});
  int Width() const { return screen_.width; }
  int Height() const { return screen_.height; }
  void Stop() { server_.Stop(); }

  const std::string& Display() const { return server_.Display(); }
  const std::string& Error() const { return error_; }

  // The environment for clients of this server: the given one with DISPLAY.
  std::vector<std::string> ClientEnvironment(std::vector<std::pair<std::string, std::string>> set = {}) const;

  // Sets the server's resource text (what xrdb would load: "Xft.dpi:\t192\n"),
  // which clients read as they connect; a server that keeps root
  // properties keeps it for the next client.
  bool SetResources(const std::string& text);

  // xdotool with the given arguments; its output, or nothing (Error() says why).
  std::optional<std::string> Xdotool(const std::vector<std::string>& args);

  // Ids of the windows whose name matches the regular expression.
  std::vector<std::string> FindWindows(const std::string& namePattern);

  // Of the windows whose name matches, the first that still exists, with its
  // rectangle: a window found by name may be gone a moment later (a toolkit
  // that replaces a window it created), so both are read together.
  std::optional<std::pair<std::string, platform::Rect>> FindLiveWindow(const std::string& namePattern);

  // Ids of the shown windows of process `pid`.
  std::vector<std::string> VisibleWindowsOf(int pid);

  // The window's rectangle on the screen; nothing when it has gone.
  std::optional<platform::Rect> WindowRect(const std::string& windowId);

  // The part `area` of the screen as a picture, read from the server
  // directly (fast, also on a busy machine); empty on failure (Error() says why).
  platform::Bitmap Capture(const platform::Rect& area);
  // The whole screen written to a PNG file with `import -window root`, or
  // from Capture() when import fails; false when neither worked.
  bool SaveScreenshot(const std::string& path);

 private:
  Screen screen_;
  // Ids of the windows `xdotool search` finds with these criteria.
  std::vector<std::string> SearchWindows(const std::vector<std::string>& criteria);

  testsupport::XServerSession server_;
  std::string error_;
};

}  // namespace e2e
