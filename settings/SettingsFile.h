#pragma once
// The settings file (and the profile files, which share its layout):
// section "Setting" with the global values, sections "GROUP", "GROUP1" ..
// "GROUP4" with the five profiles. Integers are decimal text, DpiInfo,
// LedModeInfo and ButtonAssignment are checksummed blocks.
//
// Reads take each key's documented default when it is missing; a block that
// fails to read leaves its field as it was. Write failures are reported by
// the result only; the callers go on.

#include "common/IniFile.h"
#include "platform/ini/AtomicFile.h"
#include "settings/MouseSettings.h"
#include "settings/ProfileRecord.h"

#include <string>

namespace settings {

inline constexpr char kSettingSection[] = "Setting";

// "GROUP" for index 0 (and below), else "GROUP<index>".
std::string ProfileGroupSection(int index);

// Reads the whole record. With `profile` -1 the file's Profile is read (a
// missing one gives 0); otherwise `profile` is stored and the key not read.
void ReadSettingsFile(MouseSettings& record, const std::string& path, int profile);
void ReadSettingsKeys(MouseSettings& record, const IniFile& ini, int profile);

// Writes every "Setting" key in layout order, then profiles 0 to 4. Name,
// Exe, ProfileName and the macro list are never written. The file is
// replaced once; WriteSettingsKeys on an IniFile outside a batch writes the
// same text key by key. `access` is kUpdate for the settings file, which the
// device service writes too, and kUpdateUnshared for a profile file the user
// picked, which gets no lock file beside it.
bool WriteSettingsFile(const MouseSettings& record, const std::string& path,
                       platform::FileFlush flush = platform::FileFlush::kFlush,
                       platform::IniAccess access = platform::IniAccess::kUpdate);
bool WriteSettingsKeys(const MouseSettings& record, IniFile& ini);

// One profile's section: Name and Exe (at most 259 units each), DPI, then
// ButtonAssigned1 .. ButtonAssigned8.
void ReadProfileGroup(ProfileRecord& profile, int index, const std::string& path);
void ReadProfileGroup(ProfileRecord& profile, int index, const IniFile& ini);
// DPI, then ButtonAssigned1 .. ButtonAssigned8.
bool WriteProfileGroup(const ProfileRecord& profile, int index, const std::string& path);
bool WriteProfileGroup(const ProfileRecord& profile, int index, IniFile& ini);

// DPI_INFO1 .. DPI_INFO4 only; a stage whose block fails stays as it was.
void ReadDpiStages(MouseSettings& record, const std::string& path);

// Setting/PollingRate only.
bool WritePollingRate(int value, const std::string& path,
                      platform::FileFlush flush = platform::FileFlush::kFlush);

}  // namespace settings
