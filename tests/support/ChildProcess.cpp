#include "tests/support/ChildProcess.h"

#include "tests/support/System.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

int CodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

ChildProcess::~ChildProcess() { Stop(); }

bool ChildProcess::Start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         const Options& options) {
  int in[2] = {-1, -1};
  int out[2] = {-1, -1};
  if ((options.pipeInput && pipe2(in, O_CLOEXEC) != 0) ||
      (options.captureOutput && pipe2(out, O_CLOEXEC) != 0)) {
    error_ = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (options.pipeInput) {
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  }
  if (options.captureOutput) {
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  } else if (!options.keepOutput) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  }
  int errPipe[2] = {-1, -1};
  if (options.errorToClosedPipe && pipe2(errPipe, O_CLOEXEC) == 0) {
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
  } else if (!options.keepError) {
    const std::string err = options.errorFile.empty() ? "/dev/null" : options.errorFile;
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  }
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  std::vector<std::string> args = argv;
  std::vector<std::string> envCopy = env;
  std::vector<char*> argp = Pointers(args);
  std::vector<char*> envp = Pointers(envCopy);
  const int rc = posix_spawnp(&pid_, args[0].c_str(), &actions, &attributes, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // The reader goes at once; the child holds the only writer.
  if (errPipe[0] >= 0) close(errPipe[0]);
  if (errPipe[1] >= 0) close(errPipe[1]);
  if (options.pipeInput) close(in[0]);
  if (options.captureOutput) close(out[1]);
  if (rc != 0) {
    pid_ = -1;
    if (options.pipeInput) close(in[1]);
    if (options.captureOutput) close(out[0]);
    error_ = "could not start " + args[0] + ": " + std::strerror(rc);
    return false;
  }
  inputFd_ = options.pipeInput ? in[1] : -1;
  outputFd_ = options.captureOutput ? out[0] : -1;
  if (outputFd_ >= 0) fcntl(outputFd_, F_SETFL, O_NONBLOCK);
  exitCode_.reset();
  return true;
}

bool ChildProcess::Running() {
  if (pid_ <= 0) return false;
  int status = 0;
  const pid_t r = waitpid(pid_, &status, WNOHANG);
  if (r == pid_) {
    exitCode_ = CodeOf(status);
    pid_ = -1;
    return false;
  }
  return r == 0;
}

bool ChildProcess::WriteLine(const std::string& line) { return Write(line + "\n"); }

bool ChildProcess::Write(const std::string& text) {
  if (inputFd_ < 0) return false;
  // A child that went away must not end the test with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(inputFd_, text.data() + done, text.size() - done);
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

void ChildProcess::CloseInput() {
  if (inputFd_ >= 0) close(inputFd_);
  inputFd_ = -1;
}

void ChildProcess::Terminate() {
  if (Running()) kill(pid_, SIGTERM);
}

bool ChildProcess::Kill() {
  if (!Running()) return false;
  kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  exitCode_ = CodeOf(status);
  pid_ = -1;
  CloseFds();
  return WIFSIGNALED(status);
}

std::optional<std::string> ChildProcess::NextLine(std::chrono::milliseconds timeout) {
  ReadAvailable(0);
  if (nextLine_ >= lines_.size()) {
    const std::optional<size_t> at = WaitForLine([](const std::string&) { return true; }, nextLine_, timeout);
    if (!at) return std::nullopt;
  }
  return lines_[nextLine_++];
}

void ChildProcess::ReadAvailable(int timeoutMs) {
  if (outputFd_ < 0) return;
  pollfd p{outputFd_, POLLIN, 0};
  if (poll(&p, 1, timeoutMs) <= 0) return;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(outputFd_, buffer, sizeof buffer);
    if (n > 0) {
      partial_.append(buffer, size_t(n));
      continue;
    }
    if (n == 0) {  // end of output
      close(outputFd_);
      outputFd_ = -1;
    }
    break;
  }
  size_t nl;
  while ((nl = partial_.find('\n')) != std::string::npos) {
    lines_.push_back(partial_.substr(0, nl));
    partial_.erase(0, nl + 1);
  }
  if (outputFd_ < 0 && !partial_.empty()) {
    lines_.push_back(partial_);
    partial_.clear();
  }
}

const std::vector<std::string>& ChildProcess::Lines() {
  ReadAvailable(0);
  return lines_;
}

std::optional<size_t> ChildProcess::WaitForLine(const std::function<bool(const std::string&)>& match,
                                                size_t from, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    for (size_t i = from; i < lines_.size(); ++i) {
      if (match(lines_[i])) return i;
    }
    from = std::max(from, lines_.size());
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return std::nullopt;
    if (outputFd_ < 0) return std::nullopt;
    ReadAvailable(int(std::min<long>(left.count(), 50)));
  }
}

std::optional<int> ChildProcess::WaitExit(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (Running()) {
    if (Clock::now() >= deadline) return std::nullopt;
    ReadAvailable(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ReadAvailable(0);
  return exitCode_;
}

void ChildProcess::Stop(std::chrono::milliseconds grace) {
  if (Running()) {
    kill(pid_, SIGTERM);
    if (!WaitExit(grace)) Kill();
  }
  CloseFds();
}

void ChildProcess::CloseFds() {
  if (inputFd_ >= 0) close(inputFd_);
  inputFd_ = -1;
  if (outputFd_ >= 0) {
    ReadAvailable(0);
    if (outputFd_ >= 0) close(outputFd_);
  }
  outputFd_ = -1;
}

std::vector<std::string> EnvironmentWith(const std::vector<std::pair<std::string, std::string>>& set) {
  std::vector<std::string> env;
  for (const std::string& entry : sys::EnvironmentEntries()) {
    bool replaced = false;
    for (const auto& [name, value] : set) {
      if (entry.rfind(name + "=", 0) == 0) replaced = true;
    }
    if (!replaced) env.push_back(entry);
  }
  for (const auto& [name, value] : set) env.push_back(name + "=" + value);
  return env;
}

std::optional<std::string> RunCommand(const std::vector<std::string>& argv,
                                      const std::vector<std::string>& env, std::chrono::milliseconds timeout,
                                      std::string* error) {
  ChildProcess child;
  if (!child.Start(argv, env, {.captureOutput = true, .errorFile = ""})) {
    if (error) *error = child.Error();
    return std::nullopt;
  }
  const std::optional<int> code = child.WaitExit(timeout);
  std::string out;
  for (const std::string& line : child.Lines()) out += line + "\n";
  if (!code) {
    if (error) *error = argv[0] + " did not end within " + std::to_string(timeout.count()) + " ms";
    return std::nullopt;
  }
  if (*code != 0) {
    if (error) *error = argv[0] + " ended with code " + std::to_string(*code);
    return std::nullopt;
  }
  return out;
}

}  // namespace testsupport
