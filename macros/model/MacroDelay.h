#pragma once
// How delays between events are chosen while recording and when inserting
// mouse clicks, and the fixed-delay number field they read.

#include <string>

namespace macros {

enum class DelayMode {
  kReal = 0,   // the time that passed
  kFixed = 1,  // the value of the fixed-delay field
  kNone = 2,   // no delays
};

struct DelaySettings {
  DelayMode mode = DelayMode::kReal;
  // Text of the fixed-delay number field, in milliseconds.
  std::string fixedDelayText;

  // The fixed delay; a value below 10 sets the field to "10" and gives 10.
  int TakeFixedDelay();
};

// Longest delay recorded or inserted between two events.
inline constexpr int kLongestStepDelayMs = 65535;

// The 10 ms units of a delay between two events: milliseconds rounded down to
// a multiple of 10 (0 below 10 ms, i.e. no delay entry), at most
// kLongestStepDelayMs.
unsigned StepDelayUnits(long long ms);

}  // namespace macros
