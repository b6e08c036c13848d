// The real program's start on a real X server against the floor: a bare
// SDL2 window of the same size (bench/bare/bare_window.cpp). Both are
// started in turns on one private Xvfb, so load hits both alike; for each
// start the time from exec to the window's MapNotify and to the first
// painted pixels (the middle row of the window no longer black) is taken
// from outside, by an X client of this benchmark. Each iteration starts
// both once (the order alternating); the counters are the medians and their
// ratios. Needs Xvfb; skipped without it.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
            posix_spawn_file_actions_t* actions = nullptr) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  for (const std::string& e : extraEnv) env.push_back(e);
  std::vector<char*> args, envp;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], actions, nullptr, args.data(), envp.data()) != 0) return -1;
  return pid;
}

void End(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// A private X server with a black root and this benchmark's connection to it.
class PrivateX {
 public:
  bool Start() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_ = Spawn({"Xvfb", "-displayfd", "3", "-br", "-screen", "0", "1280x800x24", "-nolisten", "tcp"}, {},
                 &actions);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string number;
    char c;
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return false;
    name_ = ":" + number;
    display_ = XOpenDisplay(name_.c_str());
    return display_ != nullptr;
  }
  ~PrivateX() {
    if (display_) XCloseDisplay(display_);
    End(pid_);
  }
  Display* display() const { return display_; }
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
  Display* display_ = nullptr;
};

struct StartTimes {
  double mappedMs = 0;
  double paintedMs = 0;
};

bool MiddleRowPainted(Display* d, Window w) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a) || a.width <= 0 || a.height <= 0) return false;
  XImage* row = XGetImage(d, w, 0, a.height / 2, unsigned(a.width), 1, AllPlanes, ZPixmap);
  if (!row) return false;
  bool painted = false;
  for (int x = 0; x < a.width && !painted; ++x) painted = (XGetPixel(row, x, 0) & 0xFFFFFF) != 0;
  XDestroyImage(row);
  return painted;
}

// Starts `argv`, times its first mapped top-level window and the first
// paint in it, then ends it. Nothing when either did not happen in 10 s.
std::optional<StartTimes> TimeOneStart(PrivateX& x, const std::vector<std::string>& argv,
                                       const std::vector<std::string>& env) {
  Display* d = x.display();
  const Window root = DefaultRootWindow(d);
  XSelectInput(d, root, SubstructureNotifyMask);
  XSync(d, True);
  std::vector<std::string> fullEnv = env;
  fullEnv.push_back("DISPLAY=" + x.name());
  const Clock::time_point t0 = Clock::now();
  const pid_t pid = Spawn(argv, fullEnv);
  if (pid < 0) return std::nullopt;
  StartTimes times;
  Window mapped = 0;
  while (!mapped && MsSince(t0) < 10000) {
    while (!mapped && XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == MapNotify && e.xmap.event == root && !e.xmap.override_redirect) {
        mapped = e.xmap.window;
        times.mappedMs = MsSince(t0);
      }
    }
    if (mapped) break;
    pollfd p{ConnectionNumber(d), POLLIN, 0};
    poll(&p, 1, 5);
  }
  bool painted = false;
  while (mapped && !painted && MsSince(t0) < 10000) {
    painted = MiddleRowPainted(d, mapped);
    if (painted) times.paintedMs = MsSince(t0);
  }
  XSelectInput(d, root, NoEventMask);
  End(pid);
  if (!painted) return std::nullopt;
  return times;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

bool HaveXvfb() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

void BM_WindowStartAgainstBareWindow(benchmark::State& state) {
  if (!HaveXvfb()) {
    state.SkipWithError("Xvfb is not installed");
    return;
  }
  PrivateX x;
  if (!x.Start()) {
    state.SkipWithError("no private X server");
    return;
  }
  namespace fs = std::filesystem;
  const std::string root =
      (fs::temp_directory_path() / ("brontel-window-start-" + std::to_string(getpid()))).string();
  fs::create_directories(root + "/config");
  fs::create_directories(root + "/runtime");
  chmod((root + "/runtime").c_str(), 0700);
  const std::vector<std::string> env = {"XDG_CONFIG_HOME=" + root + "/config",
                                        "XDG_RUNTIME_DIR=" + root + "/runtime"};
  const std::vector<std::string> program = {std::string(BRONTEL_PROGRAM_DIR) + "brontel-config"};
  const std::vector<std::string> bare = {BRONTEL_BARE_WINDOW};
  // One start of each first, uncounted: the program makes its data folder
  // and Mouse.ini, the system's caches of both executables are filled.
  TimeOneStart(x, program, env);
  TimeOneStart(x, bare, env);

  std::vector<double> bareMap, barePaint, progMap, progPaint;
  int failed = 0;
  bool programFirst = false;
  for (auto _ : state) {
    for (int turn = 0; turn < 2; ++turn) {
      const bool runProgram = (turn == 0) == programFirst;
      const auto t = TimeOneStart(x, runProgram ? program : bare, env);
      if (!t) {
        ++failed;
        continue;
      }
      (runProgram ? progMap : bareMap).push_back(t->mappedMs);
      (runProgram ? progPaint : barePaint).push_back(t->paintedMs);
    }
    programFirst = !programFirst;
  }
  fs::remove_all(root);
  state.counters["bare_map_ms"] = Median(bareMap);
  state.counters["prog_map_ms"] = Median(progMap);
  state.counters["bare_paint_ms"] = Median(barePaint);
  state.counters["prog_paint_ms"] = Median(progPaint);
  state.counters["map_ratio"] = Median(progMap) / std::max(Median(bareMap), 1e-9);
  state.counters["paint_ratio"] = Median(progPaint) / std::max(Median(barePaint), 1e-9);
  state.counters["failed_starts"] = failed;
}

BENCHMARK(BM_WindowStartAgainstBareWindow)->Iterations(11)->Unit(benchmark::kMillisecond);

}  // namespace
