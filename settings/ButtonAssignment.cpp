#include "settings/ButtonAssignment.h"

#include "common/Utf16Text.h"
#include "settings/LittleEndian.h"

#include <algorithm>

namespace settings {

namespace {
constexpr std::size_t kKeyEventsOffset = 4;
constexpr std::size_t kMacroNameOffset = 124;
}  // namespace

std::uint8_t ButtonAssignment::KeyEventFlags(std::size_t pair) const {
  return pair < kKeyEventPairs ? KeyEvents[2 * pair] : 0;
}

std::uint8_t ButtonAssignment::KeyEventUsage(std::size_t pair) const {
  return pair < kKeyEventPairs ? KeyEvents[2 * pair + 1] : 0;
}

void ButtonAssignment::SetKeyEvent(std::size_t pair, std::uint8_t flags, std::uint8_t usage) {
  if (pair >= kKeyEventPairs) return;
  KeyEvents[2 * pair] = flags;
  KeyEvents[2 * pair + 1] = usage;
}

std::u16string_view ButtonAssignment::MacroNameText() const {
  return Utf16FieldText(MacroName.data(), MacroName.size());
}

void ButtonAssignment::SetMacroNameText(std::u16string_view name) {
  CopyToUtf16Field(name, MacroName.data(), MacroName.size());
}

ButtonAssignment::Bytes ButtonAssignment::ToBytes() const {
  Bytes bytes{};
  bytes[0] = Slot;
  bytes[1] = Function;
  bytes[2] = Param1;
  bytes[3] = Param2;
  std::copy(KeyEvents.begin(), KeyEvents.end(), bytes.begin() + kKeyEventsOffset);
  for (std::size_t i = 0; i < kMacroNameUnits; ++i) {
    PutLe16(&bytes[kMacroNameOffset + 2 * i], static_cast<std::uint16_t>(MacroName[i]));
  }
  return bytes;
}

ButtonAssignment ButtonAssignment::FromBytes(const Bytes& bytes) {
  ButtonAssignment a;
  a.Slot = bytes[0];
  a.Function = bytes[1];
  a.Param1 = bytes[2];
  a.Param2 = bytes[3];
  std::copy(bytes.begin() + kKeyEventsOffset, bytes.begin() + kMacroNameOffset, a.KeyEvents.begin());
  for (std::size_t i = 0; i < kMacroNameUnits; ++i) {
    a.MacroName[i] = static_cast<char16_t>(GetLe16(&bytes[kMacroNameOffset + 2 * i]));
  }
  return a;
}

}  // namespace settings
