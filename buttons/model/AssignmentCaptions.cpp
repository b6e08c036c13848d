#include "buttons/model/AssignmentCaptions.h"

#include "buttons/model/FunctionCodes.h"
#include "buttons/model/KeyName.h"
#include "common/Utf16Text.h"
#include "macros/KeyTables.h"

namespace buttons {

namespace {

constexpr std::uint8_t kMacroSlotMask = 0x3F;

std::string KeyCaption(const settings::ButtonAssignment& slot) {
  const unsigned vk = VirtualKeyOfUsage(slot.KeyEventUsage(0));
  return vk == 0 ? std::string("key") : KeyName(vk);
}

std::string MacroCaption(settings::ButtonAssignment& slot, const std::vector<std::string>& macroNames,
                         const TextLookup& text) {
  if (macroNames.empty()) return text(kButtonPageSection, "MACROCOMMAND");
  const std::size_t n = slot.Param2 & kMacroSlotMask;
  if (n < macroNames.size()) {
    slot.SetMacroNameText(settings::Utf8ToUtf16(macroNames[n]));
    return macroNames[n];
  }
  // The macro is gone from the library: the button is switched off.
  slot.Function = kFunctionOff;
  return text(kButtonPageSection, "OFFBUTTON");
}

}  // namespace

std::string AssignmentCaption(settings::ButtonAssignment& slot, const std::vector<std::string>& macroNames,
                              const TextLookup& text) {
  switch (slot.Function) {
    case kFunctionKey: return KeyCaption(slot);
    case kFunctionMacro: return MacroCaption(slot, macroNames, text);
    default: break;
  }
  const std::string_view key = FunctionLabelKey(slot.Function);
  return key.empty() ? std::string() : text(kButtonPageSection, key);
}

std::array<std::string, kCaptionedSlots> ShowAssignmentCaptions(settings::MouseSettings& working,
                                                                const std::vector<std::string>& macroNames,
                                                                const TextLookup& text) {
  std::array<std::string, kCaptionedSlots> captions;
  settings::ProfileRecord& profile = working.CurrentProfile();
  for (int i = 0; i < kCaptionedSlots; ++i) {
    captions[i] = AssignmentCaption(profile.Assignments[i], macroNames, text);
  }
  return captions;
}

}  // namespace buttons
