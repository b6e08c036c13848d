// The settings the fixed layout leaves without a place, reached with the
// mouse where the shipped skin places them (its "PLACES" sections): angle
// snapping, lift-off, the separate X/Y switch with its two sliders,
// acceleration, double-click speed and scroll lines with their step
// buttons, and the lighting direction. Each click is checked in the
// settings file and in what the device service received. Without the
// section, or with a broken rectangle, the layout stays as the tables say.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/BitmapBtn.h"
#include "skin/SkinFile.h"
#include "tests/ui/support/ProgramHarness.h"

namespace {

using app::Ctl;
using platform::Rect;
using platform::os::EndpointMessage;
using uitest::ProgramHarness;

// Where the shipped skin puts a control, read as a skin author wrote it.
Rect Placed(ProgramHarness& p, const char* skinFile, const char* name) {
  const auto r = SkinFile(p.ProgramFolder() + "skins/" + skinFile).Place(name);
  EXPECT_TRUE(r.has_value()) << skinFile << " has no place for " << name;
  return r.value_or(Rect{});
}

// A label lets the mouse through, so it is found by its window: shown, at
// the placed rectangle, with its caption.
void ExpectLabel(ProgramHarness& p, Ctl label, const Rect& placed, const std::string& text) {
  CWnd* w = p.Dialog()->Controls().Window(label);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->IsWindowVisible());
  const Rect origin = CWnd::FromHandle(p.Main())->GetWindowRect();
  EXPECT_EQ(w->GetWindowRect(), placed.Offset(origin.left, origin.top));
  EXPECT_EQ(w->GetWindowText(), text);
}

struct PerformanceClick {
  const char* place;
  Ctl ctl;
  std::function<void(settings::MouseSettings&)> before;  // factory values changed
  std::function<void(const settings::MouseSettings&)> check;
  std::vector<EndpointMessage> posted;
};

TEST(ReachableSettings, EveryPerformanceSettingChangesWithAClickWhereTheSkinPlacesIt) {
  const PerformanceClick kCases[] = {
      {"AngleOn",
       Ctl::kAngleOn,
       [](settings::MouseSettings& s) { s.AngleV = 0; },
       [](const settings::MouseSettings& s) { EXPECT_EQ(s.AngleV, 128); },
       {{0x4CD, 0, 0}}},
      {"AngleOff",
       Ctl::kAngleOff,
       [](settings::MouseSettings& s) { s.AngleV = 128; },
       [](const settings::MouseSettings& s) { EXPECT_EQ(s.AngleV, 0); },
       {{0x4CD, 0, 0}}},
      {"LiftLow",
       Ctl::kLiftFirst,
       [](settings::MouseSettings& s) { s.LiftV = 0; },
       [](const settings::MouseSettings& s) { EXPECT_EQ(s.LiftV, 1); },
       {{0x4CD, 0, 0}}},
      {"LiftHigh",
       Ctl::kLiftSecond,
       [](settings::MouseSettings& s) { s.LiftV = 1; },
       [](const settings::MouseSettings& s) { EXPECT_EQ(s.LiftV, 0); },
       {{0x4CD, 0, 0}}},
      {"Acceleration",
       Ctl::kAccelSwitch,
       [](settings::MouseSettings& s) { s.AccelerationEnabled = 0; },
       [](const settings::MouseSettings& s) { EXPECT_EQ(s.AccelerationEnabled, 1); },
       {{0x511, 255, 255}}},
      {"DoubleClickUp",
       Ctl::kDblClickUp,
       [](settings::MouseSettings& s) { s.DoubleClickSpeed = 5; },
       [](const settings::MouseSettings& s) { EXPECT_EQ(s.DoubleClickSpeed, 6); },
       {{0x510, 0, 0}}},
      {"DoubleClickDown",
       Ctl::kDblClickDown,
       [](settings::MouseSettings& s) { s.DoubleClickSpeed = 5; },
       [](const settings::MouseSettings& s) { EXPECT_EQ(s.DoubleClickSpeed, 4); },
       {{0x510, 0, 0}}},
      {"ScrollUp",
       Ctl::kScrollUp,
       [](settings::MouseSettings& s) { s.WheelScrollLines = 3; },
       [](const settings::MouseSettings& s) { EXPECT_EQ(s.WheelScrollLines, 4); },
       {{0x50F, 0, 0}}},
      {"ScrollDown",
       Ctl::kScrollDown,
       [](settings::MouseSettings& s) { s.WheelScrollLines = 3; },
       [](const settings::MouseSettings& s) { EXPECT_EQ(s.WheelScrollLines, 2); },
       {{0x50F, 0, 0}}},
  };
  for (const PerformanceClick& c : kCases) {
    SCOPED_TRACE(c.place);
    ProgramHarness p;
    ASSERT_TRUE(p.WriteFactorySettings(c.before));
    p.Run([&] {
      p.Click(Ctl::kPerformancePageBtn);
      const Rect r = Placed(p, "skin_advance.ini", c.place);
      EXPECT_EQ(p.At(r), p.Dialog()->Controls().Handle(c.ctl)) << "not shown where the skin places it";
      p.ServiceReceived();
      p.ClickCentre(r);
      c.check(p.SavedSettings());
      EXPECT_EQ(p.ServiceReceived(), c.posted);
    });
  }
}

TEST(ReachableSettings, SteppedValuesShowTheirNumberAndTheAngleAndLiftPairsTheirChoice) {
  ProgramHarness p;
  ASSERT_TRUE(p.WriteFactorySettings([](settings::MouseSettings& s) {
    s.DoubleClickSpeed = 5;
    s.WheelScrollLines = 3;
    s.AngleV = 0;
    s.LiftV = 1;
  }));
  p.Run([&] {
    p.Click(Ctl::kPerformancePageBtn);
    const app::MainControls& c = p.Dialog()->Controls();
    EXPECT_EQ(c.Button(Ctl::kDblClickValue)->GetCaption(), "5");
    EXPECT_EQ(c.Button(Ctl::kScrollValue)->GetCaption(), "3");
    EXPECT_TRUE(p.ShownAt(Placed(p, "skin_advance.ini", "DoubleClickValue")));
    ExpectLabel(p, Ctl::kPerfSpareLabel1, Placed(p, "skin_advance.ini", "AngleLabel"), "Angle snapping");
    ExpectLabel(p, Ctl::kPerfSpareLabel2, Placed(p, "skin_advance.ini", "LiftLabel"), "Lift-off distance");
    p.ClickCentre(Placed(p, "skin_advance.ini", "ScrollUp"));
    p.ClickCentre(Placed(p, "skin_advance.ini", "ScrollUp"));
    EXPECT_EQ(c.Button(Ctl::kScrollValue)->GetCaption(), "5");
    p.ClickCentre(Placed(p, "skin_advance.ini", "AngleOn"));
    EXPECT_TRUE(c.IsChecked(Ctl::kAngleOn));
    EXPECT_FALSE(c.IsChecked(Ctl::kAngleOff));
    p.ClickCentre(Placed(p, "skin_advance.ini", "LiftHigh"));
    EXPECT_TRUE(c.IsChecked(Ctl::kLiftSecond));
    EXPECT_FALSE(c.IsChecked(Ctl::kLiftFirst));
    // The page's controls leave with the page.
    p.Click(Ctl::kPerfBack);
    EXPECT_EQ(p.Dialog()->CurrentPage(), app::kHomePage);
    for (Ctl hidden : {Ctl::kAngleOn, Ctl::kDblClickUp, Ctl::kScrollValue, Ctl::kPerfSpareLabel1})
      EXPECT_FALSE(::IsWindowVisible(c.Handle(hidden))) << int(hidden);
  });
}

TEST(ReachableSettings, SeparateXYSwitchShowsTheXAndYSlidersAndSavesTheStage) {
  ProgramHarness p;
  ASSERT_TRUE(p.WriteFactorySettings([](settings::MouseSettings&) {}));
  p.Run([&] {
    p.Click(Ctl::kPerformancePageBtn);
    const app::MainControls& c = p.Dialog()->Controls();
    const settings::MouseSettings before = p.SavedSettings();
    const int stage = before.ProfileDpiStage(before.Profile);
    ASSERT_EQ(before.DpiStages[std::size_t(stage)].Separate, 0);
    const Rect r = Placed(p, "skin_advance.ini", "SeparateXY");
    p.ClickCentre(r);
    EXPECT_EQ(p.SavedSettings().DpiStages[std::size_t(stage)].Separate, 1);
    EXPECT_TRUE(p.ShownAt(c.RectOf(Ctl::kDpiXSlider)));
    EXPECT_TRUE(p.ShownAt(c.RectOf(Ctl::kDpiYSlider)));
    EXPECT_FALSE(::IsWindowVisible(c.Handle(Ctl::kDpiSlider)));
    p.ClickCentre(r);
    EXPECT_EQ(p.SavedSettings().DpiStages[std::size_t(stage)].Separate, 0);
    EXPECT_TRUE(::IsWindowVisible(c.Handle(Ctl::kDpiSlider)));
    EXPECT_FALSE(::IsWindowVisible(c.Handle(Ctl::kDpiXSlider)));
  });
}

TEST(ReachableSettings, LightingDirectionIsChosenFromTheMenuOfItsPlacedButton) {
  ProgramHarness p;
  ASSERT_TRUE(p.WriteFactorySettings([](settings::MouseSettings& s) {
    s.LedMode = 2;  // a moving mode: its direction applies
    s.LedModes[1].Direction = 1;
  }));
  p.Run([&] {
    p.Click(Ctl::kLightingPageBtn);
    const Rect r = Placed(p, "skin_color.ini", "Direction");
    ExpectLabel(p, Ctl::kLightSpareLabel, Placed(p, "skin_color.ini", "DirectionLabel"), "Direction");
    EXPECT_EQ(p.Dialog()->Controls().Button(Ctl::kDirectionBtn)->GetCaption(), "Left to right");
    p.ServiceReceived();
    p.ClickCentre(r);
    ASSERT_TRUE(p.Dialog()->HasPopupMenu());
    HWND menu = p.H().VisibleTopLevels().front();
    ASSERT_NE(menu, p.Main());
    const Rect m = CWnd::FromHandle(menu)->GetWindowRect();
    p.H().Click({m.left + m.Width() / 2, m.top + 24 + 12});  // the second item
    p.H().Pump();
    EXPECT_EQ(p.SavedSettings().LedModes[1].Direction, 2);
    EXPECT_EQ(p.Dialog()->Controls().Button(Ctl::kDirectionBtn)->GetCaption(), "Right to left");
    EXPECT_EQ(p.ServiceReceived(), (std::vector<EndpointMessage>{{0x4CB, 0, 0}}));
  });
}

// A skin without the section keeps the layout as it always was; a broken
// rectangle is named on standard error and leaves its control without a
// size, while the others are placed.
TEST(ReachableSettings, WithoutPlacesTheControlsStayWithoutASize) {
  struct Case {
    const char* name;
    std::function<std::string(std::string)> edit;
    bool angleOffPlaced;
  };
  const Case kCases[] = {
      {"no section", [](std::string ini) { return ini.substr(0, ini.find("[PLACES]")); }, false},
      {"broken AngleOn",
       [](std::string ini) {
         const std::size_t at = ini.find("AngleOn=");
         return ini.replace(at, ini.find('\n', at) - at, "AngleOn=172, 368, 214");
       },
       true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ProgramHarness p;
    const std::string ini = p.ProgramFolder() + "skins/skin_advance.ini";
    ProgramHarness::WriteFile(ini, c.edit(ProgramHarness::ReadFile(ini)));
    testing::internal::CaptureStderr();
    p.Run([&] {
      p.Click(Ctl::kPerformancePageBtn);
      const app::MainControls& ctl = p.Dialog()->Controls();
      EXPECT_TRUE(ctl.RectOf(Ctl::kAngleOn).IsEmpty());
      EXPECT_EQ(!ctl.RectOf(Ctl::kAngleOff).IsEmpty(), c.angleOffPlaced);
      EXPECT_EQ(p.At({172, 368, 214, 392}), p.Main()) << "nothing where AngleOn was placed";
      // The fixed layout is untouched.
      EXPECT_EQ(ctl.RectOf(Ctl::kPolling1), ProgramHarness::ControlRect(Ctl::kPolling1));
    });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("AngleOn=172, 368, 214") != std::string::npos, c.angleOffPlaced) << err;
  }
}

}  // namespace
