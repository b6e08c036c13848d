#pragma once
// Whole-record operations on the settings: clearing to not-set marks, factory
// values, and the validation applied when a read record becomes the working copy.

#include "settings/MouseSettings.h"
#include "settings/ProfileRecord.h"

namespace settings {

// Five profiles zeroed, then every slot s (1 to 8) given Slot s, Function 255,
// Param1 1, Param2 0 and every profile DPI -1; the global values read with a
// default of -1 and every DPI stage and lighting mode field set to -1.
// LeftCount, RightCount, MouseButtons, LedMode, AngleV and LiftV are kept.
void ClearSettings(MouseSettings& record);

// Factory values for all global fields except Profile, TrayEnabled,
// MouseButtons, LeftCount and RightCount, and for profile `index`: DPI 1 and
// the factory assignment of every slot (Name and Exe kept). An index outside
// 0 to 4 changes no profile.
void SetProfileDefaults(MouseSettings& record, int index);

// Gives every slot whose function code is not valid its factory assignment.
void CheckAssignments(ProfileRecord& profile);

// destination = source, then: Profile outside 0..4 becomes 0; MouseButtons
// outside 1..8 becomes 8; TrayEnabled other than 0 and 1 becomes 1;
// PollingRate outside 1..8 becomes 2; CheckAssignments on all five profiles.
void CopySettingsValidated(MouseSettings& destination, const MouseSettings& source);

}  // namespace settings
