#include "tests/support/XServerSession.h"

#include <thread>
#include <vector>

#include "tests/support/System.h"

namespace testsupport {

bool XServerSession::Installed() { return sys::OnPath("Xvfb"); }

bool XServerSession::Start(const Options& options) {
  Stop();
  const std::string screen = std::to_string(options.width) + "x" + std::to_string(options.height) + "x24";
  std::vector<std::string> argv = {"Xvfb", "-displayfd", "1"};
  if (options.noReset) argv.push_back("-noreset");
  if (options.blackRoot) argv.push_back("-br");
  argv.insert(argv.end(), {"-screen", "0", screen, "-nolisten", "tcp"});
  if (!server_.Start(argv, EnvironmentWith({}), {.captureOutput = true, .errorFile = options.errorLog})) {
    error_ = server_.Error();
    return false;
  }
  // Xvfb prints its display number once it accepts clients.
  const auto line = server_.WaitForLine(
      [](const std::string& l) {
        return !l.empty() && l.find_first_not_of("0123456789") == std::string::npos;
      },
      0, options.startTimeout);
  if (!line) {
    error_ = "Xvfb printed no display number within " + std::to_string(options.startTimeout.count()) + " ms" +
             (options.errorLog.empty() ? "" : " (its log: " + options.errorLog + ")");
    server_.Stop();
    return false;
  }
  display_ = ":" + server_.Lines()[*line];
  return true;
}

void XServerSession::Stop() {
  server_.Stop();
  display_.clear();
  sys::ReleaseSocket(heldName_);
  heldName_ = -1;
}

void XServerSession::StopKeepingDisplay() {
  const std::string display = display_;
  if (display.empty()) return;
  // A server started with -displayfd takes the first number whose socket
  // name it can bind. Take the name the moment this server lets go of it,
  // before another test's server can.
  const std::string name = "/tmp/.X11-unix/X" + display.substr(1);
  server_.Terminate();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (heldName_ < 0 && std::chrono::steady_clock::now() < deadline) {
    heldName_ = sys::HoldAbstractSocketName(name);
    if (heldName_ < 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  server_.Stop();
  if (heldName_ < 0) error_ = "the display's socket name stayed taken after the server ended";
}

}  // namespace testsupport
