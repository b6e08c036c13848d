#pragma once
// Everything the mouse can be told: global values and five profiles. Every
// integer is 32-bit signed; -1 marks a value the settings file did not have.
// Records are copied whole.
//
// Values used as indices are read only through the Current...() accessors
// below, which fall back to the factory value when the stored one is out of
// range, so a not-set or damaged value never indexes anything.

#include "settings/DpiInfo.h"
#include "settings/LedModeInfo.h"
#include "settings/ProfileRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace settings {

struct MouseSettings {
  static constexpr int kProfiles = 5;
  static constexpr int kDpiStages = 4;
  static constexpr int kLedModes = 6;

  std::int32_t LeftCount = 0;
  std::int32_t RightCount = 0;
  std::int32_t MouseButtons = 0;  // 1 to 8
  std::int32_t Profile = 0;       // current profile, 0 to 4
  std::int32_t TrayEnabled = 0;   // 0 or 1
  std::array<ProfileRecord, kProfiles> Profiles{};
  std::int32_t UniversalScrollEnabled = 0;
  std::int32_t MouseSensitivity = 0;
  std::int32_t AccelerationEnabled = 0;  // 0 or 1
  std::int32_t LedStateOn = 0;           // 0 or 1
  std::int32_t LedColor = 0;             // 0x00BBGGRR
  std::int32_t DPI = 0;                  // current DPI stage, 0 to 3
  std::array<DpiInfo, kDpiStages> DpiStages{};
  std::int32_t PollingRate = 0;       // 1, 2, 4 or 8
  std::int32_t DoubleClickSpeed = 0;  // 4 to 20
  std::int32_t WheelScrollLines = 0;  // 1 to 10
  std::int32_t LedMode = 0;           // lighting mode 1 to 6 (1-based)
  std::array<LedModeInfo, kLedModes> LedModes{};
  std::int32_t Acceleration = 0;
  std::int32_t AngleV = 0;  // 128 or 0
  std::int32_t LiftV = 0;   // 1 or 0

  // Profile if it is 0 to 4, else 0.
  int CurrentProfileIndex() const;
  // DPI if it is 0 to 3, else the factory stage 1.
  int CurrentDpiStage() const;
  // LedMode - 1 if LedMode is 1 to 6, else 0 (the factory mode 1).
  int CurrentLedModeIndex() const;
  // The DPI of profile `profile` (the current one when `profile` is out of
  // range) if it is 0 to 3, else the factory stage 1.
  int ProfileDpiStage(int profile) const;

  ProfileRecord& CurrentProfile() { return Profiles[CurrentProfileIndex()]; }
  const ProfileRecord& CurrentProfile() const { return Profiles[CurrentProfileIndex()]; }
  DpiInfo& CurrentDpiInfo() { return DpiStages[CurrentDpiStage()]; }
  const DpiInfo& CurrentDpiInfo() const { return DpiStages[CurrentDpiStage()]; }
  LedModeInfo& CurrentLedModeInfo() { return LedModes[CurrentLedModeIndex()]; }
  const LedModeInfo& CurrentLedModeInfo() const { return LedModes[CurrentLedModeIndex()]; }

  // What the pages show of a block: each field outside its range (a
  // not-set -1 among them) is shown as the factory value of that stage or
  // mode. The stored record keeps what the file said. Out-of-range stage
  // or mode indices are taken as the factory stage or mode.
  DpiInfo ShownDpiInfo(int stage) const;
  LedModeInfo ShownLedModeInfo(int modeIndex) const;
  // The colour the lighting page shows: the factory colour for a not-set
  // value, else the low 24 bits (0x00BBGGRR).
  std::int32_t ShownLedColor() const;
  // The stage the performance page shows checked: the current profile's.
  int ShownDpiStage() const { return ProfileDpiStage(Profile); }

  // A user action on a record that still holds values shown in place of
  // what it has (not set or out of range) stores the shown values, so the
  // device service reads what the page showed: the lighting in use (mode,
  // that mode's block, colour), or one DPI stage's block. Values in range
  // stay as they are.
  void StoreShownLighting();
  void StoreShownDpiStage(int stage);

  bool operator==(const MouseSettings&) const = default;
};

static_assert(std::is_trivially_copyable_v<MouseSettings>);

}  // namespace settings
