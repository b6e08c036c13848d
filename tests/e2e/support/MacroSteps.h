#pragma once
// The entries of a macro file as the journeys compare them: the 180-byte
// block "MacroSetting_0" of section "Setting", three bytes an entry (kind
// with the pressed flag in bit 7, then two data bytes), used entries first.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace e2e {

struct MacroStep {
  std::uint8_t kind = 0;  // with the pressed flag
  std::uint8_t first = 0;
  std::uint8_t second = 0;

  static MacroStep KeyPress(std::uint8_t usage) { return {0x84, usage, 0}; }
  static MacroStep KeyRelease(std::uint8_t usage) { return {0x04, usage, 0}; }
  static MacroStep ButtonPress(std::uint8_t button) { return {0x81, button, 0}; }
  static MacroStep ButtonRelease(std::uint8_t button) { return {0x01, button, 0}; }
  static MacroStep Delay(int ms) { return {0x06, std::uint8_t(ms / 10 & 0xFF), std::uint8_t(ms / 10 >> 8)}; }

  bool IsDelay() const { return (kind & 0x7F) == 6; }
  int DelayMs() const { return 10 * (first + 256 * second); }
  bool operator==(const MacroStep&) const = default;
};

using MacroSteps = std::vector<MacroStep>;

inline constexpr size_t kMacroBlockSize = 180;

// The block holding `steps`, zeros after them.
std::vector<std::uint8_t> MacroBlock(const MacroSteps& steps);
// The used entries of a block (up to the last entry that is not all 0).
MacroSteps StepsOfBlock(const std::vector<std::uint8_t>& block);
// The steps of the macro file at `path`; nothing without a valid block.
std::optional<MacroSteps> ReadMacroSteps(const std::string& path);
// The steps that are not delays.
MacroSteps WithoutDelays(const MacroSteps& steps);

void PrintTo(const MacroStep& step, std::ostream* os);

}  // namespace e2e
