#include "platform/os/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace platform::os {

namespace {

constexpr std::size_t kCaptureLimit = 1 << 20;

// posix_spawn attributes that give the child a clean signal state: nothing
// blocked, and SIGPIPE back to its default even if we ignore it.
class SpawnAttributes {
 public:
  SpawnAttributes() {
    posix_spawnattr_init(&attr_);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attr_, &none);
    posix_spawnattr_setsigdefault(&attr_, &defaults);
    posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  ~SpawnAttributes() { posix_spawnattr_destroy(&attr_); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  const posix_spawnattr_t* get() const { return &attr_; }

 private:
  posix_spawnattr_t attr_;
};

class FileActions {
 public:
  FileActions() { posix_spawn_file_actions_init(&actions_); }
  ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
  FileActions(const FileActions&) = delete;
  FileActions& operator=(const FileActions&) = delete;
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

std::vector<char*> ArgumentPointers(const std::vector<std::string>& argv) {
  std::vector<char*> pointers;
  pointers.reserve(argv.size() + 1);
  for (const std::string& arg : argv) pointers.push_back(const_cast<char*>(arg.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

bool HasNul(const std::vector<std::string>& argv) {
  for (const std::string& arg : argv) {
    if (arg.find('\0') != std::string::npos) return true;
  }
  return false;
}

std::optional<pid_t> Spawn(const std::vector<std::string>& argv, FileActions* actions) {
  if (argv.empty() || argv[0].empty() || HasNul(argv)) return std::nullopt;
  std::vector<char*> args = ArgumentPointers(argv);
  SpawnAttributes attributes;
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, args[0], actions != nullptr ? actions->get() : nullptr, attributes.get(),
                        args.data(), environ);
  if (rc != 0) return std::nullopt;
  return pid;
}

int WaitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return status;
}

}  // namespace

void KeepRunningWhenOutputCloses() {
    // Programs started from here get SIGPIPE back (SpawnAttributes).
    signal(SIGPIPE, SIG_IGN);
}

bool StartProcess(const std::vector<std::string>& argv) {
  std::optional<pid_t> pid = Spawn(argv, nullptr);
  if (!pid) return false;
  // A detached waiter reaps the child whenever it ends; no SIGCHLD handler
  // is needed and nobody else's children are touched.
  try {
    std::thread([child = *pid] { WaitFor(child); }).detach();
  } catch (const std::system_error&) {
    // Without a thread the child is still started; it stays a zombie
    // until this process ends.
  }
  return true;
}

bool OpenDocument(const std::string& pathOrUrl) {
  if (pathOrUrl.empty()) return false;
  return StartProcess({"xdg-open", pathOrUrl});
}

std::optional<std::string> RunAndCapture(const std::vector<std::string>& argv) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
  FileActions actions;
  posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(actions.get(), fds[1], 1);
  std::optional<pid_t> pid = Spawn(argv, &actions);
  close(fds[1]);
  if (!pid) {
    close(fds[0]);
    return std::nullopt;
  }
  std::string output;
  char buffer[4096];
  for (;;) {
    ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    if (output.size() < kCaptureLimit) output.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  int status = WaitFor(*pid);
  if (status < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return output;
}

}  // namespace platform::os
