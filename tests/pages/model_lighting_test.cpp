// The lighting page's model: what the page shows per mode and state, the
// on/off pair, the rate switch, both sliders, choosing a mode and a
// direction, the two menus and their command identifiers.

#include "common/ServiceMessageNumbers.h"
#include "controls/SliderReports.h"
#include "pages/model/LightingActions.h"
#include "pages/model/LightingMenus.h"
#include "pages/model/LightingTexts.h"
#include "pages/model/LightingView.h"
#include "pages/model/SliderReportFilter.h"

#include "tests/pages/support/PagesTestSupport.h"

#include <gtest/gtest.h>

namespace {

using pages::PageChange;
using pagestest::FactoryRecord;

const PageChange kLightingSaved = PageChange::Save({external::kLightingChanged, 0, 0});

pages::LightingTexts Texts() { return {{"m1", "m2", "m3", "m4", "m5", "m6"}, {"d1", "d2", "d3", "d4"}}; }

TEST(LightingTexts, NamesAndStageTextComeFromTheLanguageFile) {
  const std::string file = std::string(BRONTEL_TEST_DATA) + "/lighting_strings.xml";
  const pages::LightingTexts texts = pages::LoadLightingTexts(file);
  EXPECT_EQ(texts.modes, (std::array<std::string, 6>{"m1", "m2", "m3", "m4", "m5", "m6"}));
  EXPECT_EQ(texts.directions, (std::array<std::string, 4>{"d1", "d2", "d3", ""}));
  EXPECT_EQ(pages::LoadDpiStageText(file), "Level");
}

TEST(LedModeView, ModesTwoAndFiveEnableTheDirectionButtonUnknownModesLeaveIt) {
  const struct {
    int mode;
    const char* caption;
    std::optional<bool> directionEnabled;
  } cases[] = {{1, "m1", false},      {2, "m2", true},       {3, "m3", false},
               {4, "m4", false},      {5, "m5", true},       {6, "m6", false},
               {0, "", std::nullopt}, {7, "", std::nullopt}, {-1, "", std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(pages::ShowLedMode(c.mode, Texts()), (pages::LedModeView{c.caption, c.directionEnabled}))
        << c.mode;
  }
}

TEST(LedDirectionView, DirectionsOneToFourHaveNamesOthersAreEmpty) {
  const std::pair<int, const char*> cases[] = {{1, "d1"}, {2, "d2"}, {3, "d3"}, {4, "d4"}, {0, ""}, {5, ""}};
  for (auto [direction, caption] : cases)
    EXPECT_EQ(pages::ShowLedDirection(direction, Texts()), caption) << direction;
}

TEST(LedStateView, RateSwitchSlidersLabelAndOnOffPair) {
  pages::LedStateView off = pages::ShowLedState(7, 0, 0);
  EXPECT_FALSE(off.rateSwitchChecked);
  EXPECT_FALSE(off.rateSliderEnabled);
  EXPECT_EQ(off.ratePosition, 0);
  EXPECT_EQ(off.brightnessPosition, 7);
  EXPECT_EQ(off.brightnessLabel, "70");
  EXPECT_EQ(off.onChecked, false);

  pages::LedStateView on = pages::ShowLedState(10, 9, 1);
  EXPECT_TRUE(on.rateSwitchChecked);
  EXPECT_TRUE(on.rateSliderEnabled);
  EXPECT_EQ(on.ratePosition, 9);
  EXPECT_EQ(on.brightnessLabel, "100");
  EXPECT_EQ(on.onChecked, true);

  EXPECT_EQ(pages::ShowLedState(1, 1, -1).onChecked, std::nullopt);
  EXPECT_EQ(pages::ShowLedState(1, 1, 2).onChecked, std::nullopt);
  // A damaged brightness still gives a number, not an overflow.
  EXPECT_EQ(pages::ShowLedState(2147483647, 1, 1).brightnessLabel, "21474836470");
}

// Not-set lighting values are shown as the factory mode and its block.
TEST(LightingView, NotSetModeAndBlockAreShownAsTheFactoryValues) {
  const std::string file = std::string(BRONTEL_TEST_DATA) + "/lighting_strings.xml";
  const pages::LightingTexts texts = pages::LoadLightingTexts(file);
  auto record = FactoryRecord();
  record->LedMode = -1;
  record->LedModes[0] = {-1, -1, -1};
  const pages::LightingView view = pages::RefreshLighting(*record, texts);
  EXPECT_EQ(view.mode.caption, "m1");
  EXPECT_EQ(view.state.brightnessLabel, "100");
  EXPECT_EQ(view.state.ratePosition, 9);
  EXPECT_TRUE(view.state.rateSwitchChecked);
  record->LedMode = 5;
  record->LedModes[4] = {7, 0, 12};
  const pages::LightingView five = pages::RefreshLighting(*record, texts);
  EXPECT_EQ(five.directionCaption, "d3");
  EXPECT_EQ(five.state.brightnessLabel, "100");
  EXPECT_EQ(five.state.ratePosition, 9);
}

TEST(LightingActions, OnAndOffButtonsStoreTheStateAndPost4CB) {
  auto record = FactoryRecord();
  EXPECT_EQ(pages::ClickLedOnOff(*record, false), kLightingSaved);
  EXPECT_EQ(record->LedStateOn, 0);
  EXPECT_EQ(pages::RefreshLighting(*record, Texts()).state.onChecked, false);
  EXPECT_EQ(pages::ClickLedOnOff(*record, true), kLightingSaved);
  EXPECT_EQ(record->LedStateOn, 1);
  EXPECT_EQ(pages::RefreshLighting(*record, Texts()).state.onChecked, true);
}

TEST(LightingActions, RateSwitchTurnsOffAndBackOnAtThreeForTheCurrentModeOnly) {
  auto record = FactoryRecord();  // every mode's rate is 9
  record->LedMode = 4;
  EXPECT_EQ(pages::ClickLedRateSwitch(*record), kLightingSaved);
  EXPECT_EQ(record->LedModes[3].Rate, 0);
  EXPECT_FALSE(pages::RefreshLighting(*record, Texts()).state.rateSliderEnabled);
  EXPECT_EQ(pages::ClickLedRateSwitch(*record), kLightingSaved);
  EXPECT_EQ(record->LedModes[3].Rate, 3);
  const pages::LedStateView shown = pages::RefreshLighting(*record, Texts()).state;
  EXPECT_TRUE(shown.rateSwitchChecked);
  EXPECT_TRUE(shown.rateSliderEnabled);
  EXPECT_EQ(shown.ratePosition, 3);
  for (int mode : {0, 1, 2, 4, 5}) EXPECT_EQ(record->LedModes[mode].Rate, 9) << mode;
}

TEST(LightingActions, SlidersSaveAndPostOnEveryAcceptedReportWhileDraggingToo) {
  auto record = FactoryRecord();
  record->LedMode = 2;
  pages::SliderReportFilter filter;
  int posts = 0;
  auto report = [&](unsigned message, int position, unsigned slider) {
    if (!filter.Accept(message, position, slider)) return;
    const PageChange change = slider == pages::kLedRateSlider
                                  ? pages::MoveLedRateSlider(*record, position)
                                  : pages::MoveLedBrightnessSlider(*record, position);
    EXPECT_EQ(change, kLightingSaved);
    ++posts;
  };
  report(controls::kSliderValueDragging, 5, pages::kLedRateSlider);
  report(controls::kSliderValueDragging, 5, pages::kLedRateSlider);
  report(controls::kSliderValueSet, 5, pages::kLedRateSlider);
  report(controls::kSliderValueDragging, 4, pages::kLedBrightnessSlider);
  EXPECT_EQ(posts, 3);
  EXPECT_EQ(record->LedModes[1].Rate, 5);
  EXPECT_EQ(record->LedModes[1].Brightness, 4);
  EXPECT_EQ(pages::RefreshLighting(*record, Texts()).state.brightnessLabel, "40");
}

TEST(LightingActions, ChoosingAModeShowsThatModesStateDirectionAndButton) {
  for (int mode = 1; mode <= 6; ++mode) {
    SCOPED_TRACE(mode);
    auto record = FactoryRecord();
    record->LedModes[mode - 1] = {mode == 2 ? 2 : mode == 5 ? 4 : 0, mode, mode + 2};
    EXPECT_EQ(pages::ChooseLedMode(*record, mode), kLightingSaved);
    EXPECT_EQ(record->LedMode, mode);
    const pages::LightingView view = pages::RefreshLighting(*record, Texts());
    EXPECT_EQ(view.mode.caption, "m" + std::to_string(mode));
    EXPECT_EQ(view.mode.directionEnabled, mode == 2 || mode == 5);
    EXPECT_EQ(view.directionCaption, mode == 2 ? "d2" : mode == 5 ? "d4" : "");
    EXPECT_EQ(view.state.brightnessPosition, mode);
    EXPECT_EQ(view.state.ratePosition, mode + 2);
  }
  auto record = FactoryRecord();
  EXPECT_EQ(pages::ChooseLedMode(*record, 7), PageChange::Nothing());
  EXPECT_EQ(pages::ChooseLedMode(*record, 0), PageChange::Nothing());
  EXPECT_EQ(record->LedMode, 1);
}

TEST(LightingActions, ChoosingADirectionStoresItInTheCurrentMode) {
  auto record = FactoryRecord();
  record->LedMode = 5;
  EXPECT_EQ(pages::ChooseLedDirection(*record, 4), kLightingSaved);
  EXPECT_EQ(record->LedModes[4].Direction, 4);
  EXPECT_EQ(pages::RefreshLighting(*record, Texts()).directionCaption, "d4");
  EXPECT_EQ(record->LedModes[1].Direction, 1);
  EXPECT_EQ(pages::ChooseLedDirection(*record, 5), PageChange::Nothing());
  EXPECT_EQ(record->LedModes[4].Direction, 4);
}

TEST(LightingActions, PickedColorIsStored) {
  auto record = FactoryRecord();
  EXPECT_EQ(pages::PickLedColor(*record, 0x00ABCDEF), kLightingSaved);
  EXPECT_EQ(record->LedColor, 0x00ABCDEF);
}

TEST(LightingMenus, ModeMenuListsTheSixModesWithTheirCommands) {
  const pages::PopupMenuContent menu = pages::LedModeMenu(Texts());
  EXPECT_EQ(menu.background, "2menu_normal.png");
  EXPECT_EQ(menu.itemNormal, "1menu_normal.png");
  EXPECT_EQ(menu.itemOver, "1menu_over.png");
  EXPECT_EQ(menu.itemDown, "1menu_down.png");
  EXPECT_EQ(menu.fontHeight, 14);
  EXPECT_EQ(menu.items,
            (std::vector<pages::PopupMenuItem>{
                {"m1", 40005}, {"m2", 40006}, {"m3", 40007}, {"m4", 40008}, {"m5", 40009}, {"m6", 40010}}));
}

TEST(LightingMenus, DirectionMenuFollowsTheModeButtonsCaption) {
  using Items = std::vector<pages::PopupMenuItem>;
  // clang-format off
  const std::pair<const char*, Items> cases[] = {
      {"m2", {{"d1", 40011}, {"d2", 40012}}},
      {"m5", {{"d3", 40013}, {"d4", 40014}}},
      {"m1", {}},
      {"m6", {}},
      {"", {}},
      {"M2", {}},  // compared exactly
  };
  // clang-format on
  for (const auto& [caption, items] : cases) {
    const pages::PopupMenuContent menu = pages::LedDirectionMenu(caption, Texts());
    EXPECT_EQ(menu.background, "3menu_normal.png");
    EXPECT_EQ(menu.items, items) << caption;
  }
}

TEST(LightingMenus, CommandsMapBackToModesAndDirections) {
  const struct {
    unsigned command;
    std::optional<int> mode, direction;
  } cases[] = {{40004, {}, {}}, {40005, 1, {}}, {40010, 6, {}},
               {40011, {}, 1},  {40014, {}, 4}, {40015, {}, {}}};
  for (const auto& c : cases) {
    EXPECT_EQ(pages::LedModeOfCommand(c.command), c.mode) << c.command;
    EXPECT_EQ(pages::LedDirectionOfCommand(c.command), c.direction) << c.command;
  }
  EXPECT_EQ(pages::MenuOriginBelow({100, 50, 180, 72}), (platform::Point{99, 72}));
}

}  // namespace
