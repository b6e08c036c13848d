#include "tests/support/XServerSession.h"

#include <vector>

#include "tests/support/System.h"

namespace testsupport {

bool XServerSession::Installed() { return sys::OnPath("Xvfb"); }

bool XServerSession::Start(const Options& options) {
  Stop();
  const std::string screen = std::to_string(options.width) + "x" + std::to_string(options.height) + "x24";
  std::vector<std::string> argv = {"Xvfb", "-displayfd", "1"};
  if (options.noReset) argv.push_back("-noreset");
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
}

}  // namespace testsupport
