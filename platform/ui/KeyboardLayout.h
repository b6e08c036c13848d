#pragma once
// The keyboard layout of the layer: the US layout, the same on every
// desktop, so key names and key tables come out the same everywhere. Which
// key (and Shift) gives a character, which character a key gives, and each
// key's scan code (set 1) and extended flag; below, the same in the
// desktop's function forms (MapVirtualKey, VkKeyScan, ToAscii). The
// headless backend types with it too.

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
// Key of a scan code (not extended; extended ones with `extended`); 0 when
// unknown.
UINT UsKeyForScanCode(UINT scan, bool extended = false);

}  // namespace platform

inline constexpr UINT MAPVK_VK_TO_VSC = 0;
inline constexpr UINT MAPVK_VSC_TO_VK = 1;
inline constexpr UINT MAPVK_VK_TO_CHAR = 2;

// MAPVK_VK_TO_VSC: scan code of a key; MAPVK_VSC_TO_VK: key of a scan code;
// MAPVK_VK_TO_CHAR: the key's unshifted character (letters upper case).
// 0 when there is none.
UINT MapVirtualKey(UINT code, UINT mapType);
// Key for a character in the low byte, Shift (1) in the high byte; -1 when
// the layout cannot type it.
short VkKeyScan(char32_t ch);
// The character of a key under `keyState` (256 bytes, bit 7 down; null:
// nothing held; only Shift counts). Writes it to out[0] and returns 1, or
// returns 0 for keys without a character.
int ToAscii(UINT vk, UINT scanCode, const BYTE* keyState, WORD* out, UINT flags = 0);
