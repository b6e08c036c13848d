#include "settings/profiles/ProfileOperations.h"

#include "common/IniFile.h"
#include "common/ServiceMessageNumbers.h"
#include "platform/ini/IniStore.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRules.h"

namespace settings {
namespace {

// Keys whose presence marks a file as ours: every integer key of section
// Setting, the block keys, and each profile section's keys.
constexpr const char* kSettingKeys[] = {
    "Profile",
    "TrayEnabled",
    "MouseButtons",
    "PollingRate",
    "LeftCount",
    "RightCount",
    "WheelScrollLines",
    "MouseSensitivity",
    "DoubleClickSpeed",
    "AccelerationEnabled",
    "Acceleration",
    "UniversalScrollEnabled",
    "AngleV",
    "LiftV",
    "DPI",
    "LedStateOn",
    "LedColor",
    "LedMode",
    "DPI_INFO1",
    "DPI_INFO2",
    "DPI_INFO3",
    "DPI_INFO4",
    "LED_MODE_INFO1",
    "LED_MODE_INFO2",
    "LED_MODE_INFO3",
    "LED_MODE_INFO4",
    "LED_MODE_INFO5",
    "LED_MODE_INFO6",
};
constexpr const char* kGroupKeys[] = {
    "DPI",
    "ButtonAssigned1",
    "ButtonAssigned2",
    "ButtonAssigned3",
    "ButtonAssigned4",
    "ButtonAssigned5",
    "ButtonAssigned6",
    "ButtonAssigned7",
    "ButtonAssigned8",
};
// No value can hold a line break, so this never matches a stored one.
constexpr char kAbsent[] = "\n";

}  // namespace

bool SelectProfile(SettingsStore& store, DeviceNotifier* notifier, int index,
                   const std::function<void()>& showProfile) {
  MouseSettings& working = store.working();
  if (index < 0 || index >= MouseSettings::kProfiles || working.Profile == index) return false;
  working.Profile = index;
  if (showProfile) showProfile();
  if (store.SaveSettings() && notifier != nullptr) notifier->Post(external::kProfileChanged, 0, 0);
  return true;
}

bool ExportProfileFile(SettingsStore& store, const std::string& path) {
  // Nobody else writes a file the user picked: no lock file beside it.
  return store.announcer().Written(WriteSettingsFile(store.working(), path, platform::FileFlush::kFlush,
                                                     platform::IniAccess::kUpdateUnshared),
                                   path, WrittenFile::kUserFile);
}

bool IsProfileFile(const std::string& path) {
  IniFile ini(path);
  ini.BeginBatch(platform::IniAccess::kRead);  // only reads: no lock file beside a file that may be anything
  auto has = [&ini](std::string_view section, const char* key) {
    return ini.GetString(section, key, kAbsent) != kAbsent;
  };
  for (const char* key : kSettingKeys)
    if (has(kSettingSection, key)) return true;
  for (int index = 0; index < MouseSettings::kProfiles; ++index) {
    const std::string section = ProfileGroupSection(index);
    for (const char* key : kGroupKeys)
      if (has(section, key)) return true;
  }
  return false;
}

bool ImportProfileFile(SettingsStore& store, const std::string& path) {
  if (!ProfileNameFits(path) || !IsProfileFile(path)) return false;
  MouseSettings& scratch = store.scratch();
  ClearSettings(scratch);
  ReadSettingsFile(scratch, path, 0);
  WriteSettingsFile(scratch, path, platform::FileFlush::kFlush, platform::IniAccess::kUpdateUnshared);
  CopySettingsValidated(store.working(), scratch);
  // The chosen file's own rewrite is not checked: a file read from a
  // folder the user cannot write is imported all the same.
  if (store.ApplySettings())
    store.Saved(IniFile(store.settingsPath()).WriteString(kSettingSection, "ProfileName", ProfileName(path)));
  return true;
}

std::string ProfileName(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

bool ProfileNameFits(std::string_view path) { return platform::IniTextFits(ProfileName(path)); }

bool ResetAllProfiles(SettingsStore& store, bool confirmed) {
  if (!confirmed) return false;
  MouseSettings& working = store.working();
  working.Profile = 0;
  for (int index = 0; index < MouseSettings::kProfiles; ++index) SetProfileDefaults(working, index);
  store.ApplySettings();
  return true;
}

}  // namespace settings
