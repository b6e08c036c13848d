#include "settings/SettingsRules.h"

#include "settings/FactoryValues.h"

namespace settings {

namespace {
constexpr std::int32_t kNotSet = -1;
constexpr std::uint8_t kClearedFunction = 255;
}  // namespace

void ClearSettings(MouseSettings& record) {
  for (ProfileRecord& profile : record.Profiles) {
    profile = ProfileRecord{};
    for (std::size_t s = 0; s < ProfileRecord::kSlots; ++s) {
      ButtonAssignment& a = profile.Assignments[s];
      a.Slot = static_cast<std::uint8_t>(s + 1);
      a.Function = kClearedFunction;
      a.Param1 = 1;
      a.Param2 = 0;
    }
    profile.DPI = kNotSet;
  }
  for (std::int32_t* field : {&record.Profile, &record.TrayEnabled, &record.PollingRate,
                              &record.MouseSensitivity, &record.DoubleClickSpeed, &record.WheelScrollLines,
                              &record.UniversalScrollEnabled, &record.AccelerationEnabled,
                              &record.Acceleration, &record.LedStateOn, &record.LedColor, &record.DPI}) {
    *field = kNotSet;
  }
  for (DpiInfo& stage : record.DpiStages) stage = DpiInfo{kNotSet, kNotSet, kNotSet, kNotSet};
  for (LedModeInfo& mode : record.LedModes) mode = LedModeInfo{kNotSet, kNotSet, kNotSet};
}

void SetProfileDefaults(MouseSettings& record, int index) {
  record.DPI = kFactoryDpiStage;
  record.PollingRate = kFactoryPollingRate;
  record.AngleV = kFactoryAngleV;
  record.LiftV = kFactoryLiftV;
  record.LedStateOn = kFactoryLedStateOn;
  record.LedColor = kFactoryLedColor;
  record.LedMode = kFactoryLedMode;
  record.LedModes = kFactoryLedModes;
  record.DpiStages = kFactoryDpiStages;
  record.AccelerationEnabled = kFactoryAccelerationEnabled;
  record.Acceleration = kFactoryAcceleration;
  record.MouseSensitivity = kFactoryMouseSensitivity;
  record.UniversalScrollEnabled = kFactoryUniversalScrollEnabled;
  record.WheelScrollLines = kFactoryWheelScrollLines;
  record.DoubleClickSpeed = kFactoryDoubleClickSpeed;
  if (index < 0 || index >= MouseSettings::kProfiles) return;
  ProfileRecord& profile = record.Profiles[static_cast<std::size_t>(index)];
  profile.DPI = kFactoryDpiStage;
  for (std::size_t s = 0; s < ProfileRecord::kSlots; ++s) {
    SetFactoryAssignment(profile.Assignments[s], s);
  }
}

void CheckAssignments(ProfileRecord& profile) {
  for (std::size_t s = 0; s < ProfileRecord::kSlots; ++s) {
    if (!IsValidFunctionCode(profile.Assignments[s].Function)) {
      SetFactoryAssignment(profile.Assignments[s], s);
    }
  }
}

void CopySettingsValidated(MouseSettings& destination, const MouseSettings& source) {
  destination = source;
  if (static_cast<std::uint32_t>(destination.Profile) > 4u) destination.Profile = kFactoryProfile;
  if (destination.MouseButtons < 1 || destination.MouseButtons > 8) {
    destination.MouseButtons = kFactoryMouseButtons;
  }
  if (destination.TrayEnabled != 0 && destination.TrayEnabled != 1) {
    destination.TrayEnabled = kFactoryTrayEnabled;
  }
  if (destination.PollingRate < 1 || destination.PollingRate > 8) {
    destination.PollingRate = kFactoryPollingRate;
  }
  for (ProfileRecord& profile : destination.Profiles) CheckAssignments(profile);
}

}  // namespace settings
