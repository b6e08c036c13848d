#include "buttons/model/DpiShiftStep.h"

namespace buttons {

std::string_view DpiShiftStepText(int step) {
  for (const ValueMenuItem& item : kDpiShiftStepItems) {
    if (item.id == step) return item.text;
  }
  return kDpiShiftStepItems[0].text;
}

bool DpiShiftStep::Choose(long long lParam) {
  if (!IsValueMenuChoice(lParam)) return false;
  step_ = static_cast<int>(lParam >> 16);
  return true;
}

}  // namespace buttons
