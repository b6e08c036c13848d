#include "pages/model/PerformanceActions.h"

#include "common/ServiceMessageNumbers.h"
#include "pages/model/DpiLevels.h"
#include "pages/model/PerformanceView.h"

#include <algorithm>

namespace pages {
namespace {

constexpr DeviceMessage kStageChosen{external::kDpiStageOrAccelerationChanged, 0, 0};
constexpr DeviceMessage kAccelerationChanged{external::kDpiStageOrAccelerationChanged,
                                             external::kAccelerationMark, external::kAccelerationMark};
constexpr DeviceMessage kAngleOrLift{external::kAngleOrLiftChanged, 0, 0};

// One step up or down from `value`, kept inside lo..hi. A not-set value
// (outside the range) lands on the nearer end.
int Step(int value, int delta, int lo, int hi) {
  // In 64 bits: a value read from a file may be the largest int.
  return int(std::clamp<long long>(static_cast<long long>(value) + (delta > 0 ? 1 : -1), lo, hi));
}

// The block of the stage the page shows checked, its not-set values stored
// as shown.
settings::DpiInfo& ShownStageInfo(settings::MouseSettings& record) {
  const int stage = record.ShownDpiStage();
  record.StoreShownDpiStage(stage);
  return record.DpiStages[std::size_t(stage)];
}

}  // namespace

PageChange ClickDpiStage(settings::MouseSettings& record, int stage) {
  if (stage < 0 || stage >= settings::MouseSettings::kDpiStages) return PageChange::Nothing();
  record.StoreShownDpiStage(stage);
  record.CurrentProfile().DPI = stage;
  record.DPI = stage;
  return PageChange::Save(kStageChosen);
}

PageChange ClickAccelerationSwitch(settings::MouseSettings& record) {
  record.AccelerationEnabled = record.AccelerationEnabled == 1 ? 0 : 1;
  return PageChange::Save(kAccelerationChanged);
}

PageChange ClickAngleSnapping(settings::MouseSettings& record, bool on) {
  record.AngleV = on ? 128 : 0;
  return PageChange::Save(kAngleOrLift);
}

PageChange ClickLiftOff(settings::MouseSettings& record, bool first) {
  record.LiftV = first ? 1 : 0;
  return PageChange::Save(kAngleOrLift);
}

PageChange StepDoubleClickSpeed(settings::MouseSettings& record, int delta) {
  record.DoubleClickSpeed = Step(record.DoubleClickSpeed, delta, kMinDoubleClickSpeed, kMaxDoubleClickSpeed);
  return PageChange::Save({external::kDoubleClickSpeedChanged, 0, 0});
}

PageChange StepScrollLines(settings::MouseSettings& record, int delta) {
  record.WheelScrollLines = Step(record.WheelScrollLines, delta, kMinScrollLines, kMaxScrollLines);
  return PageChange::Save({external::kWheelScrollLinesChanged, 0, 0});
}

int PollingMessageCode(int interval) {
  struct Row {
    int interval;
    int code;
  };
  static constexpr Row kCodes[] = {{8, 1}, {4, 1}, {2, 2}, {1, 3}};
  for (const Row& row : kCodes)
    if (row.interval == interval) return row.code;
  return 0;
}

PageChange ClickPollingButton(settings::MouseSettings& record, int button) {
  if (button < 0 || button >= int(kPollingButtonCodes.size())) return PageChange::Nothing();
  record.PollingRate = kPollingButtonCodes[button];
  PageChange change;
  change.save = SaveKind::kPollingRate;
  change.post = DeviceMessage{external::kPollingRateChanged, 0, PollingMessageCode(record.PollingRate)};
  change.unplugExpected = true;
  return change;
}

PageChange ClickSeparateCheck(settings::MouseSettings& record, bool checked) {
  ShownStageInfo(record).Separate = checked ? 1 : 0;
  return PageChange::SaveOnly();
}

std::optional<DpiSliderUpdate> MoveDpiSlider(settings::MouseSettings& record, unsigned sliderId, int position,
                                             bool released, std::string_view stageText) {
  const int stage = record.ShownDpiStage();
  settings::DpiInfo& info = ShownStageInfo(record);
  std::int32_t* target = nullptr;
  switch (sliderId) {
    case kDpiLevelSlider: target = &info.Level; break;
    case kDpiLevelXSlider: target = &info.LevelX; break;
    case kDpiLevelYSlider: target = &info.LevelY; break;
    default: return std::nullopt;
  }
  DpiSliderUpdate update;
  update.position = std::clamp(position, kMinDpiLevel, kMaxDpiLevel);
  *target = update.position;
  update.stage = stage;
  const bool showX = sliderId != kDpiLevelSlider && info.Separate == 1;
  update.label = DpiStageLabel(stageText, update.stage + 1, showX ? info.LevelX : info.Level);
  if (released) update.change = PageChange::Save({external::kDpiLevelChanged, update.stage, 0});
  return update;
}

PageChange MoveAccelerationSlider(settings::MouseSettings& record, int position, bool released) {
  // Kept to the slider's range, as the DPI sliders are: a report may come
  // from another process.
  record.Acceleration = std::clamp(position, 1, kMaxAcceleration);
  return released ? PageChange::Save(kAccelerationChanged) : PageChange::Nothing();
}

}  // namespace pages
