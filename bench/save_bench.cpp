// Saving the whole settings record (`SaveSettings`): one replacement of the
// file against the same keys written one by one, each with its own read,
// change and replacement of the whole file, with and without the flush to
// disk, and in a folder in memory (benchprogram::SaveMode); and the part of a save that is ours (reading the file, the key
// writes in memory and the new text) without replacing it.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/ProgramBench.h"
#include "platform/ini/AtomicFile.h"
#include "common/IniFile.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRules.h"
#include "settings/SettingsStore.h"
#include "tests/support/TempFolder.h"

namespace {

using benchprogram::SaveMode;

// A scratch folder where `mode` saves, removed at the end.
std::string BenchFolderBase(SaveMode mode = SaveMode::kDiskNoFlush) {
  return benchprogram::BaseFolder(mode).string();
}

platform::FileFlush FlushArg(benchmark::State& state) {
  state.SetLabel(benchprogram::SaveModeLabel(benchprogram::SaveModeArg(state)));
  return benchprogram::FlushOf(benchprogram::SaveModeArg(state));
}

void FillFactory(settings::MouseSettings& record) {
  settings::ClearSettings(record);
  record.Profile = 0;
  record.TrayEnabled = 1;
  record.MouseButtons = 8;
  record.LeftCount = record.RightCount = 0;
  for (int p = 0; p < settings::MouseSettings::kProfiles; ++p) settings::SetProfileDefaults(record, p);
}

void BM_SaveSettingsOneReplacement(benchmark::State& state) {
  const testsupport::TempFolder folder("save-bench", BenchFolderBase(benchprogram::SaveModeArg(state)));
  settings::SettingsStore store((folder / "Mouse.ini"));
  store.SetFlush(FlushArg(state));
  FillFactory(store.working());
  store.SaveSettings();
  for (auto _ : state) {
    store.working().LedColor ^= 1;
    if (!store.SaveSettings()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveSettingsOneReplacement)->Apply(benchprogram::SaveModes)->Unit(benchmark::kMicrosecond);

void BM_SaveSettingsKeyByKey(benchmark::State& state) {
  const testsupport::TempFolder folder("save-bench", BenchFolderBase(benchprogram::SaveModeArg(state)));
  auto record = std::make_unique<settings::MouseSettings>();
  FillFactory(*record);
  settings::IniFile ini((folder / "Mouse.ini"));
  ini.SetFlush(FlushArg(state));
  settings::WriteSettingsKeys(*record, ini);
  for (auto _ : state) {
    record->LedColor ^= 1;
    if (!settings::WriteSettingsKeys(*record, ini)) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveSettingsKeyByKey)->Apply(benchprogram::SaveModes)->Unit(benchmark::kMillisecond);

void BM_SaveSettingsTextOnly(benchmark::State& state) {
  const testsupport::TempFolder folder("save-bench", BenchFolderBase());
  auto record = std::make_unique<settings::MouseSettings>();
  FillFactory(*record);
  settings::WriteSettingsFile(*record, (folder / "Mouse.ini"), platform::FileFlush::kNoFlush);
  settings::IniFile ini((folder / "Mouse.ini"));
  for (auto _ : state) {
    ini.BeginBatch();
    settings::WriteSettingsKeys(*record, ini);
    benchmark::DoNotOptimize(ini.batch()->document()->Text());
    ini.DiscardBatch();
  }
}
BENCHMARK(BM_SaveSettingsTextOnly)->Unit(benchmark::kMicrosecond);

// Replacing a file of the settings file's size with no key work at all:
// what the file system alone costs a save.
void BM_ReplaceFileOnly(benchmark::State& state) {
  const testsupport::TempFolder folder("save-bench", BenchFolderBase(benchprogram::SaveModeArg(state)));
  auto record = std::make_unique<settings::MouseSettings>();
  FillFactory(*record);
  const std::string path = (folder / "Mouse.ini");
  settings::WriteSettingsFile(*record, path, platform::FileFlush::kNoFlush);
  std::string text;
  platform::ReadWholeFile(path, text);
  for (auto _ : state) {
    if (!platform::ReplaceFileAtomically(path, text, FlushArg(state))) state.SkipWithError("replace failed");
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReplaceFileOnly)->Apply(benchprogram::SaveModes)->Unit(benchmark::kMicrosecond);

}  // namespace
