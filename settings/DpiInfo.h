#pragma once
// One DPI stage: one level for both axes, or one level per axis. Stored as a
// 16-byte block of four little-endian 32-bit integers in field order.

#include <array>
#include <cstddef>
#include <cstdint>

namespace settings {

struct DpiInfo {
  static constexpr std::size_t kSize = 16;
  using Bytes = std::array<std::uint8_t, kSize>;

  std::int32_t Separate = 0;  // 0: Level for both axes; 1: LevelX and LevelY
  std::int32_t Level = 0;     // 1 to 12
  std::int32_t LevelX = 0;    // 1 to 12
  std::int32_t LevelY = 0;    // 1 to 12

  Bytes ToBytes() const;
  static DpiInfo FromBytes(const Bytes& bytes);
  bool operator==(const DpiInfo&) const = default;
};

}  // namespace settings
