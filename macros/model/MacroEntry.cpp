#include "macros/model/MacroEntry.h"

#include <algorithm>

namespace macros {

namespace {
constexpr int kFirstBackwardStep = 120;
// Largest size the movement dialog offers.
constexpr int kLongestMovement = 120;

Movement StepMovement(std::uint8_t step, MoveDirection forward, MoveDirection backward) {
  if (step >= kFirstBackwardStep) return {backward, 256 - step};
  return {forward, step};
}
}  // namespace

MacroEntry MacroEntry::Delay(unsigned units) {
  MacroEntry e;
  e.bytes[0] = static_cast<std::uint8_t>(EntryKind::kDelay);
  e.SetDelayUnits(units);
  return e;
}

MacroEntry MacroEntry::Key(std::uint8_t usage, bool pressed) {
  MacroEntry e;
  e.bytes[0] = static_cast<std::uint8_t>(EntryKind::kKey) | (pressed ? kPressedFlag : 0);
  e.bytes[1] = usage;
  return e;
}

MacroEntry MacroEntry::MouseButton(std::uint8_t code, bool pressed) {
  MacroEntry e;
  e.bytes[0] = static_cast<std::uint8_t>(EntryKind::kMouseButton) | (pressed ? kPressedFlag : 0);
  e.bytes[1] = code;
  return e;
}

MacroEntry MacroEntry::Movement(std::uint8_t horizontal, std::uint8_t vertical) {
  MacroEntry e;
  e.bytes[0] = static_cast<std::uint8_t>(EntryKind::kMovement);
  e.bytes[1] = horizontal;
  e.bytes[2] = vertical;
  return e;
}

bool MacroEntry::IsShown() const {
  if (IsEmpty()) return false;
  return Is(EntryKind::kMouseButton) || Is(EntryKind::kMovement) || Is(EntryKind::kKey) ||
         Is(EntryKind::kDelay);
}

void MacroEntry::SetDelayUnits(unsigned units) {
  units = std::min(units, kMaxDelayUnits);
  bytes[1] = static_cast<std::uint8_t>(units & 0xFF);
  bytes[2] = static_cast<std::uint8_t>(units >> 8);
}

Movement MovementOf(const MacroEntry& entry) {
  if (!entry.Is(EntryKind::kMovement)) return {};
  if (entry.verticalStep() != 0)
    return StepMovement(entry.verticalStep(), MoveDirection::kDown, MoveDirection::kUp);
  return StepMovement(entry.horizontalStep(), MoveDirection::kRight, MoveDirection::kLeft);
}

int MovementLimit(MoveDirection direction) {
  switch (direction) {
    case MoveDirection::kRight:
    case MoveDirection::kDown: return kFirstBackwardStep - 1;
    case MoveDirection::kLeft:
    case MoveDirection::kUp: return kLongestMovement;
    case MoveDirection::kNone: break;
  }
  return 0;
}

std::uint8_t MovementStep(MoveDirection direction, int size) {
  if (direction == MoveDirection::kNone) return 0;
  size = std::clamp(size, 1, MovementLimit(direction));
  const bool forward = direction == MoveDirection::kRight || direction == MoveDirection::kDown;
  return static_cast<std::uint8_t>(forward ? size : 256 - size);
}

MacroEntry WithMovementSize(const MacroEntry& entry, int size) {
  const Movement m = MovementOf(entry);
  if (m.direction == MoveDirection::kNone) return entry;
  MacroEntry changed = entry;
  const bool vertical = m.direction == MoveDirection::kUp || m.direction == MoveDirection::kDown;
  changed.bytes[vertical ? 2 : 1] = MovementStep(m.direction, size);
  return changed;
}

}  // namespace macros
