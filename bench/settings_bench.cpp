// Saving the whole settings record: one replacement of the file against the
// same writes done key by key (each rewriting the file), with and without the
// flush to disk; and parsing plus one write on a large INI text.

#include "platform/ini/AtomicFile.h"
#include "platform/ini/IniDocument.h"
#include "settings/IniFile.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRules.h"
#include "settings/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// A scratch folder in the temporary folder, removed at the end. (Where that
// is a tmpfs, the flush costs nothing; set TMPDIR to a disk folder then.)
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "settings-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

platform::FileFlush FlushArg(const benchmark::State& state) {
    return state.range(0) != 0 ? platform::FileFlush::kFlush : platform::FileFlush::kNoFlush;
}

void FillFactory(settings::MouseSettings& record) {
    settings::ClearSettings(record);
    record.Profile = 0;
    record.TrayEnabled = 1;
    record.MouseButtons = 8;
    record.LeftCount = record.RightCount = 0;
    for (int p = 0; p < settings::MouseSettings::kProfiles; ++p) {
        settings::SetProfileDefaults(record, p);
    }
}

void BM_SaveSettingsOneReplacement(benchmark::State& state) {
    BenchFolder folder;
    settings::SettingsStore store(folder.File("Mouse.ini"));
    store.SetFlush(FlushArg(state));
    FillFactory(store.working());
    store.SaveSettings();
    for (auto _ : state) {
        store.working().LedColor ^= 1;
        if (!store.SaveSettings()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveSettingsOneReplacement)->ArgName("flush")->Arg(0)->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// The part of a save that is ours: one read of the file, the key writes in
// memory and the new text, without replacing the file.
void BM_SaveSettingsTextOnly(benchmark::State& state) {
    BenchFolder folder;
    auto record = std::make_unique<settings::MouseSettings>();
    FillFactory(*record);
    settings::WriteSettingsFile(*record, folder.File("Mouse.ini"), platform::FileFlush::kNoFlush);
    settings::IniFile ini(folder.File("Mouse.ini"));
    for (auto _ : state) {
        ini.BeginBatch();
        settings::WriteSettingsKeys(*record, ini);
        benchmark::DoNotOptimize(ini.batch()->document().Text());
        ini.DiscardBatch();
    }
}
BENCHMARK(BM_SaveSettingsTextOnly)->Unit(benchmark::kMicrosecond);

void BM_SaveSettingsKeyByKey(benchmark::State& state) {
    BenchFolder folder;
    auto record = std::make_unique<settings::MouseSettings>();
    FillFactory(*record);
    settings::IniFile ini(folder.File("Mouse.ini"));
    ini.SetFlush(FlushArg(state));
    settings::WriteSettingsKeys(*record, ini);
    for (auto _ : state) {
        record->LedColor ^= 1;
        if (!settings::WriteSettingsKeys(*record, ini)) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveSettingsKeyByKey)->ArgName("flush")->Arg(0)->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_LoadSettings(benchmark::State& state) {
    BenchFolder folder;
    settings::SettingsStore store(folder.File("Mouse.ini"));
    store.SetFlush(platform::FileFlush::kNoFlush);
    FillFactory(store.working());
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

}  // namespace
