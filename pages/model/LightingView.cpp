#include "pages/model/LightingView.h"

#include <cstdint>

namespace pages {

bool LedModeHasDirection(int mode) { return mode == 2 || mode == 5; }

LedModeView ShowLedMode(int mode, const LightingTexts& texts) {
  const std::string* name = texts.Mode(mode);
  if (name == nullptr) return {};
  return {*name, LedModeHasDirection(mode)};
}

std::string ShowLedDirection(int direction, const LightingTexts& texts) {
  const std::string* name = texts.Direction(direction);
  return name == nullptr ? std::string() : *name;
}

LedStateView ShowLedState(int brightness, int rate, int on) {
  LedStateView view;
  view.rateSwitchChecked = rate != 0;
  view.rateSliderEnabled = view.rateSwitchChecked;
  view.ratePosition = rate;
  view.brightnessPosition = brightness;
  view.brightnessLabel = std::to_string(std::int64_t(brightness) * 10);  // any value a file holds
  if (on == 0 || on == 1) view.onChecked = on == 1;
  return view;
}

LightingView RefreshLighting(const settings::MouseSettings& record, const LightingTexts& texts) {
  const settings::LedModeInfo info = record.ShownLedModeInfo(record.CurrentLedModeIndex());
  LightingView view;
  view.state = ShowLedState(info.Brightness, info.Rate, record.LedStateOn);
  view.mode = ShowLedMode(record.CurrentLedModeIndex() + 1, texts);
  view.directionCaption = ShowLedDirection(info.Direction, texts);
  return view;
}

}  // namespace pages
