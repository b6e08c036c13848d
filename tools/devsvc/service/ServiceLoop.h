#pragma once
// The running stand-in: waits on its endpoint and on a command input (the
// standard input), prints one line per received message and runs each
// command line. Ends on "quit", SIGINT or SIGTERM; the end of the input only
// stops reading it, so the stand-in can run with its input closed.

#include "platform/os/Endpoint.h"

#include <functional>
#include <string>
#include <string_view>

namespace devsvc {

class CommandRunner;
class MessageReport;

class ServiceLoop {
 public:
  using Emit = std::function<void(const std::string& line)>;

  // `inputFd` below 0 means no command input.
  ServiceLoop(platform::os::Endpoint& endpoint, const MessageReport& report, CommandRunner& runner,
              int inputFd, Emit emit);

  void Run();

  // Longest command line taken; the rest of a longer one is dropped.
  static constexpr std::size_t kMaxCommandLine = 4096;

 private:
  void DrainEndpoint();
  void ReadInput();  // may set done_
  void HandleLine(std::string_view line);

  platform::os::Endpoint& endpoint_;
  const MessageReport& report_;
  CommandRunner& runner_;
  int inputFd_;
  Emit emit_;
  std::string pending_;      // input after the last complete line
  bool discarding_ = false;  // inside a line that was too long
  bool done_ = false;
};

}  // namespace devsvc
