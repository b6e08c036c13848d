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
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/StartupFolders.h"
#include "skin/PictureCache.h"

extern char** environ;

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
  int out[2];
  if (::pipe(out) != 0) return -1;
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.push_back(std::string(kOneStartVariable) + "=" + programFolder);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char self[] = "/proc/self/exe";
  char* argv[] = {self, nullptr};
  pid_t child = -1;
  const int failed = posix_spawn(&child, self, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string text;
  char buffer[64];
  for (ssize_t n; !failed && (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
  ::close(out[0]);
  int status = 0;
  if (failed || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return -1;
  return std::atof(text.c_str()) / 1e9;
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
