// The performance page in the running program: clicks on its buttons,
// drags on its sliders, the settings file read back and the messages the
// device service received.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ControlRects.h"
#include "controls/BitmapBtn.h"
#include "controls/PngHSliderBar.h"
#include "controls/SliderMath.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRules.h"
#include "tests/support/Geometry.h"
#include "tests/ui/support/ProgramHarness.h"

namespace {

using app::Ctl;
using platform::Point;
using platform::Rect;
using platform::os::EndpointMessage;
using uitest::ProgramHarness;

const Rect kPerformancePageButton = app::ControlRect(app::Ctl::kPerformancePageBtn);
const Rect kBackButton = app::ControlRect(app::Ctl::kPerfBack);
const Rect kStageButtons[] = {app::ControlRect(app::Ctl::kDpiStage1), app::ControlRect(app::Ctl::kDpiStage2),
                              app::ControlRect(app::Ctl::kDpiStage3), app::ControlRect(app::Ctl::kDpiStage4)};
const Rect kPollingButtons[] = {app::ControlRect(app::Ctl::kPolling1), app::ControlRect(app::Ctl::kPolling2),
                                app::ControlRect(app::Ctl::kPolling3), app::ControlRect(app::Ctl::kPolling4)};
constexpr Ctl kStageCtls[] = {Ctl::kDpiStage1, Ctl::kDpiStage2, Ctl::kDpiStage3, Ctl::kDpiStage4};
constexpr Ctl kPollingCtls[] = {Ctl::kPolling1, Ctl::kPolling2, Ctl::kPolling3, Ctl::kPolling4};

using testsupport::Centre;

class PerformancePage : public ::testing::Test {
 protected:
  ProgramHarness p;

  app::CConfigDlg& D() { return *p.Dialog(); }
  const app::MainControls& C() { return p.Dialog()->Controls(); }

  // A settings file with factory values changed by `edit`, before the run.
  void WriteSettings(void (*edit)(settings::MouseSettings&)) { ASSERT_TRUE(p.WriteFactorySettings(edit)); }
  // Opens the page and forgets what was sent so far.
  void Open() {
    p.ClickCentre(kPerformancePageButton);
    ASSERT_EQ(D().CurrentPage(), app::kPerformancePage);
    p.ServiceReceived();
  }
  settings::MouseSettings Saved() { return p.SavedSettings(); }
  std::string Caption(Ctl c) { return C().Button(c)->GetCaption(); }
  bool Visible(Ctl c) { return ::IsWindowVisible(C().Handle(c)); }

  // A zero-size button clicked as its release would click it: a toggle
  // flips itself and reports, a push button reports.
  void ClickZeroSize(Ctl c) {
    CBitmapBtn* b = C().Button(c);
    ASSERT_NE(b, nullptr);
    if (b->IsToggleMode()) ::SendMessage(b->m_hWnd, WM_LBUTTONUP, 0, 0);
    else ::SendMessage(b->m_hWnd, BM_CLICK, 0, 0);
    p.H().Pump();
  }

  // ---- sliders ------------------------------------------------------------------
  Rect ThumbRect(Ctl slider) {
    CPngHSliderBar* bar = C().Slider(slider);
    const std::vector<HWND> children = bar->GetChildren();
    EXPECT_EQ(children.size(), 1u);
    return CWnd::FromHandle(children.front())->GetWindowRect();
  }
  controls::SliderGeometry Geometry(Ctl slider, int max) {
    const Rect track = C().Slider(slider)->GetWindowRect();
    return {0, track.Width(), ThumbRect(slider).Width(), 1, max};
  }
  // The value the thumb stands at.
  int ThumbValue(Ctl slider, int max) {
    const int left = ThumbRect(slider).left - C().Slider(slider)->GetWindowRect().left;
    return controls::ValueForThumbLeft(Geometry(slider, max), left);
  }
  // Grabs the thumb, moves it by dx in two steps and lets it go.
  void DragBy(Ctl slider, int dx) {
    const Point from = Centre(ThumbRect(slider));
    p.H().Press(from);
    p.H().MoveMouse({from.x + dx / 2, from.y});
    p.H().MoveMouse({from.x + dx, from.y});
    p.H().Release({from.x + dx, from.y});
    p.H().Pump();
  }
  void DragTo(Ctl slider, int max, int value) {
    const int left = ThumbRect(slider).left - C().Slider(slider)->GetWindowRect().left;
    DragBy(slider, controls::ThumbLeftForValue(Geometry(slider, max), value) - left);
  }
};

std::vector<EndpointMessage> Only(EndpointMessage m) { return {m}; }

// ---- stage buttons ------------------------------------------------------------------

TEST_F(PerformancePage, EachStageButtonSelectsItsStageInProfileAndGlobalAndPosts0x511) {
  WriteSettings([](settings::MouseSettings& s) {
    s.Profile = 2;
    for (int i = 0; i < 4; ++i) s.DpiStages[std::size_t(i)] = {0, 3 * i + 1, 3 * i + 2, 3 * i + 3};
  });
  p.Run([&] {
    Open();
    for (int k : {3, 0, 2, 1}) {
      SCOPED_TRACE(k);
      p.ClickCentre(kStageButtons[k]);
      const settings::MouseSettings s = Saved();
      EXPECT_EQ(s.DPI, k);
      EXPECT_EQ(s.Profiles[2].DPI, k);
      EXPECT_EQ(p.ServiceReceived(), Only({0x511, 0, 0}));
      for (int i = 0; i < 4; ++i) EXPECT_EQ(C().IsChecked(kStageCtls[i]), i == k) << i;
      EXPECT_EQ(ThumbValue(Ctl::kDpiSlider, 12), 3 * k + 1);
    }
    // Every button is labelled from its own stage's level.
    EXPECT_EQ(Caption(Ctl::kDpiStage1), "Stage 1\r\n250");
    EXPECT_EQ(Caption(Ctl::kDpiStage2), "Stage 2\r\n1000");
    EXPECT_EQ(Caption(Ctl::kDpiStage3), "Stage 3\r\n1750");
    EXPECT_EQ(Caption(Ctl::kDpiStage4), "Stage 4\r\n3000");
  });
}

// ---- the DPI slider -------------------------------------------------------------------

TEST_F(PerformancePage, DpiSliderDragsLabelTheStageAndSaveOnlyOnRelease) {
  struct Case {
    int dx;  // 0: drag to level 9
    const char* label;
    int level;
  };
  const Case cases[] = {
      {2000, "Stage 2\r\n4000", 12}, {-2000, "Stage 2\r\n250", 1}, {0, "Stage 2\r\n2500", 9}};
  p.Run([&] {
    Open();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.label);
      if (c.dx != 0) DragBy(Ctl::kDpiSlider, c.dx);
      else DragTo(Ctl::kDpiSlider, 12, 9);
      // The factory stage is stage 2 (index 1).
      EXPECT_EQ(Caption(Ctl::kDpiStage2), c.label);
      EXPECT_EQ(Saved().DpiStages[1].Level, c.level);
      EXPECT_EQ(p.ServiceReceived(), Only({0x516, 1, 0})) << "one message, on release";
    }
  });
}

TEST_F(PerformancePage, RepeatedSliderPositionsProduceNothing) {
  p.Run([&] {
    Open();
    DragBy(Ctl::kDpiSlider, 2000);
    ASSERT_EQ(p.ServiceReceived().size(), 1u);
    const std::string file = ProgramHarness::ReadFile(p.SettingsFile());
    // The thumb already stands at the end: the same release again.
    DragBy(Ctl::kDpiSlider, 2000);
    EXPECT_TRUE(p.ServiceReceived().empty());
    EXPECT_EQ(ProgramHarness::ReadFile(p.SettingsFile()), file);
    // A new position is taken again.
    DragBy(Ctl::kDpiSlider, -2000);
    EXPECT_EQ(p.ServiceReceived(), Only({0x516, 1, 0}));
  });
}

TEST_F(PerformancePage, AccelerationSliderSavesOnReleaseWith255) {
  p.Run([&] {
    Open();
    DragBy(Ctl::kAccelSlider, 2000);
    EXPECT_EQ(Saved().Acceleration, 13);
    EXPECT_EQ(p.ServiceReceived(), Only({0x511, 255, 255}));
  });
}

// ---- separate X and Y -------------------------------------------------------------------

TEST_F(PerformancePage, SeparateSwitchShowsTheXAndYSlidersWhichLabelTheStageFromX) {
  WriteSettings([](settings::MouseSettings&) {});
  p.Run([&] {
    Open();
    EXPECT_TRUE(Visible(Ctl::kDpiSlider));
    EXPECT_FALSE(Visible(Ctl::kDpiXSlider));
    EXPECT_FALSE(Visible(Ctl::kDpiYSlider));

    ClickZeroSize(Ctl::kSeparateXY);
    EXPECT_FALSE(Visible(Ctl::kDpiSlider));
    EXPECT_TRUE(Visible(Ctl::kDpiXSlider));
    EXPECT_TRUE(Visible(Ctl::kDpiYSlider));
    EXPECT_EQ(Saved().DpiStages[1].Separate, 1);
    EXPECT_TRUE(p.ServiceReceived().empty()) << "saved only";

    DragBy(Ctl::kDpiXSlider, 2000);
    EXPECT_EQ(Caption(Ctl::kDpiStage2), "Stage 2\r\n4000");
    DragBy(Ctl::kDpiYSlider, -2000);
    EXPECT_EQ(Caption(Ctl::kDpiStage2), "Stage 2\r\n4000") << "Y leaves the X label";
    const settings::MouseSettings s = Saved();
    EXPECT_EQ(s.DpiStages[1].LevelX, 12);
    EXPECT_EQ(s.DpiStages[1].LevelY, 1);
    EXPECT_EQ(s.DpiStages[1].Level, 4) << "the shared level is kept";
    EXPECT_EQ(p.ServiceReceived(), (std::vector<EndpointMessage>{{0x516, 1, 0}, {0x516, 1, 0}}));

    ClickZeroSize(Ctl::kSeparateXY);
    EXPECT_TRUE(Visible(Ctl::kDpiSlider));
    EXPECT_FALSE(Visible(Ctl::kDpiXSlider));
    EXPECT_FALSE(Visible(Ctl::kDpiYSlider));
    EXPECT_EQ(Saved().DpiStages[1].Separate, 0);
  });
}

TEST_F(PerformancePage, SlidersAreHiddenOffThePageAndASeparateStageShowsItsPairOnEntry) {
  WriteSettings([](settings::MouseSettings& s) { s.DpiStages[1].Separate = 1; });
  p.Run([&] {
    for (Ctl c : {Ctl::kDpiSlider, Ctl::kDpiXSlider, Ctl::kDpiYSlider, Ctl::kAccelSlider})
      EXPECT_FALSE(Visible(c));
    Open();
    EXPECT_TRUE(C().IsChecked(Ctl::kSeparateXY));
    EXPECT_FALSE(Visible(Ctl::kDpiSlider));
    EXPECT_TRUE(Visible(Ctl::kDpiXSlider));
    EXPECT_TRUE(Visible(Ctl::kDpiYSlider));
    EXPECT_TRUE(Visible(Ctl::kAccelSlider));
    p.ClickCentre(kBackButton);
    for (Ctl c : {Ctl::kDpiSlider, Ctl::kDpiXSlider, Ctl::kDpiYSlider, Ctl::kAccelSlider})
      EXPECT_FALSE(Visible(c));
  });
}

// ---- polling buttons ----------------------------------------------------------------------

// The lines of `a` that differ from those of `b` (same line count assumed).
std::vector<std::string> ChangedLines(const std::string& a, const std::string& b) {
  std::istringstream sa(a), sb(b);
  std::string la, lb;
  std::vector<std::string> changed;
  while (std::getline(sa, la)) {
    if (!std::getline(sb, lb) || la != lb) changed.push_back(la);
  }
  if (std::getline(sb, lb)) changed.push_back("(extra line) " + lb);
  return changed;
}

TEST_F(PerformancePage, EachPollingButtonWritesOnlyPollingRateAndPostsItsCode) {
  struct Case {
    int button;
    int interval;
    int code;
  };
  const Case cases[] = {{0, 8, 1}, {1, 4, 1}, {2, 2, 2}, {3, 1, 3}};
  WriteSettings([](settings::MouseSettings& s) { s.PollingRate = 8; });
  p.Run([&] {
    Open();
    for (const Case& c : {cases[3], cases[1], cases[2], cases[0]}) {
      SCOPED_TRACE(c.interval);
      D().Link().SetUnplugExpected(false);
      const std::string before = ProgramHarness::ReadFile(p.SettingsFile());
      // A working-copy change nobody saved must not reach the file.
      D().Store().working().LiftV = 1 - D().Store().working().LiftV;
      p.ClickCentre(kPollingButtons[c.button]);
      const std::string after = ProgramHarness::ReadFile(p.SettingsFile());
      EXPECT_EQ(ChangedLines(after, before),
                std::vector<std::string>{"PollingRate=" + std::to_string(c.interval)});
      EXPECT_EQ(p.ServiceReceived(), Only({0x4FD, 0, c.code}));
      EXPECT_TRUE(D().Link().UnplugExpected());
      for (int i = 0; i < 4; ++i) EXPECT_EQ(C().IsChecked(kPollingCtls[i]), i == c.button) << i;
    }
  });
}

TEST_F(PerformancePage, UnknownPollingCodeChecksNoButton) {
  WriteSettings([](settings::MouseSettings& s) { s.PollingRate = 3; });
  p.Run([&] {
    Open();
    for (Ctl c : kPollingCtls) EXPECT_FALSE(C().IsChecked(c));
  });
}

// ---- the zero-size controls -------------------------------------------------------------

TEST_F(PerformancePage, DoubleClickSpeedAndScrollLinesStopAtTheirLimits) {
  struct Case {
    Ctl up, down, value;
    int settings::MouseSettings::*field;
    int low, high;
    std::uint32_t message;
  };
  const Case cases[] = {
      {Ctl::kDblClickUp, Ctl::kDblClickDown, Ctl::kDblClickValue, &settings::MouseSettings::DoubleClickSpeed,
       4, 20, 0x510},
      {Ctl::kScrollUp, Ctl::kScrollDown, Ctl::kScrollValue, &settings::MouseSettings::WheelScrollLines, 1, 10,
       0x50F},
  };
  p.Run([&] {
    Open();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.message);
      for (int i = 0; i < 25; ++i) ClickZeroSize(c.up);
      EXPECT_EQ(Saved().*c.field, c.high);
      EXPECT_EQ(Caption(c.value), std::to_string(c.high));
      p.ServiceReceived();
      ClickZeroSize(c.down);
      EXPECT_EQ(Saved().*c.field, c.high - 1);
      EXPECT_EQ(Caption(c.value), std::to_string(c.high - 1));
      EXPECT_EQ(p.ServiceReceived(), Only({c.message, 0, 0}));
      for (int i = 0; i < 25; ++i) ClickZeroSize(c.down);
      EXPECT_EQ(Saved().*c.field, c.low);
      EXPECT_EQ(Caption(c.value), std::to_string(c.low));
    }
  });
}

TEST_F(PerformancePage, AccelerationSwitchTogglesAndPosts255) {
  p.Run([&] {
    Open();
    ClickZeroSize(Ctl::kAccelSwitch);
    EXPECT_EQ(Saved().AccelerationEnabled, 1);
    EXPECT_TRUE(C().IsChecked(Ctl::kAccelSwitch));
    ClickZeroSize(Ctl::kAccelSwitch);
    EXPECT_EQ(Saved().AccelerationEnabled, 0);
    EXPECT_FALSE(C().IsChecked(Ctl::kAccelSwitch));
    EXPECT_EQ(p.ServiceReceived(), (std::vector<EndpointMessage>{{0x511, 255, 255}, {0x511, 255, 255}}));
  });
}

TEST_F(PerformancePage, AngleSnappingAndLiftOffPairsAreOptionGroups) {
  struct Case {
    Ctl clicked, other;
    int settings::MouseSettings::*field;
    int value;
  };
  const Case cases[] = {
      {Ctl::kAngleOn, Ctl::kAngleOff, &settings::MouseSettings::AngleV, 128},
      {Ctl::kAngleOff, Ctl::kAngleOn, &settings::MouseSettings::AngleV, 0},
      {Ctl::kLiftFirst, Ctl::kLiftSecond, &settings::MouseSettings::LiftV, 1},
      {Ctl::kLiftSecond, Ctl::kLiftFirst, &settings::MouseSettings::LiftV, 0},
  };
  p.Run([&] {
    Open();
    for (const Case& c : cases) {
      SCOPED_TRACE(int(c.clicked));
      ClickZeroSize(c.clicked);
      ClickZeroSize(c.clicked);  // a second click leaves the choice checked
      EXPECT_EQ(Saved().*c.field, c.value);
      EXPECT_TRUE(C().IsChecked(c.clicked));
      EXPECT_FALSE(C().IsChecked(c.other));
      EXPECT_EQ(p.ServiceReceived(), (std::vector<EndpointMessage>{{0x4CD, 0, 0}, {0x4CD, 0, 0}}));
    }
  });
}

TEST(PerformancePageWithoutService, ChangesAreStillSaved) {
  ProgramHarness q({.copySkins = true, .bindService = false});
  q.Run([&] {
    q.ClickCentre(kPerformancePageButton);
    q.ClickCentre(kStageButtons[3]);
    q.ClickCentre(kPollingButtons[3]);
    settings::MouseSettings s;
    settings::ReadSettingsFile(s, q.SettingsFile(), -1);
    EXPECT_EQ(s.DPI, 3);
    EXPECT_EQ(s.PollingRate, 1);
  });
}

}  // namespace
