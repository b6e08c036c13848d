#pragma once
// What the lighting page shows, computed from the working copy: the mode and
// direction captions, whether the direction button is enabled, the rate
// switch, both sliders, the brightness label and the on/off pair.

#include "pages/model/LightingTexts.h"
#include "settings/MouseSettings.h"

#include <optional>
#include <string>

namespace pages {

// Slider identifiers and ranges of the lighting page.
inline constexpr unsigned kLedRateSlider = 10008;
inline constexpr unsigned kLedBrightnessSlider = 10009;
inline constexpr int kMaxLedRate = 9;
inline constexpr int kMaxLedBrightness = 10;

struct LedModeView {
  std::string caption;  // the mode's name; empty for an unknown mode
  // Enabled for modes 2 and 5, disabled for the others; unknown modes
  // leave the direction button as it is (no value).
  std::optional<bool> directionEnabled;
  bool operator==(const LedModeView&) const = default;
};

struct LedStateView {
  bool rateSwitchChecked = false;  // rate not 0
  bool rateSliderEnabled = false;  // follows the switch
  int ratePosition = 0;
  int brightnessPosition = 0;
  std::string brightnessLabel;  // ten times the brightness
  // True: on checked and off unchecked; false: the reverse; no value for
  // an `on` other than 0 and 1, which changes neither button.
  std::optional<bool> onChecked;
  bool operator==(const LedStateView&) const = default;
};

struct LightingView {
  LedStateView state;
  LedModeView mode;
  std::string directionCaption;
};

// Whether a mode has a direction (modes 2 and 5).
bool LedModeHasDirection(int mode);

LedModeView ShowLedMode(int mode, const LightingTexts& texts);
// The direction's name, empty for a value outside 1 to 4.
std::string ShowLedDirection(int direction, const LightingTexts& texts);
LedStateView ShowLedState(int brightness, int rate, int on);

// The whole page from the current lighting mode and LedStateOn.
LightingView RefreshLighting(const settings::MouseSettings& record, const LightingTexts& texts);

}  // namespace pages
