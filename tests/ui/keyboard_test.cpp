// The main window from the keyboard: Tab and Shift+Tab walk a focus mark
// through the shown controls in reading order (no mark before the first
// Tab), Space and Enter press the marked button, the arrows and the wheel
// move a slider one value and save it, the assignment menu opens, is walked
// and chosen from with the keys and Escape closes it, and the dialogs it
// opens finish with Enter or Escape (the key dialog once it has a key).

#include <functional>
#include <vector>

#include "buttons/dialogs/DPIShift.h"
#include "buttons/dialogs/KeyExDlg.h"
#include "buttons/dialogs/XShoot.h"
#include "tests/ui/buttons_fixture.h"

namespace buttonsui {
namespace {

using app::Ctl;
using platform::Rect;
using platform::os::EndpointMessage;

class KeyboardTest : public ButtonsPageTest {
 public:
  void Key(UINT vk) {
    H().KeyPress(vk);
    H().Pump();
  }
  void ShiftTab() {
    H().KeyDown(VK_SHIFT);
    H().KeyPress(VK_TAB);
    H().KeyUp(VK_SHIFT);
    H().Pump();
  }
  std::optional<Ctl> Marked() { return p.Dialog()->Keyboard().Marked(); }
  // Tabs until `c` is marked; fails after a full round.
  void TabTo(Ctl c) {
    for (int i = 0; i < int(app::kControlCount) && Marked() != c; ++i) Key(VK_TAB);
    ASSERT_EQ(Marked(), c) << "Tab never reached control " << int(c);
  }
  Rect RectOf(Ctl c) { return p.Dialog()->Controls().RectOf(c); }
  bool RingAround(Ctl c) {
    const Rect r = RectOf(c);
    // Just left of the control's middle row, inside the two-pixel ring.
    return p.H().Pixel(p.Main(), r.left - 1, (r.top + r.bottom) / 2) ==
           platform::MakeArgb(255, 255, 255, 255);
  }
  template <class T>
  void InDialog(std::function<void(T&)> act) {
    H().Then([this, act] {
      T* d = TopWindow<T>(H());
      ASSERT_NE(d, nullptr) << "the dialog did not open";
      act(*d);
    });
  }
};

TEST_F(KeyboardTest, NoMarkUntilTabThenTabWalksTheShownControlsInReadingOrder) {
  WriteSettings(FactorySettings());
  p.Run([&] {
    const platform::Bitmap before = H().Pixels(p.Main());
    for (UINT vk : {VK_RETURN, VK_ESCAPE, VK_SPACE, VK_RIGHT}) Key(vk);
    EXPECT_EQ(Marked(), std::nullopt);
    EXPECT_EQ(p.Dialog()->CurrentPage(), app::kHomePage);
    EXPECT_TRUE(H().Pixels(p.Main()) == before) << "the keys changed the window's look";

    const std::vector<Ctl> kHome = {Ctl::kImport,          Ctl::kReset,
                                    Ctl::kExport,          Ctl::kMinimise,
                                    Ctl::kClose,           Ctl::kButtonsPageBtn,
                                    Ctl::kLightingPageBtn, Ctl::kPerformancePageBtn,
                                    Ctl::kMacroPageBtn,    Ctl::kWeb};
    EXPECT_EQ(p.Dialog()->Keyboard().Order(), kHome);
    std::vector<Ctl> walked;
    for (std::size_t i = 0; i <= kHome.size(); ++i) {
      Key(VK_TAB);
      walked.push_back(Marked().value_or(Ctl::kCount));
      EXPECT_TRUE(RingAround(walked.back())) << "no mark around control " << int(walked.back());
    }
    std::vector<Ctl> expected = kHome;
    expected.push_back(Ctl::kImport);  // round again
    EXPECT_EQ(walked, expected);
    EXPECT_FALSE(RingAround(Ctl::kReset)) << "the old mark stayed";
    ShiftTab();
    EXPECT_EQ(Marked(), Ctl::kWeb);
    ShiftTab();
    EXPECT_EQ(Marked(), Ctl::kMacroPageBtn);
  });
}

TEST_F(KeyboardTest, SpaceAndEnterPressTheMarkedButtonButEnterAloneDoesNothing) {
  WriteSettings(FactorySettings());
  p.Run([&] {
    TabTo(Ctl::kButtonsPageBtn);
    Key(VK_SPACE);
    EXPECT_EQ(p.Dialog()->CurrentPage(), app::kButtonsPage);
    EXPECT_EQ(Marked(), std::nullopt) << "the page button went with the home page";
    Received();
    TabTo(Ctl::kProfileTab3);
    Key(VK_RETURN);
    EXPECT_EQ(p.SavedSettings().Profile, 2);
    EXPECT_TRUE(p.Dialog()->Controls().IsChecked(Ctl::kProfileTab3));
    EXPECT_EQ(Received(), (std::vector<EndpointMessage>{{0x512, 0, 0}}));
    // Escape on the window closes nothing and leaves the page.
    Key(VK_ESCAPE);
    EXPECT_EQ(p.Dialog()->CurrentPage(), app::kButtonsPage);
    EXPECT_TRUE(::IsWindowVisible(p.Main()));
  });
}

TEST_F(KeyboardTest, ArrowsAndTheWheelMoveASliderOneValueAndSaveIt) {
  WriteSettings(FactorySettings());
  p.Run([&] {
    p.Click(Ctl::kPerformancePageBtn);
    const settings::MouseSettings s = p.SavedSettings();
    const int stage = s.ProfileDpiStage(s.Profile);
    const int level = s.DpiStages[std::size_t(stage)].Level;
    Received();
    TabTo(Ctl::kDpiSlider);
    Key(VK_RIGHT);
    EXPECT_EQ(p.SavedSettings().DpiStages[std::size_t(stage)].Level, level + 1);
    EXPECT_EQ(Received(), (std::vector<EndpointMessage>{{0x516, stage, 0}}));
    Key(VK_LEFT);
    Key(VK_DOWN);
    EXPECT_EQ(p.SavedSettings().DpiStages[std::size_t(stage)].Level, level - 1);

    // The wheel over the acceleration slider, marked or not.
    const int accel = p.SavedSettings().Acceleration;
    const Rect a = RectOf(Ctl::kAccelSlider);
    Received();
    H().Wheel(Centre(a), WHEEL_DELTA);
    H().Pump();
    EXPECT_EQ(p.SavedSettings().Acceleration, accel + 1);
    EXPECT_EQ(Received(), (std::vector<EndpointMessage>{{0x511, 255, 255}}));
    H().Wheel(Centre(a), -WHEEL_DELTA);
    H().Pump();
    EXPECT_EQ(p.SavedSettings().Acceleration, accel);

    // A toggle takes Space as a click.
    TabTo(Ctl::kAngleOn);
    Key(VK_SPACE);
    EXPECT_EQ(p.SavedSettings().AngleV, 128);
  });
}

TEST_F(KeyboardTest, TheAssignmentMenuOpensIsWalkedAndChosenFromAndEscapeClosesIt) {
  WriteSettings(FactorySettings());
  p.Run([&] {
    ShowButtonsPage();
    TabTo(Ctl::kAssign3);
    Key(VK_RETURN);
    ASSERT_NE(Menu(), nullptr) << "Enter did not open the menu";
    for (int i = 0; i <= kMiddle; ++i) Key(VK_DOWN);
    Key(VK_UP);
    Key(VK_DOWN);
    Key(VK_RETURN);
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_EQ(Caption(2), Text("MIDDLE"));
    EXPECT_EQ(Received(), std::vector{Changed(0, 2)});

    // A sub-item: Right opens the sub-menu on its first item, Down walks it.
    EXPECT_EQ(Marked(), Ctl::kAssign3) << "the mark stays on the button after the menu";
    Key(VK_RETURN);
    for (int i = 0; i <= kAdvanced; ++i) Key(VK_DOWN);
    Key(VK_RIGHT);
    ASSERT_NE(SubMenu(), nullptr);
    Key(VK_DOWN);  // DPI down
    Key(VK_LEFT);
    EXPECT_EQ(SubMenu(), nullptr) << "Left goes back to the menu";
    ASSERT_NE(Menu(), nullptr);
    Key(VK_RIGHT);
    Key(VK_DOWN);
    Key(VK_RETURN);
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_EQ(Caption(2), Text("DPIDOWN"));

    // Escape closes the menu and changes nothing; Tab goes on from the button.
    Key(VK_RETURN);
    ASSERT_NE(Menu(), nullptr);
    Key(VK_DOWN);
    Key(VK_ESCAPE);
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_EQ(Caption(2), Text("DPIDOWN"));
    Key(VK_TAB);
    EXPECT_EQ(Marked(), Ctl::kAssign4);
  });
}

TEST_F(KeyboardTest, DialogsFinishWithEnterAndEscape) {
  WriteSettings(FactorySettings());
  p.Run([&] {
    ShowButtonsPage();
    // DPI shift: Enter is OK, with the step the button shows.
    InDialog<CDPIShift>([&](CDPIShift& d) {
      EXPECT_EQ(d.StepButton().GetCaption(), "250");
      H().KeyPress(VK_RETURN);
    });
    Choose(2, kAdvanced, kDpiShift);
    EXPECT_EQ(H().PendingSteps(), 0u);
    EXPECT_EQ(Stored(0, 2).Function, 15);
    EXPECT_EQ(Stored(0, 2).Param1, 1);

    // XShoot: Escape is Cancel; the slot stays.
    InDialog<CXShoot>([&](CXShoot&) { H().KeyPress(VK_ESCAPE); });
    Choose(2, kAdvanced, kXShoot);
    EXPECT_EQ(H().PendingSteps(), 0u);
    EXPECT_EQ(Stored(0, 2).Function, 15);
    // ... and Enter is OK.
    InDialog<CXShoot>([&](CXShoot&) { H().KeyPress(VK_RETURN); });
    Choose(2, kAdvanced, kXShoot);
    EXPECT_EQ(H().PendingSteps(), 0u);
    EXPECT_EQ(Caption(2), Text("XSHOOT"));

    // The key dialog: the key first, then Enter.
    InDialog<CKeyExDlg>([&](CKeyExDlg&) {
      H().KeyPress('B');
      H().KeyPress(VK_RETURN);
    });
    Choose(2, kAdvanced, kAssignKey);
    EXPECT_EQ(H().PendingSteps(), 0u);
    EXPECT_EQ(Stored(0, 2).Function, 5);
    EXPECT_EQ(Stored(0, 2).KeyEventUsage(0), 0x05);
  });
}

}  // namespace
}  // namespace buttonsui
