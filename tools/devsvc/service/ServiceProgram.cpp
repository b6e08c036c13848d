#include "tools/devsvc/service/ServiceProgram.h"

#include "platform/os/Endpoint.h"
#include "tools/devsvc/service/CommandRunner.h"
#include "tools/devsvc/service/DataFolder.h"
#include "tools/devsvc/service/DeviceCommand.h"
#include "tools/devsvc/service/MessageReport.h"
#include "tools/devsvc/service/ReportLine.h"
#include "tools/devsvc/service/ServiceLoop.h"
#include "tools/devsvc/service/ServiceMessages.h"

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <variant>

namespace devsvc {

namespace {

void PrintLine(std::FILE* stream, const std::string& line) {
  std::fputs(line.c_str(), stream);
  std::fputc('\n', stream);
  std::fflush(stream);
}

void PrintUsage(std::FILE* stream) {
  std::fputs(
      "usage: brontel-devsvc [--data DIR]\n"
      "       brontel-devsvc [--data DIR] send COMMAND [ARGS...]\n"
      "Stands in for the mouse's device service: prints one line for every message\n"
      "the configuration program posts to \"BrontelMouseHid\", and plays device-side\n"
      "events given as commands (on standard input while running, or after \"send\"):\n",
      stream);
  std::fputs(std::string(DeviceCommandUsage()).c_str(), stream);
  std::fflush(stream);
}

int Send(const DataFolder& data, const std::vector<std::string>& words, std::FILE* out, std::FILE* err) {
  std::string line;
  for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
  std::variant<DeviceCommand, std::string> parsed = ParseDeviceCommand(line);
  if (const std::string* error = std::get_if<std::string>(&parsed)) {
    PrintLine(err, "error: " + *error);
    return 2;
  }
  const DeviceCommand& command = std::get<DeviceCommand>(parsed);
  if (command.kind == DeviceCommand::Kind::Quit) {
    PrintLine(err, "error: quit: only for a running stand-in");
    return 2;
  }
  CommandRunner runner(data);
  CommandRunner::Result result = runner.Run(command);
  PrintLine(out, result.line);
  return result.ok ? 0 : 1;
}

int Serve(const DataFolder& data, int inputFd, std::FILE* out, std::FILE* err) {
  std::optional<platform::os::Endpoint> endpoint = platform::os::Endpoint::Bind(std::string(kServiceTitle));
  if (!endpoint) {
    PrintLine(err, "error: cannot bind the endpoint of \"" + std::string(kServiceTitle) +
                       "\" (another stand-in is running, or there is no private runtime folder)");
    return 1;
  }
  MessageReport report(data);
  CommandRunner runner(data);
  PrintLine(out, ReportLine("ready").Text("socket", endpoint->path()).Text("data", data.path()).str());
  ServiceLoop loop(*endpoint, report, runner, inputFd,
                   [out](const std::string& line) { PrintLine(out, line); });
  loop.Run();
  PrintLine(out, "stopped");
  return 0;
}

}  // namespace

int ServiceProgram::Main(int argc, char** argv) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return Run(args, STDIN_FILENO, stdout, stderr);
}

int ServiceProgram::Run(const std::vector<std::string>& args, int inputFd, std::FILE* out, std::FILE* err) {
  // A reader of our output that goes away must not kill us mid-write.
  signal(SIGPIPE, SIG_IGN);

  std::optional<DataFolder> data;
  std::size_t i = 0;
  for (; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      PrintUsage(out);
      return 0;
    }
    if (args[i] == "--data") {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        PrintLine(err, "error: --data needs a folder");
        return 2;
      }
      // Absolute, so the ready line names the folder whatever the caller's directory.
      std::error_code ignored;
      std::filesystem::path folder = std::filesystem::absolute(args[++i], ignored);
      data.emplace(folder.empty() ? args[i] : folder.string());
      continue;
    }
    break;
  }
  if (!data) data = DataFolder::Default();
  if (data->path().empty()) {
    PrintLine(err, "error: no configuration folder ($XDG_CONFIG_HOME or $HOME); give --data DIR");
    return 2;
  }
  if (i == args.size()) return Serve(*data, inputFd, out, err);
  if (args[i] == "send") return Send(*data, {args.begin() + static_cast<long>(i) + 1, args.end()}, out, err);
  PrintLine(err, "error: unknown argument \"" + args[i] + "\"");
  PrintUsage(err);
  return 2;
}

}  // namespace devsvc
