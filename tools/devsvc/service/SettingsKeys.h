#pragma once
// Names of the sections and keys of Mouse.ini that the stand-in reads and
// writes.

#include "settings/SettingsFile.h"

#include <string>
#include <string_view>

namespace devsvc {

inline constexpr std::string_view kSettingSection = "Setting";
inline constexpr std::string_view kMacroListSection = "MACRO_LIST";

// Profile 0 is "GROUP", profiles 1 to 4 are "GROUP1" to "GROUP4".
inline std::string GroupSection(int profile) { return settings::ProfileGroupSection(profile); }

// Keys numbered from 1 for the index from 0: DPI_INFO1, ButtonAssigned1 ...
inline std::string DpiInfoKey(int stage) { return "DPI_INFO" + std::to_string(stage + 1); }
inline std::string LedModeInfoKey(int modeIndex) { return "LED_MODE_INFO" + std::to_string(modeIndex + 1); }
inline std::string ButtonAssignedKey(int slot) { return "ButtonAssigned" + std::to_string(slot + 1); }

}  // namespace devsvc
