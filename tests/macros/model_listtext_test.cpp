// The macro list's text and picture number of each kind of entry, and the
// names keys get while recording.

#include <gtest/gtest.h>

#include "macros/model/MacroListText.h"
#include "macros/model/MacroRecorder.h"
#include "tests/macros/support/ModelTestSupport.h"

namespace {

using macros::MacroEntry;

MacroEntry Raw(int b0, int b1, int b2) {
  MacroEntry e;
  e.bytes = {static_cast<std::uint8_t>(b0), static_cast<std::uint8_t>(b1), static_cast<std::uint8_t>(b2)};
  return e;
}

TEST(MacroListTextTest, TextAndPictureOfEachKind) {
  struct Case {
    MacroEntry entry;
    const char* text;
    int picture;
  };
  const Case cases[] = {
      {MacroEntry::Delay(150), "1500 ms", 0},
      {MacroEntry::Delay(0), "0 ms", 0},
      {MacroEntry::Delay(0xFFFF), "655350 ms", 0},
      {MacroEntry::Key(0x04, true), "A", 149},
      {MacroEntry::Key(0xE4, false), "Right Ctrl", 148},
      {MacroEntry::Key(0xE3, true), "Win", 149},  // "Left Windows" only while recording
      {MacroEntry::Key(0x00, true), "", 149},     // e.g. a recorded mute key
      {MacroEntry::Key(0x46, true), "", 149},     // a usage without a name
      {MacroEntry::MouseButton(1, true), "Left", 149},
      {MacroEntry::MouseButton(2, false), "Right", 148},
      {MacroEntry::MouseButton(4, true), "Middle", 149},
      {MacroEntry::MouseButton(8, true), "", 149},  // not a code this program writes
      {Raw(0x02, 0x00, 0xF6), "Up : 10", 160},
      {Raw(0x02, 0x00, 0x0A), "Down : 10", 160},
      {Raw(0x02, 0xF6, 0x00), "LeftMove : 10", 160},
      {Raw(0x02, 0x0A, 0x00), "RightMove : 10", 160},
      {Raw(0x02, 0x78, 0x00), "LeftMove : 136", 160},
  };
  for (const Case& c : cases) {
    const macros::MacroListItem item = macros::ItemOf(c.entry, macrotest::TestTexts());
    EXPECT_EQ(item.text, c.text) << c.text;
    EXPECT_EQ(item.picture, c.picture) << c.text;
  }
}

TEST(MacroListTextTest, RecordedKeyNames) {
  // clang-format off
  const std::pair<unsigned, const char*> cases[] = {
      {0x5B, "Left Windows"}, {0x5C, "Right Windows"}, {0x41, "A"},
      {0xAD, "Mute"},         {0x01, "Left"},          {0x00, ""},
  };
  // clang-format on
  for (const auto& [vk, name] : cases)
    EXPECT_EQ(macros::RecordedKeyName(vk, macrotest::TestTexts()), name) << vk;
}

}  // namespace
