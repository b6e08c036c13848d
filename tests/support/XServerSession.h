#pragma once
// A private X server for one test: Xvfb on a display number it picks itself
// (-displayfd), ended with the session. Every suite that needs real windows
// starts its server here.

#include <chrono>
#include <string>

#include "tests/support/ChildProcess.h"

namespace testsupport {

class XServerSession {
 public:
  struct Options {
    int width = 1280;
    int height = 900;
    // Keep the server when its last client has gone (a test that
    // connects again afterwards).
    bool noReset = false;
    // A black root window instead of the server's stipple (a test that
    // looks for a window's first painted pixels).
    bool blackRoot = false;
    std::string errorLog = {};  // the server's standard error ("" : /dev/null)
    std::chrono::milliseconds startTimeout = std::chrono::seconds(10);
  };

  XServerSession() = default;
  ~XServerSession() { Stop(); }
  XServerSession(const XServerSession&) = delete;
  XServerSession& operator=(const XServerSession&) = delete;

  // True when Xvfb is installed at all (a suite skips without it).
  static bool Installed();

  // Starts the server; false with Error() set when it did not come up.
  bool Start(const Options& options);
  void Stop();
  // Ends the server but keeps its display number taken until the session
  // ends, so no server started meanwhile (another test's) answers there:
  // a test can check what its clients do once their server has gone.
  void StopKeepingDisplay();

  bool Running() const { return !display_.empty() && heldName_ < 0; }
  // ":N", for DISPLAY; empty until started.
  const std::string& Display() const { return display_; }
  const std::string& Error() const { return error_; }

 private:
  ChildProcess server_;
  std::string display_;
  int heldName_ = -1;  // the socket name held after StopKeepingDisplay
  std::string error_;
};

}  // namespace testsupport
