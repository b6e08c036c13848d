#pragma once
// The XShoot dialog's data without its window: the trigger (left, right or
// middle mouse button, or a keyboard key given by its HID usage, stored in
// the second byte of key event pair 0) and two numbers 1 to 255 (the first
// field holds Param2, the second Param1).

#include "buttons/model/MenuPictures.h"
#include "settings/ButtonAssignment.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace buttons {

enum class XShootSource { kLeft = 1, kRight = 2, kMiddle = 3, kKeyboard = 4 };

// Trigger values for the mouse buttons; any other value is a key's usage.
inline constexpr std::uint8_t kTriggerLeft = 0x81;
inline constexpr std::uint8_t kTriggerRight = 0x82;
inline constexpr std::uint8_t kTriggerMiddle = 0x84;

// The source menu, in order.
inline constexpr std::array<ValueMenuItem, 4> kXShootSourceItems{
    {{"Left", 1}, {"Right", 2}, {"Middle", 3}, {"Keyboard", 4}}};
// The source menu opens this far left of the source button's left edge.
inline constexpr int kXShootSourceMenuOffsetX = 68;

class XShootValues {
 public:
  // Opening: a function 9 slot fills everything from the slot; any other
  // leaves the fields empty, the source keyboard and the trigger 0.
  static XShootValues Of(const settings::ButtonAssignment& slot);

  XShootSource source() const { return source_; }
  std::uint8_t trigger() const { return trigger_; }
  // Text of the trigger field: "Left", "Right", "Middle", or the
  // character of the trigger key on the US layout (letters upper case);
  // empty for a key without a printable character.
  const std::string& triggerText() const { return triggerText_; }
  // The trigger field takes typing only for a keyboard source.
  bool triggerFieldEnabled() const { return source_ == XShootSource::kKeyboard; }
  // Texts the two number fields open with ("%d", or empty).
  const std::string& firstFieldText() const { return firstText_; }
  const std::string& secondFieldText() const { return secondText_; }

  // A choice of the source menu (lParam of 0x501, Id << 16); choices that
  // name no source are ignored. Returns true when the trigger field is to
  // be focused (keyboard source).
  bool ChooseSource(long long lParam);

  // The user typed into the trigger field: with a keyboard source the
  // first character's key (US layout) becomes the trigger, its usage or 0
  // when the key is not in the usage table. Not for the text the dialog
  // sets itself: a keypad key shows its digit, which types the main-row key.
  void TriggerTextChanged(std::string_view text);

  // A number field's text changed; the text it must take instead, if any.
  std::optional<std::string> FirstFieldChanged(std::string_view text);
  std::optional<std::string> SecondFieldChanged(std::string_view text);

  // OK: WriteXShoot with the fields' texts and the trigger held here.
  void WriteTo(settings::ButtonAssignment& slot) const;

  bool operator==(const XShootValues&) const = default;

 private:
  XShootSource source_ = XShootSource::kKeyboard;
  std::uint8_t trigger_ = 0;
  std::string triggerText_;
  std::string firstText_;
  std::string secondText_;
  int heldFirst_ = 0;
  int heldSecond_ = 0;
};

// OK: Param1 from the second field, Param2 from the first (a value outside
// 1 to 255 stores 1), Function 9, all key events cleared, then the trigger
// into the second byte of pair 0.
void WriteXShoot(settings::ButtonAssignment& slot, std::string_view firstText, std::string_view secondText,
                 std::uint8_t trigger);

}  // namespace buttons
