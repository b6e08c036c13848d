#pragma once
// The lighting page's user actions as changes of the working copy. Every one
// saves the settings and posts 0x4CB (0, 0); the page then shows the new
// state with RefreshLighting or the Show... functions of LightingView.h.
// "The current mode" is the working copy's LedMode
// (MouseSettings::CurrentLedModeInfo). Each action that changes something
// first stores the lighting in use as the page shows it
// (MouseSettings::StoreShownLighting): a first start's not-set values become
// the factory values the page showed.

#include "pages/model/PageChange.h"
#include "settings/MouseSettings.h"

#include <optional>

namespace pages {

// The rate the rate switch gives when it turns the rate on.
inline constexpr int kLedRateSwitchedOn = 3;

// LedStateOn = 1 (on button) or 0 (off button).
PageChange ClickLedOnOff(settings::MouseSettings& record, bool on);
// The current mode's Rate becomes 0 when it was not 0, else 3.
PageChange ClickLedRateSwitch(settings::MouseSettings& record);
// The current mode's Rate = position (slider 10008).
PageChange MoveLedRateSlider(settings::MouseSettings& record, int position);
// The current mode's Brightness = position (slider 10009).
PageChange MoveLedBrightnessSlider(settings::MouseSettings& record, int position);
// LedMode = mode (1 to 6); any other mode changes nothing.
PageChange ChooseLedMode(settings::MouseSettings& record, int mode);
// The current mode's Direction = direction (1 to 4); any other value changes
// nothing.
PageChange ChooseLedDirection(settings::MouseSettings& record, int direction);
// LedColor = the colour the picker reported (0x00BBGGRR).
PageChange PickLedColor(settings::MouseSettings& record, std::uint32_t color);

}  // namespace pages
