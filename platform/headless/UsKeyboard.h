#pragma once
// The US keyboard layout as the headless backend types with it: which key
// (and Shift) gives a character, which character a key gives, and each
// key's scan code (set 1) and extended flag.

#include <optional>

#include "platform/ui/Messages.h"

namespace platform {

struct UsKey {
  UINT vk = 0;
  bool shift = false;
};

struct ScanCode {
  UINT scan = 0;
  bool extended = false;
};

// Key for a typed character ('\r' is Enter, '\b' Backspace, '\t' Tab, 0x1B
// Escape); none for characters the layout cannot type.
std::optional<UsKey> UsKeyForChar(char32_t ch);
// Character a key types with or without Shift; none for keys that type
// nothing (arrows, function keys, modifiers ...).
std::optional<char32_t> UsCharForKey(UINT vk, bool shift);
// Scan code and extended flag of a key; scan 0 when unknown.
ScanCode UsScanCode(UINT vk);

}  // namespace platform
