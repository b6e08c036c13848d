#pragma once
// The settings of one lighting mode. Stored as a 12-byte block of three
// little-endian 32-bit integers in field order.

#include <array>
#include <cstddef>
#include <cstdint>

namespace settings {

struct LedModeInfo {
  static constexpr std::size_t kSize = 12;
  using Bytes = std::array<std::uint8_t, kSize>;

  std::int32_t Direction = 0;   // 1 to 4 for the modes that move, else 0
  std::int32_t Brightness = 0;  // 1 to 10
  std::int32_t Rate = 0;        // 0 (off) or 1 to 9

  Bytes ToBytes() const;
  static LedModeInfo FromBytes(const Bytes& bytes);
  bool operator==(const LedModeInfo&) const = default;
};

}  // namespace settings
