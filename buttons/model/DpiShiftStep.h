#pragma once
// The DPI-shift dialog's data without its window: one of four steps, shown
// as "250", "500", "750" and "1000" (fixed texts), starting at step 1
// whatever the slot held. After OK the step goes into Param1 of the slot.

#include "buttons/model/MenuPictures.h"

#include <array>
#include <string_view>

namespace buttons {

inline constexpr std::array<ValueMenuItem, 4> kDpiShiftStepItems{
    {{"250", 1}, {"500", 2}, {"750", 3}, {"1000", 4}}};
// The step menu opens this far left of the step button's left edge.
inline constexpr int kDpiShiftMenuOffsetX = 1;

// The text of a step: "500", "750" or "1000" for 2 to 4, "250" otherwise.
std::string_view DpiShiftStepText(int step);

class DpiShiftStep {
 public:
  int step() const { return step_; }
  // The step button's caption: the current step's text, so the button
  // shows the step OK would store before any was chosen.
  std::string_view caption() const { return DpiShiftStepText(step_); }

  // A choice of the step menu (lParam of 0x501, Id << 16); choices that
  // name no step are ignored. True when the step changed its caption.
  bool Choose(long long lParam);

 private:
  int step_ = 1;
};

}  // namespace buttons
