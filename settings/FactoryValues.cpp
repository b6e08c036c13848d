#include "settings/FactoryValues.h"

namespace settings {

namespace {

struct CodeRange {
  int first;
  int last;
};

// clang-format off
constexpr CodeRange kValidFunctionCodes[] = {
    {1, 7},   {9, 15},  {21, 21}, {23, 25},  {32, 39},
    {48, 51}, {64, 72}, {80, 85}, {99, 101}, {113, 117},
};
// clang-format on

}  // namespace

bool IsValidFunctionCode(int code) {
  for (const CodeRange& range : kValidFunctionCodes) {
    if (code >= range.first && code <= range.last) return true;
  }
  return false;
}

void SetFactoryAssignment(ButtonAssignment& assignment, std::size_t slot) {
  if (slot >= kFactoryFunctionCodes.size()) return;
  assignment.Function = kFactoryFunctionCodes[slot];
  assignment.Param1 = kFactoryParam1;
  assignment.Param2 = kFactoryParam2;
  assignment.KeyEvents.fill(0);
}

}  // namespace settings
