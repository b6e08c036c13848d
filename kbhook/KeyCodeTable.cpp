#include "kbhook/KeyCodeTable.h"

#include <linux/input-event-codes.h>

#include <algorithm>

namespace kbhook {

namespace {

constexpr VirtualKey Key(std::uint8_t code) { return {code, false}; }
// Keys that the keyboard sends with the E0 prefix.
constexpr VirtualKey Ext(std::uint8_t code) { return {code, true}; }

// One row per key, in Linux code order (checked below).
// clang-format off
constexpr KeyCodeRow kRows[] = {
    {KEY_ESC, Key(0x1B)},
    {KEY_1, Key(0x31)}, {KEY_2, Key(0x32)}, {KEY_3, Key(0x33)}, {KEY_4, Key(0x34)},
    {KEY_5, Key(0x35)}, {KEY_6, Key(0x36)}, {KEY_7, Key(0x37)}, {KEY_8, Key(0x38)},
    {KEY_9, Key(0x39)}, {KEY_0, Key(0x30)},
    {KEY_MINUS, Key(0xBD)},       // VK_OEM_MINUS
    {KEY_EQUAL, Key(0xBB)},       // VK_OEM_PLUS
    {KEY_BACKSPACE, Key(0x08)},
    {KEY_TAB, Key(0x09)},
    {KEY_Q, Key('Q')}, {KEY_W, Key('W')}, {KEY_E, Key('E')}, {KEY_R, Key('R')},
    {KEY_T, Key('T')}, {KEY_Y, Key('Y')}, {KEY_U, Key('U')}, {KEY_I, Key('I')},
    {KEY_O, Key('O')}, {KEY_P, Key('P')},
    {KEY_LEFTBRACE, Key(0xDB)},   // VK_OEM_4
    {KEY_RIGHTBRACE, Key(0xDD)},  // VK_OEM_6
    {KEY_ENTER, Key(0x0D)},
    {KEY_LEFTCTRL, Key(0xA2)},
    {KEY_A, Key('A')}, {KEY_S, Key('S')}, {KEY_D, Key('D')}, {KEY_F, Key('F')},
    {KEY_G, Key('G')}, {KEY_H, Key('H')}, {KEY_J, Key('J')}, {KEY_K, Key('K')},
    {KEY_L, Key('L')},
    {KEY_SEMICOLON, Key(0xBA)},   // VK_OEM_1
    {KEY_APOSTROPHE, Key(0xDE)},  // VK_OEM_7
    {KEY_GRAVE, Key(0xC0)},       // VK_OEM_3
    {KEY_LEFTSHIFT, Key(0xA0)},
    {KEY_BACKSLASH, Key(0xDC)},   // VK_OEM_5
    {KEY_Z, Key('Z')}, {KEY_X, Key('X')}, {KEY_C, Key('C')}, {KEY_V, Key('V')},
    {KEY_B, Key('B')}, {KEY_N, Key('N')}, {KEY_M, Key('M')},
    {KEY_COMMA, Key(0xBC)},       // VK_OEM_COMMA
    {KEY_DOT, Key(0xBE)},         // VK_OEM_PERIOD
    {KEY_SLASH, Key(0xBF)},       // VK_OEM_2
    {KEY_RIGHTSHIFT, Key(0xA1)},
    {KEY_KPASTERISK, Key(0x6A)},
    {KEY_LEFTALT, Key(0xA4)},
    {KEY_SPACE, Key(0x20)},
    {KEY_CAPSLOCK, Key(0x14)},
    {KEY_F1, Key(0x70)}, {KEY_F2, Key(0x71)}, {KEY_F3, Key(0x72)}, {KEY_F4, Key(0x73)},
    {KEY_F5, Key(0x74)}, {KEY_F6, Key(0x75)}, {KEY_F7, Key(0x76)}, {KEY_F8, Key(0x77)},
    {KEY_F9, Key(0x78)}, {KEY_F10, Key(0x79)},
    {KEY_NUMLOCK, Ext(0x90)},     // reported extended by the low-level hook
    {KEY_SCROLLLOCK, Key(0x91)},
    {KEY_KP7, Key(0x67)}, {KEY_KP8, Key(0x68)}, {KEY_KP9, Key(0x69)},
    {KEY_KPMINUS, Key(0x6D)},
    {KEY_KP4, Key(0x64)}, {KEY_KP5, Key(0x65)}, {KEY_KP6, Key(0x66)},
    {KEY_KPPLUS, Key(0x6B)},
    {KEY_KP1, Key(0x61)}, {KEY_KP2, Key(0x62)}, {KEY_KP3, Key(0x63)},
    {KEY_KP0, Key(0x60)},
    {KEY_KPDOT, Key(0x6E)},
    {KEY_102ND, Key(0xE2)},       // VK_OEM_102, the extra key of 105-key boards
    {KEY_F11, Key(0x7A)}, {KEY_F12, Key(0x7B)},
    {KEY_KPENTER, Ext(0x0D)},
    {KEY_RIGHTCTRL, Ext(0xA3)},
    {KEY_KPSLASH, Ext(0x6F)},
    {KEY_SYSRQ, Ext(0x2C)},       // Print Screen
    {KEY_RIGHTALT, Ext(0xA5)},
    {KEY_HOME, Ext(0x24)},
    {KEY_UP, Ext(0x26)},
    {KEY_PAGEUP, Ext(0x21)},
    {KEY_LEFT, Ext(0x25)},
    {KEY_RIGHT, Ext(0x27)},
    {KEY_END, Ext(0x23)},
    {KEY_DOWN, Ext(0x28)},
    {KEY_PAGEDOWN, Ext(0x22)},
    {KEY_INSERT, Ext(0x2D)},
    {KEY_DELETE, Ext(0x2E)},
    {KEY_MUTE, Ext(0xAD)},
    {KEY_VOLUMEDOWN, Ext(0xAE)},
    {KEY_VOLUMEUP, Ext(0xAF)},
    {KEY_PAUSE, Key(0x13)},
    {KEY_LEFTMETA, Ext(0x5B)},
    {KEY_RIGHTMETA, Ext(0x5C)},
    {KEY_COMPOSE, Ext(0x5D)},     // the Menu key of PC keyboards
    {KEY_MENU, Ext(0x5D)},
    {KEY_NEXTSONG, Ext(0xB0)},
    {KEY_PLAYPAUSE, Ext(0xB3)},
    {KEY_PREVIOUSSONG, Ext(0xB1)},
    {KEY_STOPCD, Ext(0xB2)},
    {KEY_F13, Key(0x7C)}, {KEY_F14, Key(0x7D)}, {KEY_F15, Key(0x7E)}, {KEY_F16, Key(0x7F)},
    {KEY_F17, Key(0x80)}, {KEY_F18, Key(0x81)}, {KEY_F19, Key(0x82)}, {KEY_F20, Key(0x83)},
    {KEY_F21, Key(0x84)}, {KEY_F22, Key(0x85)}, {KEY_F23, Key(0x86)}, {KEY_F24, Key(0x87)},
};
// clang-format on

constexpr bool LinuxCodeBefore(const KeyCodeRow& a, const KeyCodeRow& b) { return a.linuxCode < b.linuxCode; }

static_assert(std::is_sorted(std::begin(kRows), std::end(kRows), LinuxCodeBefore),
              "rows must stay in Linux code order for the binary search");
static_assert(std::adjacent_find(std::begin(kRows), std::end(kRows),
                                 [](const KeyCodeRow& a, const KeyCodeRow& b) {
                                   return a.linuxCode == b.linuxCode;
                                 }) == std::end(kRows),
              "one row per Linux code");

}  // namespace

std::optional<VirtualKey> KeyCodeTable::FromLinuxCode(unsigned linuxCode) {
  const KeyCodeRow probe{static_cast<std::uint16_t>(linuxCode), {}};
  if (linuxCode != probe.linuxCode) return std::nullopt;
  const KeyCodeRow* row = std::lower_bound(std::begin(kRows), std::end(kRows), probe, LinuxCodeBefore);
  if (row == std::end(kRows) || row->linuxCode != linuxCode) return std::nullopt;
  return row->key;
}

std::optional<VirtualKey> KeyCodeTable::FromXKeyCode(unsigned xKeyCode) {
  if (xKeyCode < kXKeyCodeOffset) return std::nullopt;
  return FromLinuxCode(xKeyCode - kXKeyCodeOffset);
}

std::span<const KeyCodeRow> KeyCodeTable::Rows() { return kRows; }

}  // namespace kbhook
