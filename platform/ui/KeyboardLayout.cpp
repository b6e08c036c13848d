#include "platform/ui/KeyboardLayout.h"

#include <array>

namespace platform {

namespace {

// One key that types: its character without and with Shift.
struct CharKey {
  UINT vk;
  char plain;
  char shifted;
};

constexpr std::array<CharKey, 26> kPunctuationAndControl{{
    {'1', '1', '!'}, {'2', '2', '@'}, {'3', '3', '#'}, {'4', '4', '$'}, {'5', '5', '%'},
    {'6', '6', '^'}, {'7', '7', '&'}, {'8', '8', '*'}, {'9', '9', '('}, {'0', '0', ')'},
    {VK_OEM_1, ';', ':'}, {VK_OEM_PLUS, '=', '+'}, {VK_OEM_COMMA, ',', '<'},
    {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},
    {VK_OEM_3, '`', '~'}, {VK_OEM_4, '[', '{'}, {VK_OEM_5, '\\', '|'}, {VK_OEM_6, ']', '}'},
    {VK_OEM_7, '\'', '"'}, {VK_SPACE, ' ', ' '}, {VK_RETURN, '\r', '\r'}, {VK_TAB, '\t', '\t'},
    {VK_BACK, '\b', '\b'}, {VK_ESCAPE, 0x1B, 0x1B},
}};

// Number pad keys type the same with or without Shift here.
constexpr std::array<CharKey, 15> kNumberPad{{
    {VK_NUMPAD0, '0', '0'}, {VK_NUMPAD0 + 1, '1', '1'}, {VK_NUMPAD0 + 2, '2', '2'},
    {VK_NUMPAD0 + 3, '3', '3'}, {VK_NUMPAD0 + 4, '4', '4'}, {VK_NUMPAD0 + 5, '5', '5'},
    {VK_NUMPAD0 + 6, '6', '6'}, {VK_NUMPAD0 + 7, '7', '7'}, {VK_NUMPAD0 + 8, '8', '8'},
    {VK_NUMPAD0 + 9, '9', '9'}, {VK_MULTIPLY, '*', '*'}, {VK_ADD, '+', '+'},
    {VK_SUBTRACT, '-', '-'}, {VK_DECIMAL, '.', '.'}, {VK_DIVIDE, '/', '/'},
}};

struct KeyScan {
  UINT vk;
  UINT scan;
  bool extended;
};

constexpr KeyScan kScanCodes[] = {
    {VK_ESCAPE, 0x01, false}, {'1', 0x02, false}, {'2', 0x03, false}, {'3', 0x04, false},
    {'4', 0x05, false}, {'5', 0x06, false}, {'6', 0x07, false}, {'7', 0x08, false},
    {'8', 0x09, false}, {'9', 0x0A, false}, {'0', 0x0B, false}, {VK_OEM_MINUS, 0x0C, false},
    {VK_OEM_PLUS, 0x0D, false}, {VK_BACK, 0x0E, false}, {VK_TAB, 0x0F, false},
    {'Q', 0x10, false}, {'W', 0x11, false}, {'E', 0x12, false}, {'R', 0x13, false},
    {'T', 0x14, false}, {'Y', 0x15, false}, {'U', 0x16, false}, {'I', 0x17, false},
    {'O', 0x18, false}, {'P', 0x19, false}, {VK_OEM_4, 0x1A, false}, {VK_OEM_6, 0x1B, false},
    {VK_RETURN, 0x1C, false}, {VK_CONTROL, 0x1D, false}, {VK_LCONTROL, 0x1D, false},
    {'A', 0x1E, false}, {'S', 0x1F, false}, {'D', 0x20, false}, {'F', 0x21, false},
    {'G', 0x22, false}, {'H', 0x23, false}, {'J', 0x24, false}, {'K', 0x25, false},
    {'L', 0x26, false}, {VK_OEM_1, 0x27, false}, {VK_OEM_7, 0x28, false},
    {VK_OEM_3, 0x29, false}, {VK_SHIFT, 0x2A, false}, {VK_LSHIFT, 0x2A, false},
    {VK_OEM_5, 0x2B, false}, {'Z', 0x2C, false}, {'X', 0x2D, false}, {'C', 0x2E, false},
    {'V', 0x2F, false}, {'B', 0x30, false}, {'N', 0x31, false}, {'M', 0x32, false},
    {VK_OEM_COMMA, 0x33, false}, {VK_OEM_PERIOD, 0x34, false}, {VK_OEM_2, 0x35, false},
    {VK_RSHIFT, 0x36, false}, {VK_MULTIPLY, 0x37, false}, {VK_MENU, 0x38, false},
    {VK_LMENU, 0x38, false}, {VK_SPACE, 0x39, false}, {VK_CAPITAL, 0x3A, false},
    {VK_F1, 0x3B, false}, {VK_F2, 0x3C, false}, {VK_F3, 0x3D, false}, {VK_F4, 0x3E, false},
    {VK_F5, 0x3F, false}, {VK_F6, 0x40, false}, {VK_F7, 0x41, false}, {VK_F8, 0x42, false},
    {VK_F9, 0x43, false}, {VK_F10, 0x44, false}, {VK_NUMLOCK, 0x45, true},
    {VK_SCROLL, 0x46, false}, {VK_NUMPAD0 + 7, 0x47, false}, {VK_NUMPAD0 + 8, 0x48, false},
    {VK_NUMPAD0 + 9, 0x49, false}, {VK_SUBTRACT, 0x4A, false}, {VK_NUMPAD0 + 4, 0x4B, false},
    {VK_NUMPAD0 + 5, 0x4C, false}, {VK_NUMPAD0 + 6, 0x4D, false}, {VK_ADD, 0x4E, false},
    {VK_NUMPAD0 + 1, 0x4F, false}, {VK_NUMPAD0 + 2, 0x50, false},
    {VK_NUMPAD0 + 3, 0x51, false}, {VK_NUMPAD0, 0x52, false}, {VK_DECIMAL, 0x53, false},
    {VK_OEM_102, 0x56, false}, {VK_F11, 0x57, false}, {VK_F12, 0x58, false},
    {VK_PAUSE, 0x45, false},
    // Extended keys (E0 prefix).
    {VK_RCONTROL, 0x1D, true}, {VK_RMENU, 0x38, true}, {VK_DIVIDE, 0x35, true},
    {VK_SNAPSHOT, 0x37, true}, {VK_HOME, 0x47, true}, {VK_UP, 0x48, true},
    {VK_PRIOR, 0x49, true}, {VK_LEFT, 0x4B, true}, {VK_RIGHT, 0x4D, true},
    {VK_END, 0x4F, true}, {VK_DOWN, 0x50, true}, {VK_NEXT, 0x51, true},
    {VK_INSERT, 0x52, true}, {VK_DELETE, 0x53, true}, {VK_LWIN, 0x5B, true},
    {VK_RWIN, 0x5C, true}, {VK_APPS, 0x5D, true}, {VK_VOLUME_MUTE, 0x20, true},
    {VK_VOLUME_DOWN, 0x2E, true}, {VK_VOLUME_UP, 0x30, true},
    {VK_MEDIA_NEXT_TRACK, 0x19, true}, {VK_MEDIA_PREV_TRACK, 0x10, true},
    {VK_MEDIA_STOP, 0x24, true}, {VK_MEDIA_PLAY_PAUSE, 0x22, true},
    {VK_BROWSER_HOME, 0x32, true}, {VK_LAUNCH_MAIL, 0x6C, true},
};

}  // namespace

std::optional<UsKey> UsKeyForChar(char32_t ch) {
  if (ch >= 'a' && ch <= 'z') return UsKey{UINT(ch - 'a' + 'A'), false};
  if (ch >= 'A' && ch <= 'Z') return UsKey{UINT(ch), true};
  for (const CharKey& k : kPunctuationAndControl) {
    if (char32_t(static_cast<unsigned char>(k.plain)) == ch) return UsKey{k.vk, false};
    if (char32_t(static_cast<unsigned char>(k.shifted)) == ch) return UsKey{k.vk, true};
  }
  return std::nullopt;
}

std::optional<char32_t> UsCharForKey(UINT vk, bool shift) {
  if (vk >= 'A' && vk <= 'Z') return char32_t(shift ? vk : vk - 'A' + 'a');
  for (const auto* table : {kPunctuationAndControl.data(), kNumberPad.data()}) {
    size_t n = table == kNumberPad.data() ? kNumberPad.size() : kPunctuationAndControl.size();
    for (size_t i = 0; i < n; ++i) {
      if (table[i].vk == vk) {
        return char32_t(static_cast<unsigned char>(shift ? table[i].shifted : table[i].plain));
      }
    }
  }
  return std::nullopt;
}

ScanCode UsScanCode(UINT vk) {
  for (const KeyScan& k : kScanCodes) {
    if (k.vk == vk) return {k.scan, k.extended};
  }
  return {};
}

UINT UsKeyForScanCode(UINT scan, bool extended) {
  for (const KeyScan& k : kScanCodes) {
    // The generic modifiers come first in the table for their scan codes.
    if (k.scan == scan && k.extended == extended) return k.vk;
  }
  return 0;
}

}  // namespace platform

UINT MapVirtualKey(UINT code, UINT mapType) {
  switch (mapType) {
    case MAPVK_VK_TO_VSC: return platform::UsScanCode(code).scan;
    case MAPVK_VSC_TO_VK: return platform::UsKeyForScanCode(code);
    case MAPVK_VK_TO_CHAR: {
      auto ch = platform::UsCharForKey(code, false);
      if (!ch) return 0;
      return (*ch >= 'a' && *ch <= 'z') ? UINT(*ch - 'a' + 'A') : UINT(*ch);
    }
    default: return 0;
  }
}

short VkKeyScan(char32_t ch) {
  auto key = platform::UsKeyForChar(ch);
  if (!key) return -1;
  return short(key->vk | (key->shift ? 0x100 : 0));
}

int ToAscii(UINT vk, UINT, const BYTE* keyState, WORD* out, UINT) {
  bool shift = keyState && (keyState[VK_SHIFT] & 0x80);
  auto ch = platform::UsCharForKey(vk, shift);
  if (!ch || *ch > 0xFF) return 0;
  out[0] = WORD(*ch);
  return 1;
}
