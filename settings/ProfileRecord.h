#pragma once
// One of the five profiles: what the eight buttons do and the profile's DPI
// stage. Name and Exe are carried for the device service only.

#include "settings/ButtonAssignment.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace settings {

struct ProfileRecord {
  static constexpr std::size_t kTextUnits = 260;  // Name and Exe, zero-terminated
  static constexpr std::size_t kSlots = 8;

  std::array<char16_t, kTextUnits> Name{};
  std::array<char16_t, kTextUnits> Exe{};
  std::array<ButtonAssignment, kSlots> Assignments{};
  std::int32_t DPI = 0;  // DPI stage index 0 to 3; -1 when not set

  bool operator==(const ProfileRecord&) const = default;
};

static_assert(std::is_trivially_copyable_v<ProfileRecord>);

}  // namespace settings
