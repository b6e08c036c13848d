// What the lighting and performance pages show is what is stored: values
// still not set in the file (a first start) are shown as factory values and
// stored as shown once the user acts on them; the sliders edit the stage
// shown checked; the colour fields show the stored colour.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/BitmapBtn.h"
#include "controls/PngHSliderBar.h"
#include "controls/SliderMath.h"
#include "pages/OwnColorSelect.h"
#include "settings/FactoryValues.h"
#include "tests/support/Geometry.h"
#include "tests/ui/support/ProgramHarness.h"

namespace {

using app::Ctl;
using platform::Point;
using platform::Rect;
using platform::os::EndpointMessage;
using testsupport::Centre;
using uitest::ProgramHarness;

constexpr Ctl kStages[] = {Ctl::kDpiStage1, Ctl::kDpiStage2, Ctl::kDpiStage3, Ctl::kDpiStage4};
constexpr Ctl kTabs[] = {Ctl::kProfileTab1, Ctl::kProfileTab2, Ctl::kProfileTab3, Ctl::kProfileTab4,
                         Ctl::kProfileTab5};

// What the lighting page shows of the current mode.
struct LightingShown {
  std::string brightness;
  int brightnessThumb;
  int rateThumb;
  bool rateEnabled;
  bool operator==(const LightingShown&) const = default;
};
void PrintTo(const LightingShown& s, std::ostream* os) {
  *os << "{" << s.brightness << ", " << s.brightnessThumb << ", " << s.rateThumb << ", " << s.rateEnabled << "}";
}

class ShownValues : public ::testing::Test {
 protected:
  ProgramHarness p;

  const app::MainControls& C() { return p.Dialog()->Controls(); }
  void Click(Ctl c) { p.Click(c); }
  void OpenLighting() { Click(Ctl::kLightingPageBtn); }
  void OpenPerformance() { Click(Ctl::kPerformancePageBtn); }
  void OpenButtons() { Click(Ctl::kButtonsPageBtn); }
  std::string Caption(Ctl c) { return C().Button(c)->GetCaption(); }

  // ---- sliders ----------------------------------------------------------------
  Rect ThumbRect(Ctl slider) {
    const std::vector<HWND> children = C().Slider(slider)->GetChildren();
    EXPECT_EQ(children.size(), 1u);
    return CWnd::FromHandle(children.front())->GetWindowRect();
  }
  controls::SliderGeometry Geometry(Ctl slider, int max) {
    return {0, C().Slider(slider)->GetWindowRect().Width(), ThumbRect(slider).Width(), 1, max};
  }
  int ThumbValue(Ctl slider, int max) {
    const int left = ThumbRect(slider).left - C().Slider(slider)->GetWindowRect().left;
    return controls::ValueForThumbLeft(Geometry(slider, max), left);
  }
  // Grabs the thumb and lets it go where `value` stands.
  void DragTo(Ctl slider, int max, int value) {
    const int left = ThumbRect(slider).left - C().Slider(slider)->GetWindowRect().left;
    const int dx = controls::ThumbLeftForValue(Geometry(slider, max), value) - left;
    const Point from = Centre(ThumbRect(slider));
    p.H().Press(from);
    p.H().MoveMouse({from.x + dx, from.y});
    p.H().Release({from.x + dx, from.y});
    p.H().Pump();
  }
  // A click on the track where `value` stands (the thumb jumps there).
  void ClickTrackAt(Ctl slider, int max, int value) {
    const Rect track = C().Slider(slider)->GetWindowRect();
    const int left = controls::ThumbLeftForValue(Geometry(slider, max), value);
    p.H().Click({track.left + left + ThumbRect(slider).Width() / 2, (track.top + track.bottom) / 2});
    p.H().Pump();
  }

  // ---- the lighting mode menu ---------------------------------------------------
  void ChooseMode(int mode) {
    Click(Ctl::kLedModeBtn);
    CWnd* menu = nullptr;
    for (HWND h : p.H().VisibleTopLevels())
      if (h != p.Main()) menu = CWnd::FromHandle(h);
    ASSERT_NE(menu, nullptr);
    const Rect r = menu->GetWindowRect();
    p.H().Click({r.left + r.Width() / 2, r.top + 24 * (mode - 1) + 12});
    p.H().Pump();
  }
  LightingShown Lighting() {
    return {C().Window(Ctl::kBrightnessValue)->GetWindowText(), ThumbValue(Ctl::kBrightnessSlider, 10),
            ThumbValue(Ctl::kRateSlider, 9), bool(::IsWindowEnabled(C().Handle(Ctl::kRateSlider)))};
  }
};

// ---- a first start: nothing set in the file -------------------------------------------

TEST_F(ShownValues, ChoosingALightingModeOnAFirstStartShowsWhatARefreshShows) {
  p.Run([&] {
    OpenLighting();
    ChooseMode(3);
    const LightingShown chosen = Lighting();
    EXPECT_EQ(chosen, (LightingShown{"100", 10, 9, true}));
    p.FromService(0x505, 10, 4);  // the device reports mode 3 itself: a refresh
    EXPECT_EQ(Lighting(), chosen);
  });
}

TEST_F(ShownValues, ActingOnANotSetRecordStoresTheValuesShownForIt) {
  p.Run([&] {
    OpenPerformance();
    ASSERT_EQ(Caption(Ctl::kDpiStage3), "Stage 3\r\n1500");
    Click(Ctl::kDpiStage3);
    settings::MouseSettings s = p.SavedSettings();
    EXPECT_EQ(s.DPI, 2);
    EXPECT_EQ(s.DpiStages[2], settings::kFactoryDpiStages[2]);
    // The stages not acted on stay as the file had them.
    EXPECT_EQ(s.DpiStages[3].Level, -1);

    Click(Ctl::kPerfBack);
    OpenLighting();
    Click(Ctl::kLightsOn);
    s = p.SavedSettings();
    EXPECT_EQ(s.LedStateOn, 1);
    EXPECT_EQ(s.LedColor, settings::kFactoryLedColor);
    EXPECT_EQ(s.LedMode, 1);
    EXPECT_EQ(s.LedModes[0], settings::kFactoryLedModes[0]);
    EXPECT_EQ(s.LedModes[1].Brightness, -1);

    // The rate switch of a mode chosen next works from what it showed.
    ChooseMode(2);
    Click(Ctl::kRateSwitch);
    s = p.SavedSettings();
    EXPECT_EQ(s.LedMode, 2);
    EXPECT_EQ(s.LedModes[1], (settings::LedModeInfo{1, 10, 0}));
  });
}

TEST_F(ShownValues, ActingOnARecordThatIsSetKeepsEveryStoredValue) {
  ASSERT_TRUE(p.WriteFactorySettings([](settings::MouseSettings& s) {
    s.DpiStages[2] = {1, 5, 7, 8};
    s.LedColor = 0x123456;
    s.LedModes[0] = {0, 4, 2};
  }));
  p.Run([&] {
    OpenPerformance();
    Click(Ctl::kDpiStage3);
    Click(Ctl::kPerfBack);
    OpenLighting();
    Click(Ctl::kLightsOff);
    const settings::MouseSettings s = p.SavedSettings();
    EXPECT_EQ(s.DpiStages[2], (settings::DpiInfo{1, 5, 7, 8}));
    EXPECT_EQ(s.LedColor, 0x123456);
    EXPECT_EQ(s.LedModes[0], (settings::LedModeInfo{0, 4, 2}));
  });
}

// ---- the DPI slider and the stage shown checked -------------------------------------

TEST_F(ShownValues, DpiSliderEditsTheStageShownCheckedAfterAProfileSwitch) {
  ASSERT_TRUE(p.WriteFactorySettings([](settings::MouseSettings& s) {
    s.Profile = 0;
    s.DPI = 2;
    s.Profiles[0].DPI = 2;
    s.Profiles[1].DPI = 1;
  }));
  p.Run([&] {
    OpenButtons();
    Click(kTabs[1]);
    Click(Ctl::kButtonsBack);
    OpenPerformance();
    ASSERT_TRUE(C().IsChecked(Ctl::kDpiStage2));
    p.ServiceReceived();
    DragTo(Ctl::kDpiSlider, 12, 8);
    const settings::MouseSettings s = p.SavedSettings();
    EXPECT_EQ(s.DpiStages[1].Level, 8);
    EXPECT_EQ(s.DpiStages[2].Level, 6) << "stage 3, not shown checked, is left alone";
    EXPECT_EQ(Caption(Ctl::kDpiStage2), "Stage 2\r\n2000");
    EXPECT_EQ(Caption(Ctl::kDpiStage3), "Stage 3\r\n1500");
    EXPECT_EQ(p.ServiceReceived(), (std::vector<EndpointMessage>{{0x516, 1, 0}}));
  });
}

TEST_F(ShownValues, SliderPositionOfTheLastStageIsTakenForTheNextStage) {
  p.Run([&] {
    OpenPerformance();
    // Stage 2 (shown checked) to level 3, then stage 3 to level 3.
    ClickTrackAt(Ctl::kDpiSlider, 12, 3);
    ASSERT_EQ(p.SavedSettings().DpiStages[1].Level, 3);
    Click(Ctl::kDpiStage3);
    p.ServiceReceived();
    ClickTrackAt(Ctl::kDpiSlider, 12, 3);
    EXPECT_EQ(ThumbValue(Ctl::kDpiSlider, 12), 3);
    EXPECT_EQ(p.SavedSettings().DpiStages[2].Level, 3);
    EXPECT_EQ(p.ServiceReceived(), (std::vector<EndpointMessage>{{0x516, 2, 0}}));
  });
}

// ---- the colour picker ----------------------------------------------------------------

// A program run of its own for each stored colour (a window system lives
// one at a time, so not inside the fixture's run).
TEST(ShownColorFields, ShowTheStoredColorAndTheStepButtonsWorkFromTheShownOne) {
  struct Case {
    std::int32_t stored;
    std::vector<std::string> fields;  // R, G, B, hex
    std::int32_t afterRedDown;
  };
  const Case kCases[] = {
      {0x16FFFF, {"255", "255", "22", "16ffff"}, 0x16FFFE},
      // Outside 0 to 0xFFFFFF: the swatch shows the low 24 bits.
      {0x7F16FFFF, {"255", "255", "22", "16ffff"}, 0x16FFFE},
      {-2, {"254", "255", "255", "fffffe"}, 0xFFFFFD},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.stored);
    ProgramHarness run;
    ASSERT_TRUE(run.WriteFactorySettings([&](settings::MouseSettings& s) { s.LedColor = c.stored; }));
    run.Run([&] {
      run.Click(Ctl::kLightingPageBtn);
      COwnColorSelect* picker = run.Dialog()->Controls().ColorPicker();
      ASSERT_NE(picker, nullptr);
      std::vector<std::string> fields;
      for (UINT id : {COwnColorSelect::kRedFieldId, COwnColorSelect::kGreenFieldId, COwnColorSelect::kBlueFieldId,
                      COwnColorSelect::kHexFieldId})
        fields.push_back(picker->GetDlgItem(int(id))->GetWindowText());
      EXPECT_EQ(fields, c.fields);
      run.ServiceReceived();
      // The red "down" step button, at (107, 209, 118, 216) in the picker.
      const Rect at = picker->GetWindowRect();
      run.H().Click({at.left + 112, at.top + 212});
      run.H().Pump();
      EXPECT_EQ(run.SavedSettings().LedColor, c.afterRedDown);
      EXPECT_EQ(run.ServiceReceived(), (std::vector<EndpointMessage>{{0x4CB, 0, 0}}));
    });
  }
}

}  // namespace
