#include "settings/SettingsFile.h"

#include "common/Utf16Text.h"

#include <cstdint>

namespace settings {

namespace {

using IntField = std::int32_t MouseSettings::*;

struct IntKey {
  const char* key;
  IntField field;
};

// Integer keys of "Setting" in the order they are written.
constexpr IntKey kLeadingIntKeys[] = {
    {"Profile", &MouseSettings::Profile},
    {"TrayEnabled", &MouseSettings::TrayEnabled},
    {"MouseButtons", &MouseSettings::MouseButtons},
    {"PollingRate", &MouseSettings::PollingRate},
    {"LeftCount", &MouseSettings::LeftCount},
    {"RightCount", &MouseSettings::RightCount},
    {"WheelScrollLines", &MouseSettings::WheelScrollLines},
    {"MouseSensitivity", &MouseSettings::MouseSensitivity},
    {"DoubleClickSpeed", &MouseSettings::DoubleClickSpeed},
    {"AccelerationEnabled", &MouseSettings::AccelerationEnabled},
    {"Acceleration", &MouseSettings::Acceleration},
    {"UniversalScrollEnabled", &MouseSettings::UniversalScrollEnabled},
    {"AngleV", &MouseSettings::AngleV},
    {"LiftV", &MouseSettings::LiftV},
};
// Written after the blocks.
constexpr IntKey kTrailingIntKeys[] = {
    {"DPI", &MouseSettings::DPI},
    {"LedStateOn", &MouseSettings::LedStateOn},
    {"LedColor", &MouseSettings::LedColor},
    {"LedMode", &MouseSettings::LedMode},
};

struct ReadKey {
  const char* key;
  IntField field;
  std::int32_t fallback;
};

// Integer keys read before the blocks, in reading order, with their defaults.
constexpr ReadKey kReadBeforeBlocks[] = {
    {"TrayEnabled", &MouseSettings::TrayEnabled, -1},
    {"MouseButtons", &MouseSettings::MouseButtons, -1},
    {"PollingRate", &MouseSettings::PollingRate, -1},
    {"LeftCount", &MouseSettings::LeftCount, 0},
    {"RightCount", &MouseSettings::RightCount, 0},
    {"WheelScrollLines", &MouseSettings::WheelScrollLines, -1},
    {"MouseSensitivity", &MouseSettings::MouseSensitivity, -1},
    {"DoubleClickSpeed", &MouseSettings::DoubleClickSpeed, -1},
    {"AngleV", &MouseSettings::AngleV, -1},
    {"LiftV", &MouseSettings::LiftV, -1},
    {"UniversalScrollEnabled", &MouseSettings::UniversalScrollEnabled, -1},
    {"AccelerationEnabled", &MouseSettings::AccelerationEnabled, -1},
    {"Acceleration", &MouseSettings::Acceleration, -1},
};
constexpr ReadKey kReadAfterBlocks[] = {
    {"LedStateOn", &MouseSettings::LedStateOn, -1},
    {"LedColor", &MouseSettings::LedColor, -1},
    {"DPI", &MouseSettings::DPI, -1},
    {"LedMode", &MouseSettings::LedMode, -1},
};

std::string NumberedKey(const char* base, std::size_t number) { return base + std::to_string(number); }

std::string DpiKey(std::size_t stage) { return NumberedKey("DPI_INFO", stage + 1); }
std::string LedModeKey(std::size_t mode) { return NumberedKey("LED_MODE_INFO", mode + 1); }
std::string AssignmentKey(std::size_t slot) { return NumberedKey("ButtonAssigned", slot + 1); }

// Reads a block into a temporary and stores it only when it read correctly.
template <typename Record>
void ReadBlock(const IniFile& ini, std::string_view section, const std::string& key, Record& field) {
  typename Record::Bytes bytes{};
  if (ini.GetStruct(section, key, bytes.data(), bytes.size())) field = Record::FromBytes(bytes);
}

template <typename Record>
bool WriteBlock(IniFile& ini, std::string_view section, const std::string& key, const Record& field) {
  const typename Record::Bytes bytes = field.ToBytes();
  return ini.WriteStruct(section, key, bytes.data(), bytes.size());
}

void ReadDpiBlocks(MouseSettings& record, const IniFile& ini) {
  for (std::size_t i = 0; i < record.DpiStages.size(); ++i) {
    ReadBlock(ini, kSettingSection, DpiKey(i), record.DpiStages[i]);
  }
}

void ReadText(const IniFile& ini, const std::string& section, const char* key,
              std::array<char16_t, ProfileRecord::kTextUnits>& field) {
  const std::u16string text = Utf8ToUtf16(ini.GetString(section, key, ""));
  CopyToUtf16Field(text, field.data(), field.size());
}

}  // namespace

std::string ProfileGroupSection(int index) {
  return index < 1 ? std::string("GROUP") : "GROUP" + std::to_string(index);
}

void ReadSettingsKeys(MouseSettings& record, const IniFile& ini, int profile) {
  if (profile == -1) profile = ini.GetInt(kSettingSection, "Profile", -1);
  record.Profile = profile == -1 ? 0 : profile;
  for (const ReadKey& k : kReadBeforeBlocks) {
    record.*k.field = ini.GetInt(kSettingSection, k.key, k.fallback);
  }
  ReadDpiBlocks(record, ini);
  for (std::size_t i = 0; i < record.LedModes.size(); ++i) {
    ReadBlock(ini, kSettingSection, LedModeKey(i), record.LedModes[i]);
  }
  for (const ReadKey& k : kReadAfterBlocks) {
    record.*k.field = ini.GetInt(kSettingSection, k.key, k.fallback);
  }
  for (int p = 0; p < MouseSettings::kProfiles; ++p) {
    ReadProfileGroup(record.Profiles[static_cast<std::size_t>(p)], p, ini);
  }
}

void ReadSettingsFile(MouseSettings& record, const std::string& path, int profile) {
  IniFile ini(path);
  ini.BeginBatch(platform::IniAccess::kRead);  // one read of the file for all keys
  ReadSettingsKeys(record, ini, profile);
}

bool WriteSettingsKeys(const MouseSettings& record, IniFile& ini) {
  bool ok = true;
  for (const IntKey& k : kLeadingIntKeys) {
    ok = ini.WriteInt(kSettingSection, k.key, record.*k.field) && ok;
  }
  for (std::size_t i = 0; i < record.DpiStages.size(); ++i) {
    ok = WriteBlock(ini, kSettingSection, DpiKey(i), record.DpiStages[i]) && ok;
  }
  for (std::size_t i = 0; i < record.LedModes.size(); ++i) {
    ok = WriteBlock(ini, kSettingSection, LedModeKey(i), record.LedModes[i]) && ok;
  }
  for (const IntKey& k : kTrailingIntKeys) {
    ok = ini.WriteInt(kSettingSection, k.key, record.*k.field) && ok;
  }
  for (int p = 0; p < MouseSettings::kProfiles; ++p) {
    ok = WriteProfileGroup(record.Profiles[static_cast<std::size_t>(p)], p, ini) && ok;
  }
  return ok;
}

bool WriteSettingsFile(const MouseSettings& record, const std::string& path, platform::FileFlush flush,
                       platform::IniAccess access) {
  IniFile ini(path);
  ini.SetFlush(flush);
  ini.BeginBatch(access);
  const bool written = WriteSettingsKeys(record, ini);
  return ini.CommitBatch() && written;
}

void ReadProfileGroup(ProfileRecord& profile, int index, const IniFile& ini) {
  const std::string section = ProfileGroupSection(index);
  ReadText(ini, section, "Name", profile.Name);
  ReadText(ini, section, "Exe", profile.Exe);
  profile.DPI = ini.GetInt(section, "DPI", -1);
  for (std::size_t s = 0; s < profile.Assignments.size(); ++s) {
    ReadBlock(ini, section, AssignmentKey(s), profile.Assignments[s]);
  }
}

void ReadProfileGroup(ProfileRecord& profile, int index, const std::string& path) {
  IniFile ini(path);
  ini.BeginBatch(platform::IniAccess::kRead);
  ReadProfileGroup(profile, index, ini);
}

bool WriteProfileGroup(const ProfileRecord& profile, int index, IniFile& ini) {
  const std::string section = ProfileGroupSection(index);
  bool ok = ini.WriteInt(section, "DPI", profile.DPI);
  for (std::size_t s = 0; s < profile.Assignments.size(); ++s) {
    ok = WriteBlock(ini, section, AssignmentKey(s), profile.Assignments[s]) && ok;
  }
  return ok;
}

bool WriteProfileGroup(const ProfileRecord& profile, int index, const std::string& path) {
  IniFile ini(path);
  ini.BeginBatch();
  const bool written = WriteProfileGroup(profile, index, ini);
  return ini.CommitBatch() && written;
}

void ReadDpiStages(MouseSettings& record, const std::string& path) {
  IniFile ini(path);
  ini.BeginBatch(platform::IniAccess::kRead);
  ReadDpiBlocks(record, ini);
}

bool WritePollingRate(int value, const std::string& path, platform::FileFlush flush) {
  IniFile ini(path);
  ini.SetFlush(flush);
  return ini.WriteInt(kSettingSection, "PollingRate", value);
}

}  // namespace settings
