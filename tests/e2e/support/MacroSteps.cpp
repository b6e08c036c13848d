#include "tests/e2e/support/MacroSteps.h"

#include "tests/e2e/support/TextFiles.h"

namespace e2e {

std::vector<std::uint8_t> MacroBlock(const MacroSteps& steps) {
  std::vector<std::uint8_t> block(kMacroBlockSize, 0);
  for (size_t i = 0; i < steps.size() && 3 * i + 2 < block.size(); ++i) {
    block[3 * i] = steps[i].kind;
    block[3 * i + 1] = steps[i].first;
    block[3 * i + 2] = steps[i].second;
  }
  return block;
}

MacroSteps StepsOfBlock(const std::vector<std::uint8_t>& block) {
  MacroSteps steps;
  for (size_t at = 0; at + 2 < block.size(); at += 3) steps.push_back({block[at], block[at + 1], block[at + 2]});
  while (!steps.empty() && steps.back() == MacroStep{}) steps.pop_back();
  return steps;
}

std::optional<MacroSteps> ReadMacroSteps(const std::string& path) {
  const std::optional<std::string> text = ReadText(path);
  const std::optional<std::string> value = text ? IniValue(*text, "Setting", "MacroSetting_0") : std::nullopt;
  const std::optional<std::vector<std::uint8_t>> block = value ? HexBlock(*value) : std::nullopt;
  if (!block || block->size() != kMacroBlockSize) return std::nullopt;
  return StepsOfBlock(*block);
}

MacroSteps WithoutDelays(const MacroSteps& steps) {
  MacroSteps out;
  for (const MacroStep& s : steps) {
    if (!s.IsDelay()) out.push_back(s);
  }
  return out;
}

void PrintTo(const MacroStep& step, std::ostream* os) {
  *os << HexBytes({step.kind, step.first, step.second});
}

}  // namespace e2e
