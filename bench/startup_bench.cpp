// The whole program on the headless backend: start-up to the first painted
// frame (all skins loaded, all controls built, the home page composed), and
// the resident memory after every page was shown once.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/ConfigApp.h"
#include "app/ConfigDlg.h"
#include "platform/gfx/Geometry.h"
#include "platform/headless/Headless.h"
#include "platform/os/Folders.h"
#include "platform/ui/Wnd.h"

namespace fs = std::filesystem;

namespace {

// A program folder with the built skins, and empty configuration and
// runtime folders, for the life of the benchmark process.
class ProgramFolders {
 public:
  ProgramFolders() {
    std::string pattern = (fs::temp_directory_path() / "brontel-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    root_ = pattern + "/";
    const std::string program = root_ + "program/";
    fs::create_directories(program);
    fs::create_directories(root_ + "config");
    ::mkdir((root_ + "runtime").c_str(), 0700);
    const std::string built = BRONTEL_PROGRAM_DIR;
    fs::copy(built + "skins", program + "skins", fs::copy_options::recursive);
    fs::copy_file(built + "Strings.xml", program + "Strings.xml");
    ::setenv("XDG_CONFIG_HOME", (root_ + "config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (root_ + "runtime").c_str(), 1);
    platform::os::SetProgramFolder(program);
  }
  ~ProgramFolders() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

 private:
  std::string root_;
};

ProgramFolders& Folders() {
  static ProgramFolders folders;
  return folders;
}

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long kib = 0;
      status >> kib;
      return kib;
    }
    status.ignore(1 << 12, '\n');
  }
  return -1;
}

void Click(platform::Headless& h, const platform::Rect& r) {
  h.Click({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  h.Pump();
}

using Clock = std::chrono::steady_clock;

// From the start of the application object to the moment its loop first
// waits for input, which is after the main window was created and painted.
void BM_StartupToFirstFrame(benchmark::State& state) {
  Folders();
  for (auto _ : state) {
    platform::Headless h;
    app::CConfigApp program;
    Clock::time_point painted;
    h.Then([&] {
      painted = Clock::now();
      h.RequestClose(::FindWindow(app::CConfigDlg::kWindowTitle));
    });
    const Clock::time_point start = Clock::now();
    program.Execute();
    state.SetIterationTime(std::chrono::duration<double>(painted - start).count());
  }
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// Resident memory of the process after start-up and after each page was
// opened once from the home page and left again.
void BM_ResidentMemoryAfterAllPages(benchmark::State& state) {
  Folders();
  constexpr platform::Rect kPageButtons[] = {
      {91, 259, 219, 290},   // buttons
      {706, 259, 834, 290},  // lighting
      {91, 378, 219, 409},   // performance
      {706, 378, 834, 409},  // macro
  };
  constexpr platform::Rect kBackButton{779, 510, 858, 535};
  constexpr platform::Rect kButtonsBackButton{780, 511, 858, 536};
  long afterStart = 0;
  long afterPages = 0;
  for (auto _ : state) {
    platform::Headless h;
    app::CConfigApp program;
    h.Then([&] {
      h.Pump();
      afterStart = ResidentKiB();
      for (const platform::Rect& r : kPageButtons) {
        Click(h, r);
        Click(h, &r == &kPageButtons[0] ? kButtonsBackButton : kBackButton);
      }
      afterPages = ResidentKiB();
      h.RequestClose(::FindWindow(app::CConfigDlg::kWindowTitle));
    });
    program.Execute();
  }
  state.counters["rss_after_start_MiB"] = double(afterStart) / 1024.0;
  state.counters["rss_after_pages_MiB"] = double(afterPages) / 1024.0;
}
BENCHMARK(BM_ResidentMemoryAfterAllPages)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
