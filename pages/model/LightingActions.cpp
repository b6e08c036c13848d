#include "pages/model/LightingActions.h"

#include "common/ServiceMessageNumbers.h"
#include "pages/model/LightingView.h"

#include <algorithm>

namespace pages {
namespace {

PageChange LightingSaved() { return PageChange::Save({external::kLightingChanged, 0, 0}); }

// The lighting in use as the page shows it, before the action changes it:
// a not-set mode, block or colour is stored as shown.
settings::LedModeInfo& ShownInfo(settings::MouseSettings& record) {
  record.StoreShownLighting();
  return record.CurrentLedModeInfo();
}

}  // namespace

PageChange ClickLedOnOff(settings::MouseSettings& record, bool on) {
  record.StoreShownLighting();
  record.LedStateOn = on ? 1 : 0;
  return LightingSaved();
}

PageChange ClickLedRateSwitch(settings::MouseSettings& record) {
  settings::LedModeInfo& info = ShownInfo(record);
  info.Rate = info.Rate != 0 ? 0 : kLedRateSwitchedOn;
  return LightingSaved();
}

PageChange MoveLedRateSlider(settings::MouseSettings& record, int position) {
  // Kept to the slider's range: a report may come from another process.
  ShownInfo(record).Rate = std::clamp(position, 1, kMaxLedRate);
  return LightingSaved();
}

PageChange MoveLedBrightnessSlider(settings::MouseSettings& record, int position) {
  ShownInfo(record).Brightness = std::clamp(position, 1, kMaxLedBrightness);
  return LightingSaved();
}

PageChange ChooseLedMode(settings::MouseSettings& record, int mode) {
  if (mode < 1 || mode > settings::MouseSettings::kLedModes) return PageChange::Nothing();
  record.LedMode = mode;
  record.StoreShownLighting();
  return LightingSaved();
}

PageChange ChooseLedDirection(settings::MouseSettings& record, int direction) {
  if (direction < 1 || direction > 4) return PageChange::Nothing();
  ShownInfo(record).Direction = direction;
  return LightingSaved();
}

PageChange PickLedColor(settings::MouseSettings& record, std::uint32_t color) {
  record.StoreShownLighting();
  record.LedColor = std::int32_t(color);
  return LightingSaved();
}

}  // namespace pages
