// X key codes (evdev numbering) to virtual-key codes and the extended bit.

#include "kbhook/KeyCodeTable.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using kbhook::KeyCodeTable;
using kbhook::VirtualKey;

struct Case {
  const char* key;
  unsigned xKeyCode;
  std::uint8_t vk;
  bool extended;
};

// X key codes as an evdev-rules server reports them.
// clang-format off
constexpr Case kCases[] = {
    {"A", 38, 0x41, false},          {"Z", 52, 0x5A, false},
    {"Q", 24, 0x51, false},          {"M", 58, 0x4D, false},
    {"1", 10, 0x31, false},          {"0", 19, 0x30, false},
    {"Escape", 9, 0x1B, false},      {"Tab", 23, 0x09, false},
    {"Backspace", 22, 0x08, false},  {"Space", 65, 0x20, false},
    {"Caps Lock", 66, 0x14, false},  {"Return", 36, 0x0D, false},
    {"KP Enter", 104, 0x0D, true},
    {"Shift L", 50, 0xA0, false},    {"Shift R", 62, 0xA1, false},
    {"Control L", 37, 0xA2, false},  {"Control R", 105, 0xA3, true},
    {"Alt L", 64, 0xA4, false},      {"Alt R", 108, 0xA5, true},
    {"Super L", 133, 0x5B, true},    {"Super R", 134, 0x5C, true},
    {"Menu", 135, 0x5D, true},
    {"Up", 111, 0x26, true},         {"Down", 116, 0x28, true},
    {"Left", 113, 0x25, true},       {"Right", 114, 0x27, true},
    {"Home", 110, 0x24, true},       {"End", 115, 0x23, true},
    {"Prior", 112, 0x21, true},      {"Next", 117, 0x22, true},
    {"Insert", 118, 0x2D, true},     {"Delete", 119, 0x2E, true},
    {"KP 0", 90, 0x60, false},       {"KP 7", 79, 0x67, false},
    {"KP Divide", 106, 0x6F, true},  {"KP Multiply", 63, 0x6A, false},
    {"KP Subtract", 82, 0x6D, false}, {"KP Add", 86, 0x6B, false},
    {"KP Decimal", 91, 0x6E, false}, {"Num Lock", 77, 0x90, true},
    {"Scroll Lock", 78, 0x91, false}, {"Pause", 127, 0x13, false},
    {"Print", 107, 0x2C, true},
    {"F1", 67, 0x70, false},         {"F10", 76, 0x79, false},
    {"F11", 95, 0x7A, false},        {"F12", 96, 0x7B, false},
    {"F13", 191, 0x7C, false},       {"F24", 202, 0x87, false},
    {"minus", 20, 0xBD, false},      {"equal", 21, 0xBB, false},
    {"bracketleft", 34, 0xDB, false}, {"bracketright", 35, 0xDD, false},
    {"semicolon", 47, 0xBA, false},  {"apostrophe", 48, 0xDE, false},
    {"grave", 49, 0xC0, false},      {"backslash", 51, 0xDC, false},
    {"comma", 59, 0xBC, false},      {"period", 60, 0xBE, false},
    {"slash", 61, 0xBF, false},      {"less (105th key)", 94, 0xE2, false},
    {"Mute", 121, 0xAD, true},
};
// clang-format on

TEST(KeyCodeTableTest, TranslatesEachKeyWithItsExtendedBit) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.key);
    const std::optional<VirtualKey> key = KeyCodeTable::FromXKeyCode(c.xKeyCode);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->code, c.vk);
    EXPECT_EQ(key->extended, c.extended);
    EXPECT_EQ(KeyCodeTable::FromLinuxCode(c.xKeyCode - KeyCodeTable::kXKeyCodeOffset), key);
  }
}

TEST(KeyCodeTableTest, UnknownCodesGiveNothing) {
  // Below the evdev offset, the reserved code, codes without a key here, and
  // a code that would alias KEY_A if cut to 16 bits.
  for (unsigned x : {0u, 7u, 8u, 255u, 0x10000u + 30u + 8u}) {
    SCOPED_TRACE(x);
    EXPECT_FALSE(KeyCodeTable::FromXKeyCode(x).has_value());
  }
  EXPECT_FALSE(KeyCodeTable::FromLinuxCode(0x10000u + 30u).has_value());
}

TEST(KeyCodeTableTest, EveryKeyOfAFullKeyboardIsKnownAndTellsItselfApart) {
  // X key codes 9..135 less those of keys a 105-key PC board does not have
  // (national, media and power keys): what is left is the main block, the
  // navigation block, the keypad, F1-F12 and the Windows and Menu keys.
  const std::set<unsigned> notOnTheBoard = {92,  93,  97,  98,  99,  100, 101, 102, 103, 109, 120,
                                            121, 122, 123, 124, 125, 126, 128, 129, 130, 131, 132};
  std::set<std::pair<int, bool>> seen;
  int keys = 0;
  for (unsigned x = 9; x <= 135; ++x) {
    if (notOnTheBoard.count(x)) continue;
    SCOPED_TRACE(x);
    const std::optional<VirtualKey> key = KeyCodeTable::FromXKeyCode(x);
    ASSERT_TRUE(key.has_value());
    EXPECT_TRUE(seen.insert({key->code, key->extended}).second) << "two keys report the same";
    ++keys;
  }
  EXPECT_EQ(keys, 105);
}

}  // namespace
