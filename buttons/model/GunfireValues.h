#pragma once
// The fire-key dialog's data without its window: the slider value (10 to
// 200, stored in the second byte of key event pair 0), the first number
// (Param1) and the second number (Param2) of a function 101 assignment.

#include "settings/ButtonAssignment.h"

#include <optional>
#include <string>
#include <string_view>

namespace buttons {

struct GunfireValues {
  static constexpr int kSliderMin = 10;
  static constexpr int kSliderMax = 200;
  static constexpr int kSliderId = 10011;
  static constexpr int kSecondFieldId = 0x5001;  // Param2, at most 4 characters
  static constexpr int kFirstFieldId = 0x5002;   // Param1, at most 3 characters

  int slider = 30;
  int first = 3;
  int second = 10;

  // The values the dialog opens with: the slot's own for a function 101
  // slot, the values above for any other.
  static GunfireValues Of(const settings::ButtonAssignment& slot);

  bool operator==(const GunfireValues&) const = default;
};

// The text a number field takes after a key was released in it, or none
// when it stays: the first field is cut to "255" from 256 on, the second to
// "2550" above 2550.
std::optional<std::string> CorrectGunfireFirstField(std::string_view text);
std::optional<std::string> CorrectGunfireSecondField(std::string_view text);

// OK: Param1 and Param2 from the two fields' texts, each within one byte
// (0 to 255; the second field accepts up to 2550, stored as 255), and the
// slider value into the second byte of key event pair 0. Nothing else of the
// slot changes; the caller sets Function 101.
void WriteGunfire(settings::ButtonAssignment& slot, int slider, std::string_view firstText,
                  std::string_view secondText);

}  // namespace buttons
