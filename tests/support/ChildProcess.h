#pragma once
// One child process of a test: started with an argument vector and an
// environment of its own (never through a shell), optionally with a pipe to
// its standard input and with its standard output read line by line. The
// destructor ends it (SIGTERM, then SIGKILL after a grace period) and reaps
// it, so no child outlives its test even when the test fails.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class ChildProcess {
 public:
  struct Options {
    bool pipeInput = false;      // a pipe to the child's standard input
    bool captureOutput = false;  // read its standard output as lines
    std::string errorFile = {};  // standard error goes here ("" : /dev/null)
    bool keepOutput = false;     // standard output stays this process's own
    bool keepError = false;      // standard error stays this process's own
    // Standard error is a pipe whose reader has gone (as after `2>&1 | head`
    // ended), and the child starts with SIGPIPE at its default action.
    bool errorToClosedPipe = false;
  };

  ChildProcess() = default;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  // Starts `argv` (argv[0] looked up on PATH when it has no slash). Returns
  // false and sets Error() when it could not be started.
  bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             const Options& options);

  bool Running();
  pid_t Pid() const { return pid_; }
  const std::string& Error() const { return error_; }

  // Writes one line (a newline is added) to the child's standard input.
  bool WriteLine(const std::string& line);
  // Writes the text as it is to the child's standard input.
  bool Write(const std::string& text);
  // Closes the child's standard input: it reads the end of its input.
  void CloseInput();
  // Asks the child to end (SIGTERM) and returns at once.
  void Terminate();
  // Kills the child at once (SIGKILL) and reaps it; true when the signal
  // ended it, false when it had ended by itself before.
  bool Kill();

  // Every line read so far (reads what is available first).
  const std::vector<std::string>& Lines();

  // Waits until a line from index `from` on satisfies `match`, reading
  // output meanwhile; the index of that line, or nothing at the deadline
  // or when the output ended.
  std::optional<size_t> WaitForLine(const std::function<bool(const std::string&)>& match, size_t from,
                                    std::chrono::milliseconds timeout);

  // The first line not yet taken by NextLine, waiting up to `timeout` for
  // it; nothing at the deadline or when the output ended (OutputEnded()).
  std::optional<std::string> NextLine(std::chrono::milliseconds timeout);
  bool OutputEnded() const { return outputFd_ < 0; }

  // Waits for the child to end by itself; its exit code (128 + signal when
  // killed), or nothing at the deadline.
  std::optional<int> WaitExit(std::chrono::milliseconds timeout);

  // Ends the child now (SIGTERM, SIGKILL after `grace`) and reaps it.
  void Stop(std::chrono::milliseconds grace = std::chrono::milliseconds(1000));

 private:
  void ReadAvailable(int timeoutMs);
  void CloseFds();

  pid_t pid_ = -1;
  std::optional<int> exitCode_;
  int inputFd_ = -1;
  int outputFd_ = -1;
  std::string partial_;
  std::vector<std::string> lines_;
  size_t nextLine_ = 0;
  std::string error_;
};

// "NAME=value" entries of the current environment, with the given names
// replaced or added.
std::vector<std::string> EnvironmentWith(const std::vector<std::pair<std::string, std::string>>& set);

// Runs a short command to its end, with a deadline; its standard output, or
// nothing when it could not start, timed out (it is killed then) or ended
// with a non-zero code. `error` tells which.
std::optional<std::string> RunCommand(const std::vector<std::string>& argv,
                                      const std::vector<std::string>& env, std::chrono::milliseconds timeout,
                                      std::string* error);

}  // namespace testsupport
