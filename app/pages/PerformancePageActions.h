#pragma once
// What the main window asks of the performance page. The hooks here do
// nothing; the performance page work overrides them.

#include "controls/SliderReports.h"

namespace app {

class PerformancePageActions {
 public:
  virtual ~PerformancePageActions() = default;
  // on: the "on" button (true) or the "off" button.
  virtual void OnAngleSnapping(bool /*on*/) {}
  // which: 0 the first, 1 the second lift-off button.
  virtual void OnLiftOff(int /*which*/) {}
  virtual void OnSeparateXY() {}
  virtual void OnAccelerationSwitch() {}
  // stage 0 to 3.
  virtual void OnDpiStage(int /*stage*/) {}
  // step +1 (up) or -1 (down).
  virtual void OnDoubleClickSpeed(int /*step*/) {}
  virtual void OnScrollLines(int /*step*/) {}
  // button 0 to 3 (report interval 8, 4, 2, 1).
  virtual void OnPollingRate(int /*button*/) {}
  // A DPI or acceleration slider moved (dragging) or was set.
  virtual void OnSlider(const controls::SliderReport& /*report*/, bool /*dragging*/) {}
  // Entering the page: the separate X/Y check from the current stage.
  virtual void OnShown() {}
  // First part of a refresh: the polling button and the DPI stage of the
  // current profile.
  virtual void RefreshPollingAndStage() {}
  // Second part: the double-click and scroll values, the separate X/Y check
  // and the sliders (hidden unless the page is current), angle snapping and
  // lift-off.
  virtual void RefreshValues(bool /*pageIsCurrent*/) {}
};

}  // namespace app
