#pragma once
// The command line of brontel-devsvc:
//
//   brontel-devsvc [--data DIR]                    run: print every message, read commands
//   brontel-devsvc [--data DIR] send COMMAND ...   play one device-side event and exit
//
// Running, it first prints `ready socket="<endpoint path>" data="<data folder>"`,
// then one line per received message (MessageReport.h), per command
// (CommandRunner.h) or per refused command ("error: ..."), and "stopped" at
// the end. Every line is flushed as it is printed.
//
// Exit status: 0 done; 1 the endpoint could not be bound, or a send was not
// written or not delivered; 2 a usage error.

#include <cstdio>
#include <string>
#include <vector>

namespace devsvc {

class ServiceProgram {
 public:
  static int Main(int argc, char** argv);

  // The same with the arguments after the program name, writing its lines
  // to `out` and its errors to `err`; reads commands from `inputFd`.
  static int Run(const std::vector<std::string>& args, int inputFd, std::FILE* out, std::FILE* err);
};

}  // namespace devsvc
