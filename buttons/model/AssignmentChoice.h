#pragma once
// What choosing an item of the assignment menu does to the slot the menu was
// opened for, and what the window has to do next. The window runs the
// dialogs and message boxes; everything else is here.
//
//   ApplyAssignmentChoice -> kNothing | kShowWarn3 | kShowMacroPage
//                          | kRun...Dialog -> (dialog) -> FinishAssignmentDialog
//                          | kSaveAndNotify
//   kSaveAndNotify        -> CompleteAssignmentChange (captions, save, 0x513)

#include "buttons/model/AssignmentCaptions.h"
#include "buttons/model/MenuChoice.h"
#include "buttons/model/TextLookup.h"
#include "macros/model/MacroLibrary.h"
#include "settings/DeviceNotifier.h"
#include "settings/MouseSettings.h"
#include "settings/SettingsStore.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace buttons {

enum class AssignmentNext {
  kNothing,            // no target slot, or "CLICK" refused silently
  kShowWarn3,          // refused: OK-only box, text "WARN3", title "WARN" ("BUTTONPAGE")
  kShowMacroPage,      // empty library: show the macro page; nothing written
  kRunKeyDialog,       // run the key capture dialog (single key) on the slot
  kRunXShootDialog,    // run the XShoot dialog on the slot
  kRunDpiShiftDialog,  // run the DPI-shift dialog
  kSaveAndNotify,      // CompleteAssignmentChange
};

struct AssignmentOutcome {
  AssignmentNext next = AssignmentNext::kNothing;
  int profile = 0;  // the current profile of the working copy
  int slot = -1;    // the slot changed (0 to 7)
  bool operator==(const AssignmentOutcome&) const = default;
};

// True when a slot of `profile` other than `slot` (all eight examined) holds
// the left click (function 1).
bool LeftClickHeldElsewhere(const settings::ProfileRecord& profile, int slot);

// The loop count a macro assignment stores: "LoopTime" of section "Setting"
// of the macro file, 1 when it is missing, kept within 0 to 255.
std::uint8_t MacroAssignmentLoopCount(const std::string& macroFilePath);

// Applies `choice` to slot `slot` (the popup target index; anything but 0 to
// 7 does nothing) of the current profile of `working`. Items without data
// are written at once; the key, XShoot and DPI-shift items only say which
// dialog to run. A macro item stores function 6, the item's index in the
// library list as Param2 and the loop count of that macro's own file as
// Param1.
AssignmentOutcome ApplyAssignmentChoice(settings::MouseSettings& working, int slot, const MenuChoice& choice,
                                        const macros::MacroLibrary& library);

// After the dialog that ApplyAssignmentChoice asked for ended with
// `dialogResult` (1 OK, else cancelled): on OK sets the slot's function (and
// for DPI shift Param1 = `dpiShiftStep`, 1 to 4). The change is completed
// even when the dialog was cancelled, so the result is always kSaveAndNotify.
AssignmentOutcome FinishAssignmentDialog(settings::MouseSettings& working, int slot, AssignmentNext dialog,
                                         int dialogResult, int dpiShiftStep = 1);

// Completes a kSaveAndNotify outcome: recaptions the six buttons from the
// working copy (which may repair a macro slot), saves the working copy and
// posts external::kAssignmentChanged (nothing without a notifier). Returns the
// captions for the assignment buttons.
std::array<std::string, kCaptionedSlots> CompleteAssignmentChange(settings::SettingsStore& store,
                                                                  settings::DeviceNotifier* notifier,
                                                                  const std::vector<std::string>& macroNames,
                                                                  const TextLookup& text,
                                                                  const AssignmentOutcome& outcome);

}  // namespace buttons
