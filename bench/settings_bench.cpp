// Reading the settings (`LoadSettings`: the file read, written back and
// validated), parsing plus one write on large INI texts, and `LookupText`
// on the shipped language file: the parsed document reused against a fresh
// parse for every look-up. (Saving is in save_bench.cpp.)

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/ini/AtomicFile.h"
#include "platform/ini/IniDocument.h"
#include "settings/SettingsRules.h"
#include "settings/SettingsStore.h"
#include "skin/LanguageFileCache.h"
#include "skin/LanguageStrings.h"
#include "tests/support/TempFolder.h"

namespace {

void BM_LoadSettings(benchmark::State& state) {
  const testsupport::TempFolder folder("settings-bench");
  settings::SettingsStore store((folder / "Mouse.ini"));
  store.SetFlush(platform::FileFlush::kNoFlush);
  settings::ClearSettings(store.working());
  for (int p = 0; p < settings::MouseSettings::kProfiles; ++p) settings::SetProfileDefaults(store.working(), p);
  store.SaveSettings();
  for (auto _ : state) store.LoadSettings(-1);
}
BENCHMARK(BM_LoadSettings)->Unit(benchmark::kMicrosecond);

// Parse, one write, text out, for texts of state.range(0) sections of 100 keys.
void BM_LargeIniOneWrite(benchmark::State& state) {
  std::string text;
  for (int s = 0; s < state.range(0); ++s) {
    text += "[Section" + std::to_string(s) + "]\n";
    for (int k = 0; k < 100; ++k) text += "Key" + std::to_string(k) + "=some value here\n";
  }
  for (auto _ : state) {
    platform::IniDocument doc(text);
    doc.Set("Section" + std::to_string(state.range(0) - 1), "Key99", "changed");
    doc.Set("New", "Key", "added");
    benchmark::DoNotOptimize(doc.Text());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_LargeIniOneWrite)->Arg(100)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

// ---- LookupText on the shipped Strings.xml ---------------------------------

const std::string kStrings = std::string(BRONTEL_PROGRAM_DIR) + "Strings.xml";

// range(0): 1 reuses the parsed document, 0 parses the file for every look-up.
void BM_LookupTextShipped(benchmark::State& state) {
  const bool reuse = state.range(0) != 0;
  LanguageFileCache::Instance().Clear();
  if (LookupText(kStrings, "BUTTONPAGE", "MUTE").empty()) return state.SkipWithError("no shipped Strings.xml");
  for (auto _ : state) {
    if (!reuse) LanguageFileCache::Instance().Clear();
    benchmark::DoNotOptimize(LookupText(kStrings, "BUTTONPAGE", "MUTE"));
  }
}
BENCHMARK(BM_LookupTextShipped)->ArgName("reuse")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
