#pragma once
// Which Windows virtual-key code, and whether the extended bit of the
// low-level keyboard flags is set, for a key reported by the X server.
//
// X servers with the evdev rules number keys as the Linux input code + 8, so
// the translation is one table keyed by the Linux code. Keys of a 104/105-key
// keyboard are covered, plus the common volume and media keys.

#include <cstdint>
#include <optional>
#include <span>

namespace kbhook {

struct VirtualKey {
  std::uint8_t code = 0;  // Windows virtual-key code
  bool extended = false;  // bit 0 of the keyboard flags

  bool operator==(const VirtualKey&) const = default;
};

struct KeyCodeRow {
  std::uint16_t linuxCode;
  VirtualKey key;
};

class KeyCodeTable {
 public:
  // Offset of X key codes over Linux input codes (evdev rules).
  static constexpr unsigned kXKeyCodeOffset = 8;

  // The key of a Linux input code; none for keys the table does not know.
  static std::optional<VirtualKey> FromLinuxCode(unsigned linuxCode);
  // The key of an X key code; none below the offset or for unknown keys.
  static std::optional<VirtualKey> FromXKeyCode(unsigned xKeyCode);

  // Every row, in Linux code order.
  static std::span<const KeyCodeRow> Rows();
};

}  // namespace kbhook
