#pragma once
// Runs a command to its end with a deadline and keeps everything it said:
// the install and packaging checks need the tools' messages when they fail,
// not only their exit code.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace install_test {

struct CommandResult {
  std::optional<int> exitCode;  // none when it could not start or ran past the deadline
  std::string output;           // standard output
  std::string errors;           // standard error, or why it did not run
  bool Succeeded() const { return exitCode == 0; }
  // "code N; output ...; errors ..." for failure messages.
  std::string Describe() const;
};

// Runs `argv` (looked up on PATH when argv[0] has no slash) with the current
// environment plus `set`; it is killed at the deadline.
CommandResult RunCommand(const std::vector<std::string>& argv,
                         const std::vector<std::pair<std::string, std::string>>& set = {},
                         std::chrono::milliseconds timeout = std::chrono::seconds(60));

}  // namespace install_test
