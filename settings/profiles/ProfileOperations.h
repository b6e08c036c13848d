#pragma once
// The profile tabs, profile files and the factory reset on the settings
// store, without the dialogs: the window code asks for the path or the
// confirmation and hands the answer here. A profile file (*.prof) has the
// settings file's layout and holds all the settings, not one profile.
//
// Functions that return true changed the working copy; the caller then
// redraws every page from it.

#include "settings/DeviceNotifier.h"
#include "settings/SettingsStore.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace settings {

// The file dialogs of export and import.
inline constexpr char kProfileFileExtension[] = ".prof";
inline constexpr char kProfileFileFilter[] = "Profile File(*.prof)|*.prof|";
// The name the export dialog proposes.
inline constexpr char kProfileFileProposedName[] = "Profiles.prof";

// The confirmation of the reset: language file section, text and title keys.
inline constexpr char kResetConfirmSection[] = "BUTTONPAGE";
inline constexpr char kResetConfirmTextKey[] = "WARN1";
inline constexpr char kResetConfirmTitleKey[] = "WARN";

// Profile tab index + 1. Nothing happens (false) when `index` already is
// the current profile or is not 0 to 4; otherwise Profile = index,
// `showProfile` runs (the pages show the new profile, which may repair its
// macro assignments), then the settings are saved and 0x512 (0, 0) is
// posted, so the device service reads the profile as it is shown.
bool SelectProfile(SettingsStore& store, DeviceNotifier* notifier, int index,
                   const std::function<void()>& showProfile = {});

// Writes the working copy to `path`; the settings file is not touched and
// nothing is posted. The chosen file takes no lock (no lock file beside it).
// False when the write failed; the store's announcer then tells the user.
bool ExportProfileFile(SettingsStore& store, const std::string& path);

// Whether `path` holds any key of the settings layout, in section Setting or
// in one of the profile sections.
bool IsProfileFile(const std::string& path);

// Reads `path` into the cleared scratch copy with profile 0 (its Profile is
// not read), rewrites `path` with what was read, makes that the working
// copy, applies it (saved, 0x4FF posted) and stores ProfileName(path) under
// Setting/ProfileName in the settings file. Only the settings file is locked:
// the chosen file gets no lock file beside it. A file that is not a profile
// file, or whose ProfileName does not fit the settings file, is refused
// (false): neither it, the settings nor the device change.
bool ImportProfileFile(SettingsStore& store, const std::string& path);

// Whether the settings file stores ProfileName(path) and reads it back
// unchanged (platform::IniTextFits); where the system's code page lacks one
// of its characters it would come back with "?".
bool ProfileNameFits(std::string_view path);

// The file name without folder and extension: "/x/my.prof" gives "my".
std::string ProfileName(std::string_view path);

// On a confirmed reset: Profile 0, factory values for all five profiles and
// every global value, applied (saved, 0x4FF posted). Without confirmation
// nothing happens (false).
bool ResetAllProfiles(SettingsStore& store, bool confirmed);

}  // namespace settings
