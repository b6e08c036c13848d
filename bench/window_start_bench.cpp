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
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XServerSession.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// The private X server and this benchmark's own connection to it.
class PrivateX {
 public:
  bool Start() {
    if (!server_.Start({.blackRoot = true})) return false;
    display_ = XOpenDisplay(server_.Display().c_str());
    return display_ != nullptr;
  }
  ~PrivateX() {
    if (display_) XCloseDisplay(display_);
  }
  Display* display() const { return display_; }
  const std::string& name() const { return server_.Display(); }

 private:
  testsupport::XServerSession server_;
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
                                       const std::vector<std::pair<std::string, std::string>>& env) {
  Display* d = x.display();
  const Window root = DefaultRootWindow(d);
  XSelectInput(d, root, SubstructureNotifyMask);
  XSync(d, True);
  auto fullEnv = env;
  fullEnv.emplace_back("DISPLAY", x.name());
  const std::vector<std::string> environment = testsupport::EnvironmentWith(fullEnv);
  testsupport::ChildProcess child;
  const Clock::time_point t0 = Clock::now();
  if (!child.Start(argv, environment, {})) return std::nullopt;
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
  child.Stop();
  if (!painted) return std::nullopt;
  return times;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Starts the private X server; false (the benchmark marked skipped, with
// the reason) when there is none to be had.
bool StartOrSkip(PrivateX& x, benchmark::State& state) {
  if (!testsupport::XServerSession::Installed()) {
    state.SkipWithError("Xvfb is not installed");
    return false;
  }
  if (!x.Start()) {
    state.SkipWithError("no private X server");
    return false;
  }
  return true;
}

void BM_WindowStartAgainstBareWindow(benchmark::State& state) {
  PrivateX x;
  if (!StartOrSkip(x, state)) return;
  testsupport::TempFolder root("window-start");
  const std::vector<std::pair<std::string, std::string>> env = {
      {"XDG_CONFIG_HOME", root.MakePrivateFolder("config")},
      {"XDG_RUNTIME_DIR", root.MakePrivateFolder("runtime")}};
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
  state.counters["bare_map_ms"] = Median(bareMap);
  state.counters["prog_map_ms"] = Median(progMap);
  state.counters["bare_paint_ms"] = Median(barePaint);
  state.counters["prog_paint_ms"] = Median(progPaint);
  state.counters["map_ratio"] = Median(progMap) / std::max(Median(bareMap), 1e-9);
  state.counters["paint_ratio"] = Median(progPaint) / std::max(Median(barePaint), 1e-9);
  state.counters["failed_starts"] = failed;
}

BENCHMARK(BM_WindowStartAgainstBareWindow)->Iterations(11)->Unit(benchmark::kMillisecond);

// Exec to exit of `argv`; nothing when it failed or took over 10 s.
std::optional<double> TimeOneRun(PrivateX& x, const std::vector<std::string>& argv) {
  const std::vector<std::string> environment = testsupport::EnvironmentWith({{"DISPLAY", x.name()}});
  testsupport::ChildProcess child;
  const Clock::time_point t0 = Clock::now();
  if (!child.Start(argv, environment, {})) return std::nullopt;
  const std::optional<int> code = child.WaitExit(std::chrono::seconds(10));
  if (code != 0) return std::nullopt;
  return MsSince(t0);
}

// The part of every SDL program's start that is SDL's and the X server's:
// the bare window ended before SDL's set-up (process start and dynamic
// linking) and right after SDL's video set-up (the connection, its
// extensions, the input method), in turns on one private Xvfb. The
// difference is the SDL and X set-up that the program's start contains as
// well; the program's own phases (pictures, fonts, settings) are timed in
// startup_phases_bench.cpp.
void BM_SdlAndXSetUp(benchmark::State& state) {
  PrivateX x;
  if (!StartOrSkip(x, state)) return;
  const std::vector<std::string> exitAtOnce = {BRONTEL_BARE_WINDOW, "--exit"};
  const std::vector<std::string> initOnly = {BRONTEL_BARE_WINDOW, "--init"};
  TimeOneRun(x, initOnly);
  std::vector<double> linked, initialised;
  int failed = 0;
  for (auto _ : state) {
    const auto a = TimeOneRun(x, exitAtOnce);
    const auto b = TimeOneRun(x, initOnly);
    if (!a || !b) {
      ++failed;
      continue;
    }
    linked.push_back(*a);
    initialised.push_back(*b);
  }
  state.counters["exit_at_once_ms"] = Median(linked);
  state.counters["after_sdl_init_ms"] = Median(initialised);
  state.counters["sdl_x_setup_ms"] = Median(initialised) - Median(linked);
  state.counters["failed_runs"] = failed;
}

BENCHMARK(BM_SdlAndXSetUp)->Iterations(11)->Unit(benchmark::kMillisecond);

}  // namespace
