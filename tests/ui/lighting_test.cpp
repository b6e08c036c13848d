// The lighting page's colour picker inside the main window: it shows the
// stored colour, and a colour picked in it is saved and announced.

#include <gtest/gtest.h>

#include "common/ControlRects.h"
#include "pages/OwnColorSelect.h"
#include "settings/SettingsFile.h"
#include "tests/ui/support/ProgramHarness.h"

namespace {

using uitest::ProgramHarness;

const platform::Rect kLightingPageButton = app::ControlRect(app::Ctl::kLightingPageBtn);

TEST(LightingPage, PickerShowsTheStoredColorAndSavesAPickedOne) {
  ProgramHarness p;
  ProgramHarness::WriteFile(p.SettingsFile(), "[Setting]\nLedColor=65280\n");
  p.Run([&] {
    p.ClickCentre(kLightingPageButton);
    COwnColorSelect* picker = p.Dialog()->Controls().ColorPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->State().current(), 0x00FF00u);
    p.ServiceReceived();

    // The bottom-left of the colour field is black whatever the hue.
    p.H().Click({64 + 2, 254 + 188});
    p.H().Pump();
    const settings::MouseSettings s = p.SavedSettings();
    EXPECT_EQ(s.LedColor, std::int32_t(picker->State().current()));
    EXPECT_NE(s.LedColor, 0x00FF00);
    const auto got = p.ServiceReceived();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back(), (platform::os::EndpointMessage{0x4CB, 0, 0}));
  });
}

TEST(LightingPage, UnsetColorShowsTheFactoryColor) {
  ProgramHarness p;
  p.Run([&] {
    p.ClickCentre(kLightingPageButton);
    EXPECT_EQ(p.Dialog()->Controls().ColorPicker()->State().current(), 0x0000FFu);
  });
}

}  // namespace
