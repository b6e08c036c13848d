// Start-up by phase, to set beside the whole (BM_StartupToFirstFrame):
//   pictures   decoding every picture the start loads, the old way (one
//              after another) and the current way (PictureCache::Preload)
//   fonts      fontconfig's set-up (once per process), then opening the
//              caption faces and rendering the texts of the first frame
//   settings   ReadSettingsFile + CopySettingsValidated + the language
//              texts the start looks up; the whole LoadSettings with its
//              write-back, flushed or not
//   the rest   start-up with every picture and glyph already cached:
//              building the window tree, settings and the first paint
// and start-up with the font cache emptied each run, and the first switch
// to each page after a start.

#include <benchmark/benchmark.h>
#include <fontconfig/fontconfig.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/PageIds.h"
#include "bench/StartupFolders.h"
#include "controls/BitmapBtn.h"
#include "platform/gfx/FontCache.h"
#include "platform/gfx/ImageCodec.h"
#include "platform/gfx/Utf8.h"
#include "settings/MouseSettings.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRules.h"
#include "settings/SettingsStore.h"
#include "skin/CaptionFace.h"
#include "skin/LanguageStrings.h"
#include "skin/PictureCache.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// What one start of the program loaded: its pictures and the texts of the
// visible windows of its first frame.
struct StartContents {
  std::vector<std::string> pictures;
  std::vector<std::pair<std::string, int>> texts;  // with the pixel height drawn at
};

const StartContents& Contents() {
  static const StartContents contents = [] {
    startupbench::Folders();
    PictureCache::Instance().Clear();
    StartContents c;
    platform::Headless h;
    startupbench::RunProgram(h, [&] {
      CWnd* main = CWnd::FromHandle(::FindWindow(app::CConfigDlg::kWindowTitle));
      if (!main) return;
      for (HWND child : main->GetChildren()) {
        CWnd* w = CWnd::FromHandle(child);
        if (!w || !w->IsWindowVisible()) continue;
        // Buttons draw their caption (at 14 pixels unless told otherwise),
        // labels and fields their window text (at 15 and 13).
        if (auto* b = dynamic_cast<CBitmapBtn*>(w))
          c.texts.emplace_back(b->GetCaption(), CBitmapBtn::kDefaultFontHeight);
        else
          c.texts.emplace_back(w->GetWindowText(), 15);
        if (c.texts.back().first.empty()) c.texts.pop_back();
      }
    });
    c.pictures = PictureCache::Instance().Paths();
    return c;
  }();
  return contents;
}

// Arg 0: each picture decoded in turn on this thread, as the program did
// before the cache. Arg 1: all of them through PictureCache::Preload (the
// program preloads the page pictures so; the few small ones the controls
// load later are included here).
void BM_PhasePictures(benchmark::State& state) {
  const std::vector<std::string>& paths = Contents().pictures;
  double pixels = 0;
  for (const std::string& p : paths) pixels += double(PictureCache::Instance().Load(p)->Width()) *
                                               double(PictureCache::Instance().Load(p)->Height());
  for (auto _ : state) {
    if (state.range(0) == 0) {
      for (const std::string& p : paths) {
        platform::Bitmap b = platform::LoadImageFile(p);
        benchmark::DoNotOptimize(b.Data());
      }
    } else {
      PictureCache::Instance().Clear();
      PictureCache::Instance().Preload(paths);
    }
  }
  state.counters["pictures"] = double(paths.size());
  state.counters["Mpixels"] = pixels / 1e6;
}
BENCHMARK(BM_PhasePictures)->ArgName("preload")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// fontconfig reads its configuration and font caches once per process, at
// the first text the program measures or draws.
void BM_PhaseFontconfigInit(benchmark::State& state) {
  for (auto _ : state) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    benchmark::DoNotOptimize(config);
    if (config) FcConfigDestroy(config);
  }
}
BENCHMARK(BM_PhaseFontconfigInit)->Unit(benchmark::kMillisecond);

// Matching the caption face, opening it and rendering every text of the
// first frame, from an empty font cache.
void BM_PhaseFonts(benchmark::State& state) {
  const StartContents& c = Contents();
  std::vector<std::pair<std::u32string, platform::Font>> texts;
  for (const auto& [text, height] : c.texts) {
    platform::Font font;
    font.faceName = CaptionFaceName();
    font.height = height;
    texts.emplace_back(platform::DecodeUtf8(text), font);
  }
  platform::FontCache& fonts = platform::FontCache::Instance();
  for (auto _ : state) {
    fonts.Clear();
    for (const auto& [text, font] : texts) benchmark::DoNotOptimize(fonts.Render(font, text).alpha.data());
  }
  state.counters["texts"] = double(texts.size());
  state.counters["glyphs"] = double(fonts.CachedGlyphs());
}
BENCHMARK(BM_PhaseFonts)->Unit(benchmark::kMillisecond);

// The settings file a first start wrote, read into the scratch copy and
// copied with validation, and the language texts the start looks up.
void BM_PhaseSettings(benchmark::State& state) {
  Contents();  // a start wrote the settings file
  const startupbench::ProgramFolders& folders = startupbench::Folders();
  const std::string language = folders.Program() + "Strings.xml";
  const std::pair<const char*, std::string> lookups[] = {
      {"MAIN", "FONT"},          {"BUTTONPAGE", "MS"},         {"BUTTONPAGE", "DPISTAGE"},
      {"BUTTONPAGE", "LEDMODE1"}, {"BUTTONPAGE", "LEDMODE2"},   {"BUTTONPAGE", "LEDMODE3"},
      {"BUTTONPAGE", "LEDMODE4"}, {"BUTTONPAGE", "LEDMODE5"},   {"BUTTONPAGE", "LEDMODE6"},
      {"BUTTONPAGE", "LEDMODEDIR1"}, {"BUTTONPAGE", "LEDMODEDIR2"}, {"BUTTONPAGE", "CLICK"},
  };
  auto scratch = std::make_unique<settings::MouseSettings>();
  auto working = std::make_unique<settings::MouseSettings>();
  for (auto _ : state) {
    settings::ClearSettings(*scratch);
    settings::ReadSettingsFile(*scratch, folders.SettingsFile(), -1);
    settings::CopySettingsValidated(*working, *scratch);
    for (const auto& [section, key] : lookups) benchmark::DoNotOptimize(LookupText(language, section, key));
  }
}
BENCHMARK(BM_PhaseSettings)->Unit(benchmark::kMicrosecond);

// The start's whole LoadSettings: the read above and the write-back of the
// file, with (arg 1) and without (arg 0) the flush to disk the program uses.
void BM_PhaseLoadSettings(benchmark::State& state) {
  Contents();
  const startupbench::ProgramFolders& folders = startupbench::Folders();
  settings::SettingsStore store(folders.SettingsFile());
  store.SetFlush(state.range(0) ? platform::FileFlush::kFlush : platform::FileFlush::kNoFlush);
  for (auto _ : state) store.LoadSettings(-1);
}
BENCHMARK(BM_PhaseLoadSettings)->ArgName("flush")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Start-up with every picture decoded and every glyph rendered by the run
// before: what is left is building the controls, the settings and the
// first paint.
void BM_StartupWarmCaches(benchmark::State& state) {
  Contents();
  for (auto _ : state) {
    platform::Headless h;
    Clock::time_point painted;
    const Clock::time_point start = Clock::now();
    startupbench::RunProgram(h, [&] { painted = Clock::now(); });
    state.SetIterationTime(Seconds(start, painted));
  }
}
BENCHMARK(BM_StartupWarmCaches)->UseManualTime()->Unit(benchmark::kMillisecond);

// Start-up with no picture decoded and no face open, as a process's first
// start (only fontconfig's set-up is kept).
void BM_StartupColdFonts(benchmark::State& state) {
  Contents();
  for (auto _ : state) {
    PictureCache::Instance().Clear();
    platform::FontCache::Instance().Clear();
    platform::Headless h;
    Clock::time_point painted;
    const Clock::time_point start = Clock::now();
    startupbench::RunProgram(h, [&] { painted = Clock::now(); });
    state.SetIterationTime(Seconds(start, painted));
  }
}
BENCHMARK(BM_StartupColdFonts)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first switch to each page after a fresh start, with its repaint (the
// time given is per switch; the run's start is not counted). Arg: how long
// after the first frame the first switch comes, in milliseconds: at once,
// the first switch waits for the other pages' pictures still decoding; a
// user's first click comes later.
void BM_FirstPageSwitch(benchmark::State& state) {
  startupbench::Folders();
  constexpr int kPages[] = {app::kButtonsPage, app::kLightingPage, app::kPerformancePage, app::kMacroPage};
  for (auto _ : state) {
    PictureCache::Instance().Clear();
    platform::Headless h;
    app::CConfigDlg dlg;
    dlg.CreateModeless();
    h.Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
    double seconds = 0;
    for (int page : kPages) {
      const Clock::time_point start = Clock::now();
      dlg.SwitchPage(page);
      h.Pump();
      seconds += Seconds(start, Clock::now());
    }
    dlg.DestroyWindow();
    state.SetIterationTime(seconds / double(std::size(kPages)));
  }
}
BENCHMARK(BM_FirstPageSwitch)->ArgName("after_ms")->Arg(0)->Arg(200)->Iterations(10)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
