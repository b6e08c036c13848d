#include "buttons/model/GunfireValues.h"

#include "buttons/model/FunctionCodes.h"
#include "macros/model/MacroFile.h"

#include <algorithm>

namespace buttons {

namespace {

constexpr int kFirstFieldMax = 255;
constexpr int kSecondFieldMax = 2550;

std::uint8_t ByteOfField(std::string_view text) {
  return static_cast<std::uint8_t>(std::clamp(macros::IntegerOfText(text), 0, 255));
}

}  // namespace

GunfireValues GunfireValues::Of(const settings::ButtonAssignment& slot) {
  if (slot.Function != kFunctionGunfire) return {};
  return {slot.KeyEventUsage(0), slot.Param1, slot.Param2};
}

std::optional<std::string> CorrectGunfireFirstField(std::string_view text) {
  if (macros::IntegerOfText(text) > kFirstFieldMax) return std::to_string(kFirstFieldMax);
  return std::nullopt;
}

std::optional<std::string> CorrectGunfireSecondField(std::string_view text) {
  if (macros::IntegerOfText(text) > kSecondFieldMax) return std::to_string(kSecondFieldMax);
  return std::nullopt;
}

void WriteGunfire(settings::ButtonAssignment& slot, int slider, std::string_view firstText,
                  std::string_view secondText) {
  slot.Param1 = ByteOfField(firstText);
  slot.Param2 = ByteOfField(secondText);
  slot.SetKeyEvent(
      0, slot.KeyEventFlags(0),
      static_cast<std::uint8_t>(std::clamp(slider, GunfireValues::kSliderMin, GunfireValues::kSliderMax)));
}

}  // namespace buttons
