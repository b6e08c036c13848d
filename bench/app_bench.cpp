// The main window: building it (every control of every page, the page
// pictures, the settings file read and written back), and one page switch
// with the repaint it causes.

#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/ConfigDlg.h"
#include "platform/headless/Headless.h"
#include "platform/os/Folders.h"

namespace {

// A temporary configuration and runtime folder and the built program folder.
struct AppBenchFolders {
  AppBenchFolders() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brontel-appbench-XXXXXX").string();
    root = ::mkdtemp(pattern.data()) ? pattern + "/" : std::string("/tmp/");
    ::mkdir((root + "runtime").c_str(), 0700);
    ::setenv("XDG_CONFIG_HOME", (root + "config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (root + "runtime").c_str(), 1);
    platform::os::SetProgramFolder(BRONTEL_PROGRAM_DIR);
  }
  ~AppBenchFolders() {
    platform::os::SetProgramFolder("");
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  std::string root;
};

void BM_MainWindowCreate(benchmark::State& state) {
  AppBenchFolders folders;
  platform::Headless headless;
  for (auto _ : state) {
    app::CConfigDlg dlg;
    dlg.CreateModeless();
    headless.Pump();
    dlg.DestroyWindow();
  }
}
BENCHMARK(BM_MainWindowCreate)->Unit(benchmark::kMillisecond);

void BM_MainWindowPageSwitch(benchmark::State& state) {
  AppBenchFolders folders;
  platform::Headless headless;
  app::CConfigDlg dlg;
  dlg.CreateModeless();
  headless.Pump();
  bool home = true;
  for (auto _ : state) {
    dlg.SwitchPage(home ? app::kButtonsPage : app::kHomePage);
    headless.Pump();
    home = !home;
  }
  dlg.DestroyWindow();
}
BENCHMARK(BM_MainWindowPageSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace
