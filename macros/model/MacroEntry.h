#pragma once
// One macro event of three bytes: the kind with the pressed flag in the top
// bit, then two data bytes. Named constructors and accessors for each kind
// keep the byte layout in this one place.

#include <array>
#include <cstdint>

namespace macros {

enum class EntryKind : std::uint8_t {
  kMouseButton = 1,  // data: button code (1 left, 2 right, 4 middle), 0
  kMovement = 2,     // data: horizontal step, vertical step
  kKey = 4,          // data: HID usage ID, 0
  kDelay = 6,        // data: 10 ms units, low byte first
};

// Mouse-button codes of kind 1.
inline constexpr std::uint8_t kLeftButton = 1;
inline constexpr std::uint8_t kRightButton = 2;
inline constexpr std::uint8_t kMiddleButton = 4;

struct MacroEntry {
  static constexpr std::uint8_t kPressedFlag = 0x80;
  static constexpr unsigned kMaxDelayUnits = 0xFFFF;

  std::array<std::uint8_t, 3> bytes{};

  // Units above kMaxDelayUnits are stored as kMaxDelayUnits.
  static MacroEntry Delay(unsigned units);
  static MacroEntry Key(std::uint8_t usage, bool pressed);
  static MacroEntry MouseButton(std::uint8_t code, bool pressed);
  static MacroEntry Movement(std::uint8_t horizontal, std::uint8_t vertical);

  std::uint8_t kind() const { return bytes[0] & 0x7F; }
  bool Is(EntryKind k) const { return kind() == static_cast<std::uint8_t>(k); }
  bool pressed() const { return (bytes[0] & kPressedFlag) != 0; }
  // All three bytes 0.
  bool IsEmpty() const { return bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 0; }
  // Not empty and of one of the four kinds the macro list shows.
  bool IsShown() const;

  unsigned delayUnits() const { return bytes[1] | (bytes[2] << 8); }
  unsigned delayMs() const { return delayUnits() * 10; }
  void SetDelayUnits(unsigned units);

  std::uint8_t keyUsage() const { return bytes[1]; }
  std::uint8_t buttonCode() const { return bytes[1]; }
  std::uint8_t horizontalStep() const { return bytes[1]; }
  std::uint8_t verticalStep() const { return bytes[2]; }

  bool operator==(const MacroEntry&) const = default;
};

static_assert(sizeof(MacroEntry) == 3);

// A movement entry moves along one axis: vertical when its vertical step is
// not 0, else horizontal. A step of 1..119 goes right or down by that much;
// 120..255 goes left or up by 256 minus the step.
enum class MoveDirection { kNone, kUp, kDown, kLeft, kRight };

struct Movement {
  MoveDirection direction = MoveDirection::kNone;
  int size = 0;
};

// Direction and size of a movement entry; kNone and 0 for other kinds.
Movement MovementOf(const MacroEntry& entry);

// Largest size a movement in that direction can hold: 119 right or down
// (120 would read back as 136 the other way), 120 left or up.
int MovementLimit(MoveDirection direction);

// The step byte for a movement of `size` in `direction`, the size kept to
// 1..MovementLimit(direction). 0 for kNone.
std::uint8_t MovementStep(MoveDirection direction, int size);

// The entry with its movement changed to `size` along its own axis and
// direction; unchanged when it is not a movement.
MacroEntry WithMovementSize(const MacroEntry& entry, int size);

}  // namespace macros
