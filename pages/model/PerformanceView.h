#pragma once
// What the performance page shows, computed from the working copy: the
// stage buttons with their labels, the DPI sliders, the polling buttons and
// the pairs of option buttons. The page window only applies these states.

#include "settings/MouseSettings.h"

#include <array>
#include <string>
#include <string_view>

namespace pages {

// Slider identifiers of the performance page.
inline constexpr unsigned kDpiLevelSlider = 10001;
inline constexpr unsigned kDpiLevelXSlider = 10002;
inline constexpr unsigned kDpiLevelYSlider = 10003;
inline constexpr unsigned kAccelerationSlider = 10010;
inline constexpr int kMaxAcceleration = 13;

// The four polling buttons' interval codes, in button order.
inline constexpr std::array<int, 4> kPollingButtonCodes{8, 4, 2, 1};

struct DpiStageView {
  int checkedStage = 0;  // exactly this stage button (0 to 3) is checked
  bool separateChecked = false;
  int levelPosition = 0;                   // slider 10001
  int levelXPosition = 0;                  // slider 10002
  int levelYPosition = 0;                  // slider 10003
  std::array<std::string, 4> stageLabels;  // each from its own stage's Level
};

// Which DPI sliders are visible: the shared level, or the X and Y pair.
struct DpiSliderVisibility {
  bool level = true;
  bool levelX = false;
  bool levelY = false;
  bool operator==(const DpiSliderVisibility&) const = default;
};

struct PerformanceView {
  std::array<bool, 4> pollingChecked{};
  DpiStageView stage;
  DpiSliderVisibility sliders;
  std::string doubleClickCaption;
  std::string scrollLinesCaption;
  int accelerationPosition = 0;
  bool accelerationChecked = false;
  bool angleSnappingOnChecked = false;  // the off button shows the opposite
  bool liftFirstChecked = false;        // the second button shows the opposite
};

// The stage view for `stage`; a stage outside 0 to 3 means the factory
// stage 1. `stageText` is the DPISTAGE text.
DpiStageView SelectDpiStage(const settings::MouseSettings& record, int stage, std::string_view stageText);

// The polling button of `code` checked, the others not; any other code
// leaves all four unchecked.
std::array<bool, 4> ShowPollingRate(int code);

DpiSliderVisibility DpiSlidersFor(bool separate);

// The whole page from the working copy: polling buttons, the current
// profile's stage, value captions, acceleration, angle snapping and lift-off.
PerformanceView RefreshPerformance(const settings::MouseSettings& record, std::string_view stageText);

}  // namespace pages
