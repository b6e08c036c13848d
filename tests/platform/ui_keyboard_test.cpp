// The keyboard layout: characters to keys, keys to characters and scan
// codes, in the desktop's function forms.

#include <gtest/gtest.h>

#include <array>

#include "platform/ui/KeyboardLayout.h"

namespace {

TEST(KeyboardLayoutTest, CharacterToKeyWithShiftInTheHighByte) {
  struct Case {
    char32_t ch;
    short expected;
  };
  const Case cases[] = {
      {'a', 'A'},           {'A', 0x100 | 'A'},       {'7', '7'},
      {'&', 0x100 | '7'},   {';', short(VK_OEM_1)},   {'"', short(0x100 | VK_OEM_7)},
      {' ', short(VK_SPACE)}, {'\r', short(VK_RETURN)}, {U'\u00E9', -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.ch));
    EXPECT_EQ(VkKeyScan(c.ch), c.expected);
  }
}

TEST(KeyboardLayoutTest, KeyToCharacterAsKeyNamesNeedIt) {
  // No modifier held: letters lower case, punctuation unshifted; keys
  // without a character give none.
  struct Case {
    UINT vk;
    int expected;  // 0: none
  };
  const Case cases[] = {
      {'Q', 'q'}, {'0', '0'}, {VK_OEM_2, '/'}, {VK_OEM_3, '`'}, {VK_LWIN, 0}, {VK_F5, 0},
      {VK_NUMPAD0 + 4, '4'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vk);
    WORD out[2] = {};
    int n = ToAscii(c.vk, MapVirtualKey(c.vk, MAPVK_VK_TO_VSC), nullptr, out);
    EXPECT_EQ(n, c.expected ? 1 : 0);
    if (c.expected) {
      EXPECT_EQ(out[0], WORD(c.expected));
    }
  }
  std::array<BYTE, 256> state{};
  state[VK_SHIFT] = 0x80;
  WORD out[2] = {};
  ASSERT_EQ(ToAscii('Q', 0x10, state.data(), out), 1);
  EXPECT_EQ(out[0], WORD('Q'));
  EXPECT_EQ(MapVirtualKey(VK_OEM_4, MAPVK_VK_TO_CHAR), UINT('['));
  EXPECT_EQ(MapVirtualKey('Q', MAPVK_VK_TO_CHAR), UINT('Q'));
}

TEST(KeyboardLayoutTest, ScanCodesBothWays) {
  struct Case {
    UINT vk;
    UINT scan;
    bool extended;
  };
  const Case cases[] = {
      {'A', 0x1E, false},       {VK_ESCAPE, 0x01, false}, {VK_SHIFT, 0x2A, false},
      {VK_RSHIFT, 0x36, false}, {VK_F12, 0x58, false},    {VK_DELETE, 0x53, true},
      {VK_RCONTROL, 0x1D, true}, {VK_VOLUME_UP, 0x30, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vk);
    platform::ScanCode sc = platform::UsScanCode(c.vk);
    EXPECT_EQ(sc.scan, c.scan);
    EXPECT_EQ(sc.extended, c.extended);
    EXPECT_EQ(MapVirtualKey(c.vk, MAPVK_VK_TO_VSC), c.scan);
  }
  EXPECT_EQ(MapVirtualKey(0x1E, MAPVK_VSC_TO_VK), UINT('A'));
  EXPECT_EQ(MapVirtualKey(0x2A, MAPVK_VSC_TO_VK), VK_SHIFT);
  EXPECT_EQ(platform::UsKeyForScanCode(0x53, true), VK_DELETE);
  EXPECT_EQ(platform::UsKeyForScanCode(0x53, false), VK_DECIMAL);
  EXPECT_EQ(MapVirtualKey(0x7F, MAPVK_VSC_TO_VK), 0u);
}

}  // namespace
