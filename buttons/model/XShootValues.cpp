#include "buttons/model/XShootValues.h"

#include "buttons/model/FunctionCodes.h"
#include "buttons/model/KeyName.h"
#include "macros/KeyTables.h"
#include "macros/model/MacroFile.h"
#include "platform/ui/KeyboardLayout.h"

namespace buttons {

namespace {

struct MouseTrigger {
  XShootSource source;
  std::uint8_t trigger;
  std::string_view text;
};

constexpr MouseTrigger kMouseTriggers[] = {
    {XShootSource::kLeft, kTriggerLeft, "Left"},
    {XShootSource::kRight, kTriggerRight, "Right"},
    {XShootSource::kMiddle, kTriggerMiddle, "Middle"},
};

constexpr int kNumberMax = 255;

// The rule of both number fields: above 255 becomes 255, 0 or less (an empty
// field included) becomes 1; only a value that differs from the held one is
// looked at.
std::optional<std::string> NumberChanged(std::string_view text, int& held) {
  const int v = macros::IntegerOfText(text);
  if (v == held) return std::nullopt;
  if (v > kNumberMax) {
    held = kNumberMax;
    return std::to_string(kNumberMax);
  }
  if (v < 1) {
    held = 1;
    return std::string("1");
  }
  held = v;
  return std::nullopt;
}

std::uint8_t StoredNumber(std::string_view text) {
  const int v = macros::IntegerOfText(text);
  return static_cast<std::uint8_t>(v >= 1 && v <= kNumberMax ? v : 1);
}

}  // namespace

XShootValues XShootValues::Of(const settings::ButtonAssignment& slot) {
  XShootValues values;
  if (slot.Function != kFunctionXShoot) return values;
  values.heldSecond_ = slot.Param1;
  values.heldFirst_ = slot.Param2;
  values.secondText_ = std::to_string(slot.Param1);
  values.firstText_ = std::to_string(slot.Param2);
  values.trigger_ = slot.KeyEventUsage(0);
  for (const MouseTrigger& mouse : kMouseTriggers) {
    if (mouse.trigger == values.trigger_) {
      values.source_ = mouse.source;
      values.triggerText_ = std::string(mouse.text);
      return values;
    }
  }
  values.triggerText_ = KeyCharacterText(VirtualKeyOfUsage(values.trigger_));
  return values;
}

bool XShootValues::ChooseSource(long long lParam) {
  if (!IsValueMenuChoice(lParam)) return false;
  const auto source = static_cast<XShootSource>(lParam >> 16);
  if (source == XShootSource::kKeyboard) {
    // The trigger stays as it was until a key is typed.
    source_ = source;
    triggerText_.clear();
    return true;
  }
  const MouseTrigger* chosen = &kMouseTriggers[0];
  for (const MouseTrigger& mouse : kMouseTriggers) {
    if (mouse.source == source) chosen = &mouse;
  }
  source_ = chosen->source;
  trigger_ = chosen->trigger;
  triggerText_ = std::string(chosen->text);
  return false;
}

void XShootValues::TriggerTextChanged(std::string_view text) {
  if (source_ != XShootSource::kKeyboard || text.empty()) return;
  triggerText_ = std::string(text.substr(0, 1));
  const short key = VkKeyScan(static_cast<unsigned char>(text.front()));
  trigger_ = UsageOfVirtualKey(static_cast<unsigned>(key) & 0xFF);
}

std::optional<std::string> XShootValues::FirstFieldChanged(std::string_view text) {
  auto corrected = NumberChanged(text, heldFirst_);
  firstText_ = corrected ? *corrected : std::string(text);
  return corrected;
}

std::optional<std::string> XShootValues::SecondFieldChanged(std::string_view text) {
  auto corrected = NumberChanged(text, heldSecond_);
  secondText_ = corrected ? *corrected : std::string(text);
  return corrected;
}

void XShootValues::WriteTo(settings::ButtonAssignment& slot) const {
  WriteXShoot(slot, firstText_, secondText_, trigger_);
}

void WriteXShoot(settings::ButtonAssignment& slot, std::string_view firstText, std::string_view secondText,
                 std::uint8_t trigger) {
  slot.Param1 = StoredNumber(secondText);
  slot.Param2 = StoredNumber(firstText);
  slot.Function = kFunctionXShoot;
  slot.KeyEvents.fill(0);
  slot.SetKeyEvent(0, 0, trigger);
}

}  // namespace buttons
