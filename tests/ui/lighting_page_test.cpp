// The lighting page in the running program: the on/off pair, the rate
// switch, the sliders while dragging, the mode and direction menus opened
// and chosen from with the mouse, and a device-side mode change.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ControlRects.h"
#include "controls/BitmapBtn.h"
#include "controls/PngHSliderBar.h"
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

const Rect kLightingPageButton = app::ControlRect(app::Ctl::kLightingPageBtn);
const Rect kOnButton = app::ControlRect(app::Ctl::kLightsOn);
const Rect kOffButton = app::ControlRect(app::Ctl::kLightsOff);
const Rect kModeButton = app::ControlRect(app::Ctl::kLedModeBtn);
const Rect kRateSwitch = app::ControlRect(app::Ctl::kRateSwitch);
constexpr EndpointMessage kLighting{0x4CB, 0, 0};

const char* const kModeNames[] = {"Steady", "Wave", "Breathing", "Colour cycle", "Spin", "Flash"};

using testsupport::Centre;

class LightingPage : public ::testing::Test {
 protected:
  ProgramHarness p;

  app::CConfigDlg& D() { return *p.Dialog(); }
  const app::MainControls& C() { return p.Dialog()->Controls(); }

  // Factory settings with each mode's brightness mode + 2, its rate mode
  // and its direction 1 (so the modes can be told apart), before the run.
  void WriteSettings(void (*edit)(settings::MouseSettings&)) {
    ASSERT_TRUE(p.WriteFactorySettings([&](settings::MouseSettings& s) {
      for (int m = 0; m < settings::MouseSettings::kLedModes; ++m)
        s.LedModes[std::size_t(m)] = {1, m + 3, m + 1};
      edit(s);
    }));
  }
  void Open() {
    p.ClickCentre(kLightingPageButton);
    ASSERT_EQ(D().CurrentPage(), app::kLightingPage);
    p.ServiceReceived();
  }
  settings::MouseSettings Saved() { return p.SavedSettings(); }
  std::string Caption(Ctl c) { return C().Button(c)->GetCaption(); }
  bool Enabled(Ctl c) { return ::IsWindowEnabled(C().Handle(c)); }
  std::string BrightnessLabel() { return C().Window(Ctl::kBrightnessValue)->GetWindowText(); }

  // ---- the popup menu ---------------------------------------------------------------
  // The open popup menu: the topmost visible window other than the main one.
  CWnd* Menu() {
    for (HWND h : p.H().VisibleTopLevels())
      if (h != p.Main()) return CWnd::FromHandle(h);
    return nullptr;
  }
  std::vector<std::string> MenuItems() {
    std::vector<std::string> items;
    if (CWnd* menu = Menu())
      for (HWND h : menu->GetChildren())
        if (auto* b = dynamic_cast<CBitmapBtn*>(CWnd::FromHandle(h))) items.push_back(b->GetCaption());
    return items;
  }
  // Clicks item `i` of the open menu (24-pixel bands).
  void ChooseItem(int i) {
    CWnd* menu = Menu();
    ASSERT_NE(menu, nullptr);
    const Rect r = menu->GetWindowRect();
    p.H().Click({r.left + r.Width() / 2, r.top + 24 * i + 12});
    p.H().Pump();
  }
  void OpenDirectionMenu() {
    ::SendMessage(C().Handle(Ctl::kDirectionBtn), BM_CLICK, 0, 0);
    p.H().Pump();
  }
  // Opens the mode menu and chooses mode 1 to 6.
  void ChooseMode(int mode) {
    p.ClickCentre(kModeButton);
    ChooseItem(mode - 1);
  }

  // ---- sliders ------------------------------------------------------------------------
  Point ThumbCentre(Ctl slider) {
    const std::vector<HWND> children = C().Slider(slider)->GetChildren();
    EXPECT_EQ(children.size(), 1u);
    return Centre(CWnd::FromHandle(children.front())->GetWindowRect());
  }
};

TEST_F(LightingPage, OnAndOffButtonsAreAnOptionGroup) {
  WriteSettings([](settings::MouseSettings&) {});
  p.Run([&] {
    Open();
    EXPECT_TRUE(C().IsChecked(Ctl::kLightsOn));
    p.ClickCentre(kOffButton);
    EXPECT_EQ(Saved().LedStateOn, 0);
    EXPECT_TRUE(C().IsChecked(Ctl::kLightsOff));
    EXPECT_FALSE(C().IsChecked(Ctl::kLightsOn));
    p.ClickCentre(kOnButton);
    EXPECT_EQ(Saved().LedStateOn, 1);
    EXPECT_TRUE(C().IsChecked(Ctl::kLightsOn));
    EXPECT_FALSE(C().IsChecked(Ctl::kLightsOff));
    EXPECT_EQ(p.ServiceReceived(), (std::vector<EndpointMessage>{kLighting, kLighting}));
  });
}

TEST_F(LightingPage, RateSwitchTurnsTheRateOffAndBackOnAtThree) {
  WriteSettings([](settings::MouseSettings& s) { s.LedModes[0].Rate = 7; });
  p.Run([&] {
    Open();
    ASSERT_TRUE(C().IsChecked(Ctl::kRateSwitch));
    ASSERT_TRUE(Enabled(Ctl::kRateSlider));
    p.ClickCentre(kRateSwitch);
    EXPECT_EQ(Saved().LedModes[0].Rate, 0);
    EXPECT_FALSE(C().IsChecked(Ctl::kRateSwitch));
    EXPECT_FALSE(Enabled(Ctl::kRateSlider));
    p.ClickCentre(kRateSwitch);
    EXPECT_EQ(Saved().LedModes[0].Rate, 3) << "not the 7 it was";
    EXPECT_TRUE(C().IsChecked(Ctl::kRateSwitch));
    EXPECT_TRUE(Enabled(Ctl::kRateSlider));
    EXPECT_EQ(p.ServiceReceived(), (std::vector<EndpointMessage>{kLighting, kLighting}));
  });
}

TEST_F(LightingPage, SlidersSaveAndPostWhileDragging) {
  struct Case {
    Ctl slider;
    int settings::LedModeInfo::*field;
  };
  const Case cases[] = {{Ctl::kBrightnessSlider, &settings::LedModeInfo::Brightness},
                        {Ctl::kRateSlider, &settings::LedModeInfo::Rate}};
  WriteSettings([](settings::MouseSettings& s) { s.LedModes[0] = {0, 5, 5}; });
  p.Run([&] {
    Open();
    for (const Case& c : cases) {
      SCOPED_TRACE(int(c.slider));
      const Point from = ThumbCentre(c.slider);
      p.H().Press(from);
      p.H().MoveMouse({from.x + 1000, from.y});  // reports where it was: 5, taken once
      p.H().MoveMouse({from.x + 1001, from.y});  // now at the right end
      p.H().Pump();
      const int high = c.slider == Ctl::kRateSlider ? 9 : 10;
      EXPECT_EQ(Saved().LedModes[0].*c.field, high) << "saved before the release";
      EXPECT_EQ(p.ServiceReceived(), (std::vector<EndpointMessage>{kLighting, kLighting}));
      p.H().Release({from.x + 1001, from.y});
      p.H().Pump();
      EXPECT_EQ(p.ServiceReceived(), std::vector<EndpointMessage>{kLighting}) << "the release once more";
    }
    EXPECT_EQ(BrightnessLabel(), "100");
  });
}

TEST_F(LightingPage, ChoosingEachModeShowsItsStateAndEnablesDirectionOnlyForTwoAndFive) {
  WriteSettings([](settings::MouseSettings& s) { s.LedModes[1].Rate = 0; });
  p.Run([&] {
    Open();
    for (int mode : {2, 1, 3, 4, 5, 6}) {
      SCOPED_TRACE(mode);
      p.ClickCentre(kModeButton);
      ASSERT_TRUE(D().HasPopupMenu());
      const Rect menu = Menu()->GetWindowRect();
      EXPECT_EQ(menu.left, kModeButton.left - 1);
      EXPECT_EQ(menu.top, kModeButton.bottom);
      EXPECT_EQ(menu.GetSize(), (platform::Size{140, 144})) << "the size of 2menu_normal.png";
      EXPECT_EQ(MenuItems(), std::vector<std::string>(std::begin(kModeNames), std::end(kModeNames)));
      ChooseItem(mode - 1);
      EXPECT_FALSE(D().HasPopupMenu());

      EXPECT_EQ(Saved().LedMode, mode);
      EXPECT_EQ(p.ServiceReceived(), std::vector<EndpointMessage>{kLighting});
      EXPECT_EQ(Caption(Ctl::kLedModeBtn), kModeNames[mode - 1]);
      EXPECT_EQ(Enabled(Ctl::kDirectionBtn), mode == 2 || mode == 5);
      EXPECT_EQ(BrightnessLabel(), std::to_string((mode + 2) * 10));
      EXPECT_EQ(C().IsChecked(Ctl::kRateSwitch), mode != 2) << "mode 2's rate is 0";
      EXPECT_EQ(Enabled(Ctl::kRateSlider), mode != 2);
    }
  });
}

TEST_F(LightingPage, DirectionMenuListsTheDirectionsOfTheShownMode) {
  struct Case {
    int mode;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {2, {"Left to right", "Right to left"}},
      {5, {"Clockwise", "Anticlockwise"}},
  };
  WriteSettings([](settings::MouseSettings&) {});
  p.Run([&] {
    Open();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.mode);
      ChooseMode(c.mode);
      OpenDirectionMenu();
      ASSERT_TRUE(D().HasPopupMenu());
      EXPECT_EQ(MenuItems(), c.items);
      EXPECT_EQ(Menu()->GetWindowRect().GetSize(), (platform::Size{140, 96}))
          << "the size of 3menu_normal.png";
      p.ServiceReceived();
      ChooseItem(1);
      EXPECT_EQ(Saved().LedModes[std::size_t(c.mode - 1)].Direction, c.mode == 2 ? 2 : 4);
      EXPECT_EQ(Caption(Ctl::kDirectionBtn), c.items[1]);
      EXPECT_EQ(p.ServiceReceived(), std::vector<EndpointMessage>{kLighting});
    }
    // Modes without a direction disable the button: no menu opens.
    ChooseMode(1);
    OpenDirectionMenu();
    EXPECT_FALSE(D().HasPopupMenu());
  });
}

// A mode the file should not hold is shown as the factory mode 1, whose
// brightness and rate the page shows too, so caption and values agree.
TEST_F(LightingPage, UnknownModeIsShownAsTheFactoryMode) {
  WriteSettings([](settings::MouseSettings& s) { s.LedMode = 9; });
  p.Run([&] {
    Open();
    EXPECT_EQ(Caption(Ctl::kLedModeBtn), kModeNames[0]);
    EXPECT_FALSE(Enabled(Ctl::kDirectionBtn));
  });
}

TEST_F(LightingPage, PickerStepButtonColorReachesTheSettings) {
  WriteSettings([](settings::MouseSettings& s) { s.LedColor = 0x00FF80; });
  p.Run([&] {
    Open();
    // The red "up" step button of the picker at (64, 254): x 107 to 118, y 200 to 207.
    p.H().Click({64 + 112, 254 + 203});
    p.H().Pump();
    EXPECT_EQ(Saved().LedColor, 0x00FF81);
    EXPECT_EQ(p.ServiceReceived(), std::vector<EndpointMessage>{kLighting});
  });
}

TEST_F(LightingPage, DeviceSideModeChangeRefreshesThePage) {
  WriteSettings([](settings::MouseSettings&) {});
  p.Run([&] {
    Open();
    ChooseMode(5);
    ASSERT_TRUE(Enabled(Ctl::kDirectionBtn));
    // The service reports mode 4 (bit 8).
    p.FromService(0x505, 10, 8);
    EXPECT_EQ(Caption(Ctl::kLedModeBtn), "Colour cycle");
    EXPECT_FALSE(Enabled(Ctl::kDirectionBtn));
    EXPECT_EQ(BrightnessLabel(), "60");
  });
}

}  // namespace
