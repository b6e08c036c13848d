#include "tests/install/support/Command.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

namespace install_test {

std::string CommandResult::Describe() const {
  return "code " + (exitCode ? std::to_string(*exitCode) : std::string("none")) + "; output:\n" +
         output + "errors:\n" + errors;
}

CommandResult RunCommand(const std::vector<std::string>& argv,
                         const std::vector<std::pair<std::string, std::string>>& set,
                         std::chrono::milliseconds timeout) {
  CommandResult result;
  const testsupport::TempFolder scratch("cmd");
  const std::string errorFile = scratch / "stderr";
  {
    testsupport::ChildProcess child;
    if (!child.Start(argv, testsupport::EnvironmentWith(set), {.captureOutput = true, .errorFile = errorFile})) {
      result.errors = child.Error();
    } else {
      result.exitCode = child.WaitExit(timeout);
      for (const std::string& line : child.Lines()) result.output += line + "\n";
      if (!result.exitCode) result.errors = argv[0] + " did not end in time\n";
    }
  }
  result.errors += testsupport::ReadFile(errorFile);
  return result;
}

}  // namespace install_test
