// One click of the user, from the input to the saved Mouse.ini and the
// message the device service received, on the headless backend with the main
// window built once: a choice in the assignment menu's sub-menu ("MUTE" for
// button 3), the release of the DPI level slider, and a pick in the lighting
// page's colour field. Each saving in memory, on disk without the flush and
// on disk with the flush (benchprogram::SaveMode). Every
// iteration changes the setting (alternating two values), so each one saves
// and posts; the loop then runs until idle, so the repaint the click causes
// is inside the figure too.
//
// "Whole" figures time every input of the gesture (opening the menu and
// resting on the sub-menu's item; pressing and dragging the thumb); "Final"
// figures time only the input that saves (the click on the sub-item, the
// release of the thumb).

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/ProgramBench.h"
#include "buttons/menu/BmpMenu.h"
#include "buttons/menu/SubBmpMenu.h"
#include "common/ControlIds.h"
#include "common/ControlRects.h"
#include "common/PageIds.h"
#include "controls/PngHSliderBar.h"
#include "pages/model/ColorPickerPicture.h"
#include "skin/SkinImages.h"
#include "skin/SkinPaths.h"

namespace {

using benchprogram::RunningProgram;
using benchprogram::SaveModeArg;
using benchprogram::SaveModeLabel;
using benchprogram::SaveModes;
using platform::Point;
using platform::Rect;
using Clock = std::chrono::steady_clock;

const Rect kButtonsPageButton = app::ControlRect(app::Ctl::kButtonsPageBtn);
const Rect kPerformancePageButton = app::ControlRect(app::Ctl::kPerformancePageBtn);
const Rect kLightingPageButton = app::ControlRect(app::Ctl::kLightingPageBtn);
const Rect kAssignButton3 = app::ControlRect(app::Ctl::kAssign3);
constexpr int kMenuItemHeight = 24;
constexpr int kMediaItem = 10;
constexpr int kMuteSubItem = 6;
constexpr int kOtherMediaSubItem = 5;
constexpr std::uint32_t kAssignmentChanged = 0x513;
constexpr std::uint32_t kDpiLevelMoved = 0x516;
constexpr std::uint32_t kLightingChanged = 0x4CB;
// The colour picker's top-left corner on the lighting page, and two points
// of its colour field (picker coordinates).
constexpr Point kPicker{64, 254};
constexpr Point kFieldPoints[] = {{40, 60}, {150, 120}};

template <class T>
T* TopWindow(const platform::Headless& h) {
  for (HWND w : h.VisibleTopLevels())
    if (T* t = dynamic_cast<T*>(CWnd::FromHandle(w))) return t;
  return nullptr;
}

Point Band(const CWnd& menu, int index) {
  const Rect r = menu.GetWindowRect();
  return {(r.left + r.right) / 2, r.top + kMenuItemHeight * index + kMenuItemHeight / 2};
}

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// ---- the assignment menu -----------------------------------------------------

// Opens the menu on button 3 and rests on "MEDIA", so its sub-menu is open.
buttons::CSubBmpMenu* OpenMediaSubMenu(RunningProgram& p) {
  p.H().Click(p.Screen({kAssignButton3.right - 12, (kAssignButton3.top + kAssignButton3.bottom) / 2}));
  p.H().Pump();
  buttons::CBmpMenu* menu = TopWindow<buttons::CBmpMenu>(p.H());
  if (!menu) return nullptr;
  p.H().MoveMouse(Band(*menu, kMediaItem));
  p.H().Pump();
  return TopWindow<buttons::CSubBmpMenu>(p.H());
}

void MenuChoice(benchmark::State& state, bool wholeGesture) {
  RunningProgram p(SaveModeArg(state));
  state.SetLabel(SaveModeLabel(SaveModeArg(state)));
  if (!p.ok()) return state.SkipWithError("program not running");
  p.Click(kButtonsPageButton);
  p.Drain();
  int turn = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    buttons::CSubBmpMenu* sub = OpenMediaSubMenu(p);
    if (!sub) return state.SkipWithError("no sub-menu");
    const Clock::time_point click = Clock::now();
    p.H().Click(Band(*sub, turn++ % 2 == 0 ? kMuteSubItem : kOtherMediaSubItem));
    p.H().Pump();
    const bool received = p.Received(kAssignmentChanged);
    state.SetIterationTime(Seconds(wholeGesture ? start : click));
    if (!received) return state.SkipWithError("no 0x513 received");
  }
}

void BM_ClickMenuChoiceWhole(benchmark::State& state) { MenuChoice(state, true); }
void BM_ClickMenuChoiceFinal(benchmark::State& state) { MenuChoice(state, false); }
BENCHMARK(BM_ClickMenuChoiceWhole)->Apply(SaveModes)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickMenuChoiceFinal)->Apply(SaveModes)->UseManualTime()->Unit(benchmark::kMicrosecond);

// ---- the DPI level slider ------------------------------------------------------

void DpiSliderRelease(benchmark::State& state, bool wholeGesture) {
  RunningProgram p(SaveModeArg(state));
  state.SetLabel(SaveModeLabel(SaveModeArg(state)));
  if (!p.ok()) return state.SkipWithError("program not running");
  p.Click(kPerformancePageButton);
  p.Drain();
  CPngHSliderBar* bar = p.Dlg().Controls().Slider(app::Ctl::kDpiSlider);
  if (!bar || bar->GetChildren().size() != 1) return state.SkipWithError("no DPI slider");
  CWnd* thumb = CWnd::FromHandle(bar->GetChildren().front());
  int dx = 2000;  // to either end of the track, by turns
  for (auto _ : state) {
    const Rect t = thumb->GetWindowRect();
    const Point from{(t.left + t.right) / 2, (t.top + t.bottom) / 2};
    const Clock::time_point start = Clock::now();
    p.H().Press(from);
    p.H().MoveMouse({from.x + dx / 2, from.y});
    p.H().MoveMouse({from.x + dx, from.y});
    p.H().Pump();
    const Clock::time_point release = Clock::now();
    p.H().Release({from.x + dx, from.y});
    p.H().Pump();
    const bool received = p.Received(kDpiLevelMoved);
    state.SetIterationTime(Seconds(wholeGesture ? start : release));
    if (!received) return state.SkipWithError("no 0x516 received");
    dx = -dx;
  }
}

void BM_ClickDpiSliderWhole(benchmark::State& state) { DpiSliderRelease(state, true); }
void BM_ClickDpiSliderFinal(benchmark::State& state) { DpiSliderRelease(state, false); }
BENCHMARK(BM_ClickDpiSliderWhole)->Apply(SaveModes)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickDpiSliderFinal)->Apply(SaveModes)->UseManualTime()->Unit(benchmark::kMicrosecond);

// ---- the colour picker ------------------------------------------------------------

void BM_ClickColorPick(benchmark::State& state) {
  RunningProgram p(SaveModeArg(state));
  state.SetLabel(SaveModeLabel(SaveModeArg(state)));
  if (!p.ok()) return state.SkipWithError("program not running");
  p.Click(kLightingPageButton);
  p.Drain();
  int turn = 0;
  for (auto _ : state) {
    const Point at = kFieldPoints[turn++ % 2];
    p.H().Click(p.Screen({kPicker.x + at.x, kPicker.y + at.y}));
    p.H().Pump();
    if (!p.Received(kLightingChanged)) return state.SkipWithError("no 0x4CB received");
  }
}
BENCHMARK(BM_ClickColorPick)->Apply(SaveModes)->Unit(benchmark::kMicrosecond);

}  // namespace

// ---- the parts of a click ---------------------------------------------------------
// What bounds the figures above, each part alone in the running program.

namespace {

// The save itself: the working copy written to Mouse.ini.
void BM_ClickPartSave(benchmark::State& state) {
  RunningProgram p(SaveModeArg(state));
  state.SetLabel(SaveModeLabel(SaveModeArg(state)));
  if (!p.ok()) return state.SkipWithError("program not running");
  for (auto _ : state) {
    p.Dlg().Store().working().LedColor ^= 1;
    if (!p.Dlg().Store().SaveSettings()) return state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_ClickPartSave)->Apply(SaveModes)->Unit(benchmark::kMicrosecond);

// The announcement: one message posted to the service and received there.
void BM_ClickPartPost(benchmark::State& state) {
  RunningProgram p;
  if (!p.ok()) return state.SkipWithError("program not running");
  for (auto _ : state) {
    p.Dlg().Link().Post(kAssignmentChanged, 0, 2);
    if (!p.Received(kAssignmentChanged)) return state.SkipWithError("no 0x513 received");
  }
}
BENCHMARK(BM_ClickPartPost)->Unit(benchmark::kMicrosecond);

// The six assignment captions rebuilt and repainted, as after a choice.
void BM_ClickPartCaptions(benchmark::State& state) {
  RunningProgram p;
  if (!p.ok()) return state.SkipWithError("program not running");
  p.Click(kButtonsPageButton);
  for (auto _ : state) {
    p.Dlg().ButtonsPage().ShowAssignmentCaptions();
    p.H().Pump();
  }
}
BENCHMARK(BM_ClickPartCaptions)->Unit(benchmark::kMicrosecond);

// The colour picker's whole picture drawn once, as every pick did before
// only a change of hue redrew it: the colour field, the hue bar and its
// markers, the selection ring and the swatch.
void BM_ClickPartColorPicture(benchmark::State& state) {
  RunningProgram p;
  if (!p.ok()) return state.SkipWithError("program not running");
  pages::ColorPickerPictures pictures;
  pictures.hueBar = LoadSkinImage(SkinsPath("rgb_sel.png"));
  pictures.leftMarker = LoadSkinImage(SkinsPath("bar1.png"));
  pictures.rightMarker = LoadSkinImage(SkinsPath("bar2.png"));
  const pages::ColorPickerState picker;
  for (auto _ : state) benchmark::DoNotOptimize(pages::DrawColorPicker(picker, pictures));
}
BENCHMARK(BM_ClickPartColorPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
