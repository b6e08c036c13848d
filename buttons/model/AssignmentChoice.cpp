#include "buttons/model/AssignmentChoice.h"

#include "buttons/model/AssignmentMenu.h"
#include "buttons/model/FunctionCodes.h"
#include "common/IniFile.h"
#include "common/ServiceMessageNumbers.h"
#include "macros/model/MacroFile.h"

#include <algorithm>

namespace buttons {

namespace {

using settings::ButtonAssignment;

constexpr int kSlots = static_cast<int>(settings::ProfileRecord::kSlots);
constexpr int kDefaultLoopCount = 1;

// The sub-items that need a dialog before their function is stored.
struct DialogItem {
  int subId;
  AssignmentNext dialog;
  std::uint8_t function;
};

constexpr DialogItem kDialogItems[] = {
    {kFunctionKey, AssignmentNext::kRunKeyDialog, kFunctionKey},
    {kFunctionXShoot, AssignmentNext::kRunXShootDialog, kFunctionXShoot},
    {kFunctionDpiShift, AssignmentNext::kRunDpiShiftDialog, kFunctionDpiShift},
};

bool IsCategory(int topId) {
  switch (topId) {
    case kAdvancedCategory:
    case kShiftCategory:
    case kBasicCategory:
    case kMediaCategory:
    case kAdditionalCategory: return true;
    default: return false;
  }
}

AssignmentNext ApplyMacroChoice(ButtonAssignment& slot, const MenuChoice& choice,
                                const macros::MacroLibrary& library) {
  const std::vector<std::string>& names = library.names();
  if (names.empty()) return AssignmentNext::kShowMacroPage;
  // The sub-item index is the macro's position in the library list.
  const std::size_t index = static_cast<std::size_t>(choice.subItem & 0xFF);
  if (index >= names.size()) return AssignmentNext::kNothing;
  slot.Function = kFunctionMacro;
  slot.Param2 = static_cast<std::uint8_t>(index);
  slot.Param1 = MacroAssignmentLoopCount(library.MacroFilePath(names[index]));
  return AssignmentNext::kSaveAndNotify;
}

AssignmentNext ApplyCategoryChoice(ButtonAssignment& slot, int subId) {
  for (const DialogItem& item : kDialogItems) {
    if (item.subId == subId) return item.dialog;
  }
  slot.Function = static_cast<std::uint8_t>(subId);
  return AssignmentNext::kSaveAndNotify;
}

}  // namespace

bool LeftClickHeldElsewhere(const settings::ProfileRecord& profile, int slot) {
  for (int i = 0; i < kSlots; ++i) {
    if (i != slot && profile.Assignments[i].Function == kFunctionClick) return true;
  }
  return false;
}

std::uint8_t MacroAssignmentLoopCount(const std::string& macroFilePath) {
  if (macroFilePath.empty()) return kDefaultLoopCount;
  const int loops =
      settings::IniFile(macroFilePath).GetInt(macros::kMacroSection, "LoopTime", kDefaultLoopCount);
  return static_cast<std::uint8_t>(std::clamp(loops, 0, 255));
}

AssignmentOutcome ApplyAssignmentChoice(settings::MouseSettings& working, int slot, const MenuChoice& choice,
                                        const macros::MacroLibrary& library) {
  AssignmentOutcome outcome{AssignmentNext::kNothing, working.CurrentProfileIndex(), slot};
  if (slot < 0 || slot >= kSlots) return outcome;
  settings::ProfileRecord& profile = working.CurrentProfile();
  ButtonAssignment& assignment = profile.Assignments[slot];

  // The left click must stay on some button. Choosing it again for its only
  // button does nothing; when no button has it at all, choosing it is the
  // way to give it back and is let through.
  if (!LeftClickHeldElsewhere(profile, slot)) {
    if (choice.topId != kFunctionClick) {
      outcome.next = AssignmentNext::kShowWarn3;
      return outcome;
    }
    if (assignment.Function == kFunctionClick) return outcome;
  }

  if (choice.topId == kMacroCategory) {
    outcome.next = ApplyMacroChoice(assignment, choice, library);
  } else if (IsCategory(choice.topId)) {
    outcome.next = ApplyCategoryChoice(assignment, choice.subId);
  } else {
    assignment.Function = static_cast<std::uint8_t>(choice.topId);
    outcome.next = AssignmentNext::kSaveAndNotify;
  }
  return outcome;
}

AssignmentOutcome FinishAssignmentDialog(settings::MouseSettings& working, int slot, AssignmentNext dialog,
                                         int dialogResult, int dpiShiftStep) {
  AssignmentOutcome outcome{AssignmentNext::kSaveAndNotify, working.CurrentProfileIndex(), slot};
  if (slot < 0 || slot >= kSlots) return {AssignmentNext::kNothing, outcome.profile, slot};
  if (dialogResult != 1) return outcome;
  ButtonAssignment& assignment = working.CurrentProfile().Assignments[slot];
  for (const DialogItem& item : kDialogItems) {
    if (item.dialog == dialog) assignment.Function = item.function;
  }
  if (dialog == AssignmentNext::kRunDpiShiftDialog) {
    assignment.Param1 = static_cast<std::uint8_t>(dpiShiftStep);
  }
  return outcome;
}

std::array<std::string, kCaptionedSlots> CompleteAssignmentChange(settings::SettingsStore& store,
                                                                  settings::DeviceNotifier* notifier,
                                                                  const std::vector<std::string>& macroNames,
                                                                  const TextLookup& text,
                                                                  const AssignmentOutcome& outcome) {
  auto captions = ShowAssignmentCaptions(store.working(), macroNames, text);
  if (store.SaveSettings() && notifier)
    notifier->Post(external::kAssignmentChanged, outcome.profile, outcome.slot);
  return captions;
}

}  // namespace buttons
