// The main window: building it (every control of every page, the page
// pictures, the settings file read and written back), and one page switch
// with the repaint it causes.

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

#include "app/ConfigDlg.h"
#include "bench/ProgramBench.h"
#include "platform/headless/Headless.h"
#include "platform/os/Folders.h"

namespace {

// A temporary configuration and runtime folder and the built program folder.
using AppBenchFolders = benchprogram::ProgramFolders;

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
