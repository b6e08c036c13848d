#include "tests/install/support/Command.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/e2e/support/ChildProcess.h"

namespace install_test {

std::string CommandResult::Describe() const {
  return "code " + (exitCode ? std::to_string(*exitCode) : std::string("none")) + "; output:\n" +
         output + "errors:\n" + errors;
}

CommandResult RunCommand(const std::vector<std::string>& argv,
                         const std::vector<std::pair<std::string, std::string>>& set,
                         std::chrono::milliseconds timeout) {
  CommandResult result;
  std::string errorFile = (std::filesystem::temp_directory_path() / "brontel-cmd-XXXXXX").string();
  const int fd = mkstemp(errorFile.data());
  if (fd < 0) {
    result.errors = "no temporary file for standard error";
    return result;
  }
  close(fd);
  {
    e2e::ChildProcess child;
    if (!child.Start(argv, e2e::EnvironmentWith(set), {.captureOutput = true, .errorFile = errorFile})) {
      result.errors = child.Error();
    } else {
      result.exitCode = child.WaitExit(timeout);
      for (const std::string& line : child.Lines()) result.output += line + "\n";
      if (!result.exitCode) result.errors = argv[0] + " did not end in time\n";
    }
  }
  std::ifstream in(errorFile);
  std::ostringstream text;
  text << in.rdbuf();
  result.errors += text.str();
  std::filesystem::remove(errorFile);
  return result;
}

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace install_test
