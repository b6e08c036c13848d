// The whole program on the headless backend: start-up to the first painted
// frame (all skins loaded, all controls built, the home page composed).
//
// The program starts once per process, so each run starts with no picture
// decoded (the process-wide picture cache is emptied first). Fonts stay as
// the previous run left them, as in every figure of this benchmark so far;
// BM_StartupColdFonts (startup_phases_bench.cpp) opens them again each run.

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/StartupFolders.h"
#include "skin/PictureCache.h"

namespace {

using Clock = std::chrono::steady_clock;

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

}  // namespace
