#pragma once
// What one mouse button does: a function code and the extra data some
// functions need. Stored whole as a 644-byte block, so the byte position of
// every field is fixed:
//   0 Slot, 1 Function, 2 Param1, 3 Param2,
//   4..123 KeyEvents (60 pairs: flags with bit 7 = release, then HID usage),
//   124..643 MacroName (260 UTF-16 units, little-endian, zero-terminated).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace settings {

struct ButtonAssignment {
  static constexpr std::size_t kSize = 644;
  static constexpr std::size_t kKeyEventPairs = 60;
  static constexpr std::size_t kMacroNameUnits = 260;
  static constexpr std::uint8_t kKeyReleaseFlag = 0x80;
  using Bytes = std::array<std::uint8_t, kSize>;

  std::uint8_t Slot = 0;      // slot number 1 to 8
  std::uint8_t Function = 0;  // function code
  std::uint8_t Param1 = 0;
  std::uint8_t Param2 = 0;
  std::array<std::uint8_t, 2 * kKeyEventPairs> KeyEvents{};
  std::array<char16_t, kMacroNameUnits> MacroName{};

  // Key event pair i (0 to 59); out-of-range pairs read as 0 and are not written.
  std::uint8_t KeyEventFlags(std::size_t pair) const;
  std::uint8_t KeyEventUsage(std::size_t pair) const;
  void SetKeyEvent(std::size_t pair, std::uint8_t flags, std::uint8_t usage);

  // The macro name up to its terminating zero; setting keeps at most 259
  // units and zero-fills the rest.
  std::u16string_view MacroNameText() const;
  void SetMacroNameText(std::u16string_view name);

  Bytes ToBytes() const;
  static ButtonAssignment FromBytes(const Bytes& bytes);
  bool operator==(const ButtonAssignment&) const = default;
};

// The in-memory layout matches the stored one on common hosts; the
// serialisers above do not depend on it.
static_assert(offsetof(ButtonAssignment, Slot) == 0);
static_assert(offsetof(ButtonAssignment, Function) == 1);
static_assert(offsetof(ButtonAssignment, Param1) == 2);
static_assert(offsetof(ButtonAssignment, Param2) == 3);
static_assert(offsetof(ButtonAssignment, KeyEvents) == 4);
static_assert(offsetof(ButtonAssignment, MacroName) == 124);
static_assert(sizeof(ButtonAssignment) == ButtonAssignment::kSize);

}  // namespace settings
