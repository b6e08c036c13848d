// The performance page's model: levels and labels, stage choice, sliders with
// their repeat filter, the stepped values, polling buttons, acceleration and
// the separate X/Y switch.

#include "common/IniFile.h"
#include "common/ServiceMessageNumbers.h"
#include "controls/SliderReports.h"
#include "pages/model/CommitPageChange.h"
#include "pages/model/DpiLevels.h"
#include "pages/model/LightingActions.h"
#include "pages/model/PerformanceActions.h"
#include "pages/model/PerformanceView.h"
#include "pages/model/SliderReportFilter.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"

#include "tests/pages/support/PagesTestSupport.h"

#include <gtest/gtest.h>

namespace {

using pages::DeviceMessage;
using pages::PageChange;
using pages::SaveKind;
using pagestest::FactoryRecord;
using pagestest::Posted;

constexpr char kStage[] = "Stage";

TEST(DpiLevels, LevelsBecomeDpiWithTheStepDoublingAfterLevel8) {
  const std::pair<int, int> cases[] = {{1, 250}, {4, 1000}, {8, 2000}, {9, 2500}, {10, 3000}, {12, 4000}};
  for (auto [level, dpi] : cases) EXPECT_EQ(pages::LevelToDpi(level), dpi) << level;
}

TEST(DpiLevels, StageLabelIsTextNumberAndDpiOnTwoLines) {
  EXPECT_EQ(pages::DpiStageLabel("DPI", 3, 9), "DPI 3\r\n2500");
  EXPECT_EQ(pages::DpiStageLabel("", 1, 1), " 1\r\n250");
}

TEST(DpiStages, EachStageButtonSetsBothDpisAndPostsZeroParameters) {
  for (int k = 0; k < 4; ++k) {
    auto record = FactoryRecord();
    record->Profile = 2;
    EXPECT_EQ(pages::ClickDpiStage(*record, k),
              PageChange::Save({external::kDpiStageOrAccelerationChanged, 0, 0}));
    EXPECT_EQ(record->DPI, k);
    EXPECT_EQ(record->Profiles[2].DPI, k);
    EXPECT_EQ(record->Profiles[0].DPI, 1) << "other profiles keep their stage";
  }
  auto record = FactoryRecord();
  const settings::MouseSettings before = *record;
  EXPECT_EQ(pages::ClickDpiStage(*record, 4), PageChange::Nothing());
  EXPECT_EQ(*record, before);
}

TEST(DpiStages, SelectingAStageShowsItsSlidersAndLabelsEveryStageFromItsOwnLevel) {
  auto record = FactoryRecord();  // levels 2, 4, 6, 10
  record->DpiStages[2] = {1, 6, 3, 11};
  const pages::DpiStageView view = pages::SelectDpiStage(*record, 2, kStage);
  EXPECT_EQ(view.checkedStage, 2);
  EXPECT_TRUE(view.separateChecked);
  EXPECT_EQ(view.levelPosition, 6);
  EXPECT_EQ(view.levelXPosition, 3);
  EXPECT_EQ(view.levelYPosition, 11);
  const std::array<std::string, 4> labels = {"Stage 1\r\n500", "Stage 2\r\n1000", "Stage 3\r\n1500",
                                             "Stage 4\r\n3000"};
  EXPECT_EQ(view.stageLabels, labels);
  EXPECT_FALSE(pages::SelectDpiStage(*record, 1, kStage).separateChecked);
}

// A settings file without DPI blocks leaves every field at -1; the page shows
// the factory stages instead of "-250", and the stored record keeps -1.
TEST(DpiStages, NotSetOrOutOfRangeFieldsAreShownAsTheFactoryStage) {
  auto record = FactoryRecord();
  record->DpiStages[0] = {-1, -1, -1, -1};
  record->DpiStages[1] = {7, 13, 0, 5};
  record->DpiStages[3] = {1, 9, 99, -5};
  const pages::DpiStageView view = pages::SelectDpiStage(*record, 3, kStage);
  const std::array<std::string, 4> labels = {"Stage 1\r\n500", "Stage 2\r\n1000", "Stage 3\r\n1500",
                                             "Stage 4\r\n2500"};
  EXPECT_EQ(view.stageLabels, labels);
  EXPECT_TRUE(view.separateChecked);
  EXPECT_EQ(view.levelPosition, 9);
  EXPECT_EQ(view.levelXPosition, 10);
  EXPECT_EQ(view.levelYPosition, 10);
  EXPECT_EQ(pages::SelectDpiStage(*record, 0, kStage).levelPosition, 2);
  EXPECT_FALSE(pages::SelectDpiStage(*record, 1, kStage).separateChecked);
  EXPECT_EQ(record->DpiStages[0].Level, -1);
}

TEST(DpiStages, RefreshShowsTheCurrentProfilesStageNotTheGlobalOne) {
  auto record = FactoryRecord();
  record->Profile = 3;
  record->Profiles[3].DPI = 0;
  record->DPI = 2;
  record->DpiStages[0].Separate = 1;
  const pages::PerformanceView view = pages::RefreshPerformance(*record, kStage);
  EXPECT_EQ(view.stage.checkedStage, 0);
  EXPECT_EQ(view.sliders, (pages::DpiSliderVisibility{false, true, true}));
  EXPECT_EQ(view.doubleClickCaption, "12");
  EXPECT_EQ(view.scrollLinesCaption, "1");
  EXPECT_EQ(view.pollingChecked, (std::array<bool, 4>{false, false, true, false}));
}

TEST(ValueCaptions, OutOfRangeValuesShowAsTheFactoryValue) {
  struct Case {
    std::int32_t doubleClick, scrollLines;
    const char* doubleClickShown;
    const char* scrollLinesShown;
  };
  const Case cases[] = {
      {-1, -1, "12", "1"},  // not set
      {3, 11, "12", "1"},  {21, 0, "12", "1"}, {4, 10, "4", "10"}, {20, 1, "20", "1"},
  };
  for (const Case& c : cases) {
    auto record = FactoryRecord();
    record->DoubleClickSpeed = c.doubleClick;
    record->WheelScrollLines = c.scrollLines;
    const pages::PerformanceView view = pages::RefreshPerformance(*record, kStage);
    EXPECT_EQ(view.doubleClickCaption, c.doubleClickShown) << c.doubleClick;
    EXPECT_EQ(view.scrollLinesCaption, c.scrollLinesShown) << c.scrollLines;
  }
}

// One slider report at a time on a factory record whose current stage is 1
// (level 4, X 4, Y 4); stage 1 is separate where the case says so.
struct DpiSliderCase {
  unsigned slider;
  int position;
  bool separate;
  int stored;       // the level the field holds afterwards
  const char* dpi;  // second line of the stage 2 label
};

TEST(DpiSliders, PositionIsClampedStoredAndLabelledFromTheRightLevel) {
  const DpiSliderCase cases[] = {
      {pages::kDpiLevelSlider, 12, false, 12, "4000"},
      {pages::kDpiLevelSlider, 1, false, 1, "250"},
      {pages::kDpiLevelSlider, 9, false, 9, "2500"},
      {pages::kDpiLevelSlider, 40, false, 12, "4000"},
      {pages::kDpiLevelSlider, -3, false, 1, "250"},
      {pages::kDpiLevelSlider, 9, true, 9, "2500"},  // Level even when separate
      {pages::kDpiLevelXSlider, 9, true, 9, "2500"},
      {pages::kDpiLevelXSlider, 9, false, 9, "1000"},   // not separate: Level
      {pages::kDpiLevelYSlider, 12, true, 12, "1000"},  // separate: LevelX is shown
      {pages::kDpiLevelYSlider, 12, false, 12, "1000"},
  };
  for (const DpiSliderCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slider << " at " << c.position);
    auto record = FactoryRecord();
    record->DpiStages[1].Separate = c.separate ? 1 : 0;
    const auto update = pages::MoveDpiSlider(*record, c.slider, c.position, /*released=*/false, kStage);
    ASSERT_TRUE(update.has_value());
    const settings::DpiInfo& info = record->DpiStages[1];
    const int stored = c.slider == pages::kDpiLevelSlider    ? info.Level
                       : c.slider == pages::kDpiLevelXSlider ? info.LevelX
                                                             : info.LevelY;
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(update->position, c.stored);
    EXPECT_EQ(update->stage, 1);
    EXPECT_EQ(update->label, std::string("Stage 2\r\n") + c.dpi);
    EXPECT_EQ(update->change, PageChange::Nothing()) << "dragging saves nothing";
  }
}

TEST(DpiSliders, ReleaseSavesAndPostsTheStageShownChecked) {
  auto record = FactoryRecord();
  // The current profile's stage is shown checked, whatever the global one.
  record->CurrentProfile().DPI = 3;
  record->DPI = 0;
  const auto update = pages::MoveDpiSlider(*record, pages::kDpiLevelXSlider, 5, true, kStage);
  ASSERT_TRUE(update.has_value());
  EXPECT_EQ(update->change, PageChange::Save({external::kDpiLevelChanged, 3, 0}));
  EXPECT_EQ(record->DpiStages[3].LevelX, 5);
  EXPECT_FALSE(pages::MoveDpiSlider(*record, pages::kAccelerationSlider, 5, true, kStage));
}

TEST(SliderReportFilter, EachMessageIgnoresOnlyARepeatOfItsOwnLastPair) {
  using controls::kSliderValueDragging;
  using controls::kSliderValueSet;
  struct Step {
    unsigned message;
    int position;
    unsigned slider;
    bool accepted;
  };
  const Step steps[] = {
      {kSliderValueDragging, 5, 10001, true},
      {kSliderValueDragging, 5, 10001, false},
      {kSliderValueSet, 5, 10001, true},  // the release keeps a pair of its own
      {kSliderValueSet, 5, 10001, false},
      {kSliderValueDragging, 5, 10001, false},
      {kSliderValueDragging, 5, 10002, true},  // another slider at the same position
      {kSliderValueDragging, 5, 10001, true},  // the last pair moved on
      {kSliderValueDragging, 6, 10001, true},
      {0x501, 6, 10001, true},  // not a slider report
      {0x501, 6, 10001, true},
  };
  pages::SliderReportFilter filter;
  for (const Step& s : steps)
    EXPECT_EQ(filter.Accept(s.message, s.position, s.slider), s.accepted)
        << std::hex << s.message << std::dec << " " << s.position << " " << s.slider;
}

// The store, filter and commit together, as the page window drives them.
class PerformanceCommitTest : public testing::Test {
 protected:
  void SetUp() override {
    store.SetSettingsPath(folder / "Mouse.ini");
    store.working() = *FactoryRecord();
  }
  void Report(unsigned message, int position, unsigned slider) {
    if (!filter.Accept(message, position, slider)) return;
    const bool released = message == controls::kSliderValueSet;
    PageChange change;
    if (slider == pages::kAccelerationSlider)
      change = pages::MoveAccelerationSlider(store.working(), position, released);
    else change = pages::MoveDpiSlider(store.working(), slider, position, released, kStage)->change;
    Commit(change);
  }
  void Commit(const PageChange& change) {
    if (pages::CommitPageChange(change, store, &notifier) && change.save != SaveKind::kNone) ++saves;
  }
  std::string FileText() const { return pagestest::ReadFile(folder / "Mouse.ini"); }

  pagestest::TempFolder folder;
  settings::SettingsStore store;
  pagestest::RecordingNotifier notifier;
  pages::SliderReportFilter filter;
  int saves = 0;
};

TEST_F(PerformanceCommitTest, RepeatedSliderPositionsProduceNoFurtherSaveOrMessage) {
  Report(controls::kSliderValueDragging, 7, pages::kDpiLevelSlider);
  Report(controls::kSliderValueDragging, 7, pages::kDpiLevelSlider);
  Report(controls::kSliderValueSet, 7, pages::kDpiLevelSlider);
  Report(controls::kSliderValueSet, 7, pages::kDpiLevelSlider);  // a track click reports twice
  Report(controls::kSliderValueSet, 4, pages::kAccelerationSlider);
  Report(controls::kSliderValueSet, 4, pages::kAccelerationSlider);
  EXPECT_EQ(saves, 2);
  EXPECT_EQ(notifier.posted, (std::vector<Posted>{{external::kDpiLevelChanged, 1, 0},
                                                  {external::kDpiStageOrAccelerationChanged, 255, 255}}));
  settings::MouseSettings onDisk;
  settings::ReadSettingsFile(onDisk, folder / "Mouse.ini", -1);
  EXPECT_EQ(onDisk.DpiStages[1].Level, 7);
  EXPECT_EQ(onDisk.Acceleration, 4);
}

TEST_F(PerformanceCommitTest, AccelerationSliderWhileDraggingOnlyStores) {
  Report(controls::kSliderValueDragging, 9, pages::kAccelerationSlider);
  EXPECT_EQ(store.working().Acceleration, 9);
  EXPECT_EQ(saves, 0);
  EXPECT_TRUE(notifier.posted.empty());
}

TEST_F(PerformanceCommitTest, PollingButtonWritesOnlyPollingRate) {
  ASSERT_TRUE(store.SaveSettings());
  const std::string before = FileText();
  store.working().DoubleClickSpeed = 19;  // changed in memory, not saved
  const PageChange change = pages::ClickPollingButton(store.working(), 3);
  Commit(change);
  std::string expected = before;
  const std::string oldLine = "PollingRate=2\n";
  ASSERT_NE(expected.find(oldLine), std::string::npos);
  expected.replace(expected.find(oldLine), oldLine.size(), "PollingRate=1\n");
  EXPECT_EQ(FileText(), expected);
  EXPECT_EQ(notifier.posted, (std::vector<Posted>{{external::kPollingRateChanged, 0, 3}}));
}

TEST_F(PerformanceCommitTest, WithoutAServiceChangesAreStillSaved) {
  const PageChange change = pages::StepScrollLines(store.working(), +1);
  EXPECT_TRUE(pages::CommitPageChange(change, store, nullptr));
  EXPECT_EQ(settings::IniFile(folder / "Mouse.ini").GetInt("Setting", "WheelScrollLines", -1), 2);
}

TEST(PollingButtons, EachButtonStoresItsIntervalAndPostsItsCode) {
  const struct { int button, interval, code; } cases[] = {{0, 8, 1}, {1, 4, 1}, {2, 2, 2}, {3, 1, 3}};
  for (const auto& c : cases) {
    auto record = FactoryRecord();
    const PageChange change = pages::ClickPollingButton(*record, c.button);
    EXPECT_EQ(record->PollingRate, c.interval);
    EXPECT_EQ(change.save, SaveKind::kPollingRate);
    EXPECT_EQ(change.post, (DeviceMessage{external::kPollingRateChanged, 0, c.code}));
    EXPECT_TRUE(change.unplugExpected);
  }
  auto record = FactoryRecord();
  EXPECT_EQ(pages::ClickPollingButton(*record, 4), PageChange::Nothing());
  EXPECT_EQ(record->PollingRate, 2);
}

TEST(PollingButtons, OnlyTheFourCodesCheckAButton) {
  const std::pair<int, std::array<bool, 4>> cases[] = {
      {8, {true, false, false, false}},
      {4, {false, true, false, false}},
      {2, {false, false, true, false}},
      {1, {false, false, false, true}},
      {3, {}},
      {16, {}},
      {-1, {}},
  };
  for (const auto& [code, checked] : cases) EXPECT_EQ(pages::ShowPollingRate(code), checked) << code;
}

TEST(SteppedValues, DoubleClickSpeedAndScrollLinesStopAtTheirLimits) {
  using Handler = PageChange (*)(settings::MouseSettings&, int);
  struct Case {
    Handler step;
    std::int32_t settings::MouseSettings::*field;
    int start, delta, expected;
    std::uint32_t message;
  };
  const auto dcs = &settings::MouseSettings::DoubleClickSpeed;
  const auto wsl = &settings::MouseSettings::WheelScrollLines;
  const Case cases[] = {
      {pages::StepDoubleClickSpeed, dcs, 19, +1, 20, external::kDoubleClickSpeedChanged},
      {pages::StepDoubleClickSpeed, dcs, 20, +1, 20, external::kDoubleClickSpeedChanged},
      {pages::StepDoubleClickSpeed, dcs, 5, -1, 4, external::kDoubleClickSpeedChanged},
      {pages::StepDoubleClickSpeed, dcs, 4, -1, 4, external::kDoubleClickSpeedChanged},
      {pages::StepDoubleClickSpeed, dcs, -1, +1, 4, external::kDoubleClickSpeedChanged},  // not set
      {pages::StepDoubleClickSpeed, dcs, INT32_MAX, +1, 20, external::kDoubleClickSpeedChanged},
      {pages::StepScrollLines, wsl, INT32_MIN, -1, 1, external::kWheelScrollLinesChanged},
      {pages::StepScrollLines, wsl, 9, +1, 10, external::kWheelScrollLinesChanged},
      {pages::StepScrollLines, wsl, 10, +1, 10, external::kWheelScrollLinesChanged},
      {pages::StepScrollLines, wsl, 2, -1, 1, external::kWheelScrollLinesChanged},
      {pages::StepScrollLines, wsl, 1, -1, 1, external::kWheelScrollLinesChanged},
  };
  for (const Case& c : cases) {
    auto record = FactoryRecord();
    (*record).*c.field = c.start;
    EXPECT_EQ(c.step(*record, c.delta), PageChange::Save({c.message, 0, 0}));
    EXPECT_EQ((*record).*c.field, c.expected) << c.start << " " << c.delta;
  }
}

TEST(Acceleration, SwitchAndReleasedSliderPostWith255) {
  auto record = FactoryRecord();
  const PageChange accel = PageChange::Save({external::kDpiStageOrAccelerationChanged, 255, 255});
  EXPECT_EQ(pages::ClickAccelerationSwitch(*record), accel);
  EXPECT_EQ(record->AccelerationEnabled, 1);
  EXPECT_TRUE(pages::RefreshPerformance(*record, kStage).accelerationChecked);
  EXPECT_EQ(pages::ClickAccelerationSwitch(*record), accel);
  EXPECT_EQ(record->AccelerationEnabled, 0);
  record->AccelerationEnabled = -1;
  pages::ClickAccelerationSwitch(*record);
  EXPECT_EQ(record->AccelerationEnabled, 1);

  EXPECT_EQ(pages::MoveAccelerationSlider(*record, 13, true), accel);
  EXPECT_EQ(record->Acceleration, 13);
  EXPECT_EQ(pages::RefreshPerformance(*record, kStage).accelerationPosition, 13);
}

TEST(Sliders, ReportsOutsideTheSliderRangeAreKeptToIt) {
  // A report is a posted message, which another process can send too.
  struct Case {
    int position, acceleration, rate, brightness;
  };
  const Case cases[] = {
      {-3, 1, 1, 1}, {0, 1, 1, 1}, {14, 13, 9, 10}, {INT32_MAX, 13, 9, 10}, {7, 7, 7, 7},
  };
  for (const Case& c : cases) {
    auto record = FactoryRecord();
    pages::MoveAccelerationSlider(*record, c.position, true);
    pages::MoveLedRateSlider(*record, c.position);
    pages::MoveLedBrightnessSlider(*record, c.position);
    EXPECT_EQ(record->Acceleration, c.acceleration) << c.position;
    EXPECT_EQ(record->CurrentLedModeInfo().Rate, c.rate) << c.position;
    EXPECT_EQ(record->CurrentLedModeInfo().Brightness, c.brightness) << c.position;
  }
}

TEST(SeparateSwitch, StoresTheShownStagesFlagSwapsTheSlidersAndPostsNothing) {
  auto record = FactoryRecord();
  record->CurrentProfile().DPI = 2;
  record->DPI = 0;
  EXPECT_EQ(pages::ClickSeparateCheck(*record, true), PageChange::SaveOnly());
  EXPECT_EQ(record->DpiStages[2].Separate, 1);
  EXPECT_EQ(record->DpiStages[1].Separate, 0);
  EXPECT_EQ(pages::DpiSlidersFor(true), (pages::DpiSliderVisibility{false, true, true}));
  pages::ClickSeparateCheck(*record, false);
  EXPECT_EQ(record->DpiStages[2].Separate, 0);
  EXPECT_EQ(pages::DpiSlidersFor(false), (pages::DpiSliderVisibility{true, false, false}));
}

TEST(OptionPairs, AngleSnappingAndLiftOffStoreTheirValuesAndPost4CD) {
  const PageChange posted = PageChange::Save({external::kAngleOrLiftChanged, 0, 0});
  auto record = FactoryRecord();
  EXPECT_EQ(pages::ClickAngleSnapping(*record, true), posted);
  EXPECT_EQ(record->AngleV, 128);
  EXPECT_EQ(pages::ClickLiftOff(*record, true), posted);
  EXPECT_EQ(record->LiftV, 1);
  pages::PerformanceView view = pages::RefreshPerformance(*record, kStage);
  EXPECT_TRUE(view.angleSnappingOnChecked);
  EXPECT_TRUE(view.liftFirstChecked);

  pages::ClickAngleSnapping(*record, false);
  pages::ClickLiftOff(*record, false);
  EXPECT_EQ(record->AngleV, 0);
  EXPECT_EQ(record->LiftV, 0);
  view = pages::RefreshPerformance(*record, kStage);
  EXPECT_FALSE(view.angleSnappingOnChecked);
  EXPECT_FALSE(view.liftFirstChecked);
}

}  // namespace
