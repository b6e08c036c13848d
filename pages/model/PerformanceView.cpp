#include "pages/model/PerformanceView.h"

#include "pages/model/DpiLevels.h"
#include "pages/model/PerformanceActions.h"
#include "settings/FactoryValues.h"

namespace pages {

DpiStageView SelectDpiStage(const settings::MouseSettings& record, int stage, std::string_view stageText) {
  if (stage < 0 || stage >= settings::MouseSettings::kDpiStages) stage = 1;
  const settings::DpiInfo info = record.ShownDpiInfo(stage);
  DpiStageView view;
  view.checkedStage = stage;
  view.separateChecked = info.Separate == 1;
  view.levelPosition = info.Level;
  view.levelXPosition = info.LevelX;
  view.levelYPosition = info.LevelY;
  for (int i = 0; i < settings::MouseSettings::kDpiStages; ++i)
    view.stageLabels[i] = DpiStageLabel(stageText, i + 1, record.ShownDpiInfo(i).Level);
  return view;
}

std::array<bool, 4> ShowPollingRate(int code) {
  std::array<bool, 4> checked{};
  for (std::size_t i = 0; i < kPollingButtonCodes.size(); ++i) checked[i] = kPollingButtonCodes[i] == code;
  return checked;
}

DpiSliderVisibility DpiSlidersFor(bool separate) { return {!separate, separate, separate}; }

namespace {

// A value outside its range (a not-set -1 among them) shows as the factory
// value, as the DPI stages do.
int ShownValue(std::int32_t value, int low, int high, int factory) {
  return value >= low && value <= high ? value : factory;
}

}  // namespace

PerformanceView RefreshPerformance(const settings::MouseSettings& record, std::string_view stageText) {
  PerformanceView view;
  view.pollingChecked = ShowPollingRate(record.PollingRate);
  view.stage = SelectDpiStage(record, record.ProfileDpiStage(record.Profile), stageText);
  view.sliders = DpiSlidersFor(view.stage.separateChecked);
  view.doubleClickCaption =
      std::to_string(ShownValue(record.DoubleClickSpeed, kMinDoubleClickSpeed, kMaxDoubleClickSpeed,
                                settings::kFactoryDoubleClickSpeed));
  view.scrollLinesCaption = std::to_string(ShownValue(record.WheelScrollLines, kMinScrollLines,
                                                      kMaxScrollLines, settings::kFactoryWheelScrollLines));
  view.accelerationPosition = record.Acceleration;
  view.accelerationChecked = record.AccelerationEnabled == 1;
  view.angleSnappingOnChecked = record.AngleV == 128;
  view.liftFirstChecked = record.LiftV == 1;
  return view;
}

}  // namespace pages
