// Repainting only what changed, in the running program: after each thing a
// user does, the pixels shown equal those a full repaint of the window
// gives. A control that changes more than it invalidates shows up here as
// stale pixels.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "buttons/menu/BmpMenu.h"
#include "common/ControlRects.h"
#include "controls/PngHSliderBar.h"
#include "platform/gfx/Bitmap.h"
#include "tests/support/Geometry.h"
#include "tests/ui/support/ProgramHarness.h"

namespace {

using platform::Point;
using platform::Rect;
using uitest::ProgramHarness;

const Rect kButtonsPageButton = app::ControlRect(app::Ctl::kButtonsPageBtn);
const Rect kPerformancePageButton = app::ControlRect(app::Ctl::kPerformancePageBtn);
const Rect kLightingPageButton = app::ControlRect(app::Ctl::kLightingPageBtn);
const Rect kMacroPageButton = app::ControlRect(app::Ctl::kMacroPageBtn);
// The performance, lighting and macro pages share one back button rectangle.
const Rect kBackButton = app::ControlRect(app::Ctl::kPerfBack);
const Rect kAssignButton3 = app::ControlRect(app::Ctl::kAssign3);
constexpr int kMenuItemHeight = 24;
constexpr int kMediaItem = 10;
constexpr int kMuteSubItem = 6;
constexpr Point kPicker{64, 254};

using testsupport::Centre;

template <class T>
T* TopWindow(const platform::Headless& h) {
  for (HWND w : h.VisibleTopLevels())
    if (T* t = dynamic_cast<T*>(CWnd::FromHandle(w))) return t;
  return nullptr;
}

// The first pixel where what `w` shows differs from a full repaint of it,
// as text; empty when they agree.
std::string StaleAgainstFullRepaint(platform::Headless& h, CWnd& w) {
  const platform::Bitmap shown = h.Pixels(w.m_hWnd);
  w.RedrawWindow();
  const platform::Bitmap full = h.Pixels(w.m_hWnd);
  if (shown.GetSize() != full.GetSize()) return "size changed";
  for (int y = 0; y < full.Height(); ++y)
    for (int x = 0; x < full.Width(); ++x)
      if (shown.GetPixel(x, y) != full.GetPixel(x, y))
        return "stale pixel at " + std::to_string(x) + "," + std::to_string(y);
  return {};
}

TEST(PartialRepaint, EveryStepShowsWhatAFullRepaintShows) {
  ProgramHarness p;
  platform::Headless& h = p.H();
  // Grabs the DPI slider's thumb and drags it by dx.
  auto dragDpi = [&](int dx) {
    CPngHSliderBar* bar = p.Dialog()->Controls().Slider(app::Ctl::kDpiSlider);
    ASSERT_NE(bar, nullptr);
    const Point from = Centre(CWnd::FromHandle(bar->GetChildren().front())->GetWindowRect());
    h.Press(from);
    h.MoveMouse({from.x + dx / 2, from.y});
    h.Pump();
    h.MoveMouse({from.x + dx, from.y});
    h.Release({from.x + dx, from.y});
    h.Pump();
  };
  struct Step {
    const char* name;
    std::function<void()> act;
  };
  const Step steps[] = {
      {"buttons page", [&] { p.ClickCentre(kButtonsPageButton); }},
      {"pointer over an assignment button",
       [&] {
         h.MoveMouse(Centre(kAssignButton3));
         h.Pump();
       }},
      {"menu with its sub-menu open",
       [&] {
         h.Click({kAssignButton3.right - 12, Centre(kAssignButton3).y});
         h.Pump();
         buttons::CBmpMenu* menu = TopWindow<buttons::CBmpMenu>(h);
         ASSERT_NE(menu, nullptr);
         const Rect r = menu->GetWindowRect();
         h.MoveMouse({Centre(r).x, r.top + kMenuItemHeight * kMediaItem + kMenuItemHeight / 2});
         h.Pump();
       }},
      {"MUTE chosen",
       [&] {
         CWnd* sub = nullptr;
         for (HWND w : h.VisibleTopLevels())
           if (w != p.Main() && !dynamic_cast<buttons::CBmpMenu*>(CWnd::FromHandle(w)))
             sub = CWnd::FromHandle(w);
         ASSERT_NE(sub, nullptr) << "no sub-menu";
         const Rect r = sub->GetWindowRect();
         h.Click({Centre(r).x, r.top + kMenuItemHeight * kMuteSubItem + kMenuItemHeight / 2});
         h.Pump();
         ASSERT_EQ(TopWindow<buttons::CBmpMenu>(h), nullptr);
       }},
      {"back home", [&] { p.ClickCentre(kBackButton); }},
      {"performance page", [&] { p.ClickCentre(kPerformancePageButton); }},
      {"DPI slider dragged right", [&] { dragDpi(90); }},
      {"DPI slider dragged left", [&] { dragDpi(-60); }},
      {"back home again", [&] { p.ClickCentre(kBackButton); }},
      {"lighting page", [&] { p.ClickCentre(kLightingPageButton); }},
      {"colour picked", [&] { p.ClickCentre(Rect::FromXYWH(kPicker.x + 40, kPicker.y + 60, 1, 1)); }},
      {"hue picked", [&] { p.ClickCentre(Rect::FromXYWH(kPicker.x + 205, kPicker.y + 100, 1, 1)); }},
      {"back to the macro page",
       [&] {
         p.ClickCentre(kBackButton);
         p.ClickCentre(kMacroPageButton);
       }},
  };
  p.Run([&] {
    for (const Step& step : steps) {
      SCOPED_TRACE(step.name);
      step.act();
      for (HWND w : h.VisibleTopLevels()) {
        CWnd* window = CWnd::FromHandle(w);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(StaleAgainstFullRepaint(h, *window), "");
      }
    }
  });
}

}  // namespace
