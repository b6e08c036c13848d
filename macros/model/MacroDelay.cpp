#include "macros/model/MacroDelay.h"

#include "macros/model/MacroFile.h"

namespace macros {

namespace {
constexpr int kSmallestFixedDelay = 10;
}

int DelaySettings::TakeFixedDelay() {
  const int value = IntegerOfText(fixedDelayText);
  if (value >= kSmallestFixedDelay) return value;
  fixedDelayText = std::to_string(kSmallestFixedDelay);
  return kSmallestFixedDelay;
}

unsigned StepDelayUnits(long long ms) {
  if (ms < 10) return 0;
  if (ms > kLongestStepDelayMs) ms = kLongestStepDelayMs;
  return static_cast<unsigned>(ms / 10);
}

}  // namespace macros
