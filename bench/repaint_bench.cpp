// Full repaints in the running program: each of the five pages of the main
// window invalidated whole and composed, and the assignment menu composed
// whole with its "MEDIA" sub-menu open (menu and sub-menu each one window).
// Composing only what changed is measured too: one button's hover look on
// the buttons page, and two distant parts of the performance page (a stage
// button and the DPI slider, as a slider release changes them) composed as
// two rectangles against their bounding box.

#include <benchmark/benchmark.h>

#include "bench/ProgramBench.h"
#include "buttons/menu/BmpMenu.h"
#include "buttons/menu/SubBmpMenu.h"
#include "common/ControlIds.h"
#include "common/ControlRects.h"
#include "common/PageIds.h"
#include "controls/PngHSliderBar.h"

namespace {

using benchprogram::RunningProgram;
using platform::Point;
using platform::Rect;

const Rect kAssignButton3 = app::ControlRect(app::Ctl::kAssign3);
constexpr int kMenuItemHeight = 24;
constexpr int kMediaItem = 10;

template <class T>
T* TopWindow(const platform::Headless& h) {
  for (HWND w : h.VisibleTopLevels())
    if (T* t = dynamic_cast<T*>(CWnd::FromHandle(w))) return t;
  return nullptr;
}

// Marks the whole window dirty and composes it now.
void Repaint(platform::Headless& h, CWnd& w) {
  w.Invalidate();
  w.UpdateWindow();
  benchmark::DoNotOptimize(h.Pixels(w.m_hWnd).Data());
}

void BM_RepaintPage(benchmark::State& state) {
  RunningProgram p;
  if (!p.ok()) return state.SkipWithError("program not running");
  const int page = static_cast<int>(state.range(0));
  if (page != app::kHomePage) p.Dlg().SwitchPage(page);
  p.H().Pump();
  if (p.Dlg().CurrentPage() != page) return state.SkipWithError("page not shown");
  for (auto _ : state) Repaint(p.H(), p.Dlg());
}
BENCHMARK(BM_RepaintPage)
    ->ArgName("page")
    ->Arg(app::kHomePage)
    ->Arg(app::kButtonsPage)
    ->Arg(app::kPerformancePage)
    ->Arg(app::kLightingPage)
    ->Arg(app::kMacroPage)
    ->Unit(benchmark::kMicrosecond);

void BM_RepaintAssignmentMenuWithSubMenu(benchmark::State& state) {
  RunningProgram p;
  if (!p.ok()) return state.SkipWithError("program not running");
  p.Dlg().SwitchPage(app::kButtonsPage);
  p.H().Pump();
  p.H().Click(p.Screen({kAssignButton3.right - 12, (kAssignButton3.top + kAssignButton3.bottom) / 2}));
  p.H().Pump();
  buttons::CBmpMenu* menu = TopWindow<buttons::CBmpMenu>(p.H());
  if (!menu) return state.SkipWithError("no menu");
  const Rect r = menu->GetWindowRect();
  p.H().MoveMouse({(r.left + r.right) / 2, r.top + kMenuItemHeight * kMediaItem + kMenuItemHeight / 2});
  p.H().Pump();
  buttons::CSubBmpMenu* sub = TopWindow<buttons::CSubBmpMenu>(p.H());
  if (!sub) return state.SkipWithError("no sub-menu");
  for (auto _ : state) {
    Repaint(p.H(), *menu);
    Repaint(p.H(), *sub);
  }
}
BENCHMARK(BM_RepaintAssignmentMenuWithSubMenu)->Unit(benchmark::kMicrosecond);

// The pointer entering and leaving an assignment button: its hover look on
// and off, through the loop, as the user causes it.
void BM_RepaintHoverChange(benchmark::State& state) {
  RunningProgram p;
  if (!p.ok()) return state.SkipWithError("program not running");
  p.Dlg().SwitchPage(app::kButtonsPage);
  p.H().Pump();
  const Point on = p.Screen(
      {(kAssignButton3.left + kAssignButton3.right) / 2, (kAssignButton3.top + kAssignButton3.bottom) / 2});
  const Point off = p.Screen({700, 200});
  bool inside = false;
  for (auto _ : state) {
    inside = !inside;
    p.H().MoveMouse(inside ? on : off);
    p.H().Pump();
  }
}
BENCHMARK(BM_RepaintHoverChange)->Unit(benchmark::kMicrosecond);

// range(0): 1 composes the two rectangles, 0 their bounding box.
void BM_RepaintTwoDistantParts(benchmark::State& state) {
  RunningProgram p;
  if (!p.ok()) return state.SkipWithError("program not running");
  p.Dlg().SwitchPage(app::kPerformancePage);
  p.H().Pump();
  CWnd* stage = p.Dlg().Controls().Window(app::Ctl::kDpiStage2);
  CWnd* slider = p.Dlg().Controls().Slider(app::Ctl::kDpiSlider);
  if (!stage || !slider) return state.SkipWithError("no stage button or slider");
  Rect a = stage->GetWindowRect(), b = slider->GetWindowRect();
  p.Dlg().ScreenToClient(&a);
  p.Dlg().ScreenToClient(&b);
  const bool list = state.range(0) != 0;
  const Rect box = a.Union(b);
  state.SetLabel(list ? "two rectangles" : "bounding box");
  for (auto _ : state) {
    if (list) {
      p.Dlg().InvalidateRect(&a);
      p.Dlg().InvalidateRect(&b);
    } else {
      p.Dlg().InvalidateRect(&box);
    }
    p.Dlg().UpdateWindow();
  }
  state.counters["pixels"] = static_cast<double>(
      list ? 1LL * a.Width() * a.Height() + 1LL * b.Width() * b.Height() : 1LL * box.Width() * box.Height());
}
BENCHMARK(BM_RepaintTwoDistantParts)->ArgName("list")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
