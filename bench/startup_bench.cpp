// The whole program on the headless backend: start-up to the first painted
// frame (all skins loaded, all controls built, the home page composed).
//
// The program starts once per process, so each run starts with no picture
// decoded (the process-wide picture cache is emptied first). Fonts stay as
// the previous run left them, as in every figure of this benchmark so far;
// BM_StartupColdFonts (startup_phases_bench.cpp) opens them again each run,
// and BM_StartupFreshProcess starts the program in a new process, with
// fontconfig's set-up and every cache empty, as a user's start is.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/StartupFolders.h"
#include "skin/PictureCache.h"
#include "tests/support/ChildProcess.h"

namespace {

using Clock = std::chrono::steady_clock;

// Set in the environment of a child copy of this binary to a program
// folder: the child runs the program once from it, writes the time to the
// first frame in nanoseconds on standard output and ends, before any
// benchmark would start.
constexpr char kOneStartVariable[] = "BRONTEL_BENCH_ONE_START";

[[maybe_unused]] const bool kOneStartChild = [] {
  const char* folder = std::getenv(kOneStartVariable);
  if (!folder) return false;
  platform::os::SetProgramFolder(folder);
  platform::Headless h;
  Clock::time_point painted;
  const Clock::time_point start = Clock::now();
  startupbench::RunProgram(h, [&] { painted = Clock::now(); });
  std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(painted - start).count()));
  std::fflush(stdout);
  std::_Exit(0);
}();

// Runs one start in a new process; its time in seconds, or -1.
double StartInNewProcess(const std::string& programFolder) {
  testsupport::ChildProcess child;
  if (!child.Start({"/proc/self/exe"}, testsupport::EnvironmentWith({{kOneStartVariable, programFolder}}),
                   {.captureOutput = true, .keepError = true}))
    return -1;
  const std::optional<int> code = child.WaitExit(std::chrono::minutes(1));
  if (code != 0 || child.Lines().empty()) return -1;
  return std::atof(child.Lines().front().c_str()) / 1e9;
}

// From the start of the application object to the moment its loop first
// waits for input, which is after the main window was created and painted.
void BM_StartupToFirstFrame(benchmark::State& state) {
  startupbench::Folders();
  for (auto _ : state) {
    PictureCache::Instance().Clear();
    platform::Headless h;
    Clock::time_point painted;
    const Clock::time_point start = Clock::now();
    startupbench::RunProgram(h, [&] { painted = Clock::now(); });
    state.SetIterationTime(std::chrono::duration<double>(painted - start).count());
  }
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartupFreshProcess(benchmark::State& state) {
  const std::string folder = startupbench::Folders().Program();
  for (auto _ : state) {
    const double seconds = StartInNewProcess(folder);
    if (seconds < 0) {
      state.SkipWithError("the child start failed");
      break;
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_StartupFreshProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
