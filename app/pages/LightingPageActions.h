#pragma once
// What the main window asks of the lighting page. The hooks here do
// nothing; the lighting page work overrides them.

#include "controls/SliderReports.h"
#include "platform/ui/Messages.h"

namespace app {

class LightingPageActions {
 public:
  virtual ~LightingPageActions() = default;
  virtual void OpenModeMenu() {}
  virtual void OpenDirectionMenu() {}
  // on: the "on" button (true) or the "off" button.
  virtual void OnLights(bool /*on*/) {}
  virtual void OnRateSwitch() {}
  // An item of the mode or direction menu was chosen (the menu is closed).
  virtual void OnMenuChoice(WPARAM /*wParam*/, LPARAM /*lParam*/) {}
  virtual void OnSlider(const controls::SliderReport& /*report*/, bool /*dragging*/) {}
  // Entering the page: the colour picker gets the stored colour.
  virtual void OnShown() {}
  // Brightness, rate, on/off state, mode name and direction.
  virtual void Refresh() {}
};

}  // namespace app
