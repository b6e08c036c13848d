// Macro entries: the byte layout of each kind, movements in both directions
// and the block's insertions, removals and compaction.

#include <gtest/gtest.h>

#include "macros/model/MacroBlock.h"
#include "macros/model/MacroEntry.h"

namespace {

using macros::MacroBlock;
using macros::MacroEntry;
using macros::MoveDirection;

MacroEntry Raw(int b0, int b1, int b2) {
  MacroEntry e;
  e.bytes = {static_cast<std::uint8_t>(b0), static_cast<std::uint8_t>(b1), static_cast<std::uint8_t>(b2)};
  return e;
}

TEST(MacroEntryTest, ConstructorsGiveTheStoredBytes) {
  struct Case {
    MacroEntry entry;
    int b0, b1, b2;
  };
  const Case cases[] = {
      {MacroEntry::Delay(150), 0x06, 0x96, 0x00},  // 1500 ms
      {MacroEntry::Delay(0x1234), 0x06, 0x34, 0x12},
      {MacroEntry::Delay(70000), 0x06, 0xFF, 0xFF},  // kept to 16 bits
      {MacroEntry::Key(0x04, true), 0x84, 0x04, 0x00},
      {MacroEntry::Key(0x04, false), 0x04, 0x04, 0x00},
      {MacroEntry::MouseButton(4, true), 0x81, 0x04, 0x00},
      {MacroEntry::MouseButton(2, false), 0x01, 0x02, 0x00},
      {MacroEntry::Movement(0xF6, 0), 0x02, 0xF6, 0x00},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.entry, Raw(c.b0, c.b1, c.b2)) << c.b0 << " " << c.b1 << " " << c.b2;
  }
  EXPECT_EQ(MacroEntry::Delay(150).delayMs(), 1500u);
  EXPECT_TRUE(MacroEntry::Key(0x04, true).pressed());
  EXPECT_EQ(MacroEntry::Key(0x04, true).kind(), 4);
}

TEST(MacroEntryTest, ShownKindsOnly) {
  EXPECT_FALSE(Raw(0, 0, 0).IsShown());
  EXPECT_TRUE(Raw(0x06, 0, 0).IsShown());  // a 0 ms delay is still an entry
  EXPECT_TRUE(Raw(0x02, 0, 0).IsShown());
  for (int kind : {0, 3, 5, 7, 0x7F}) {
    EXPECT_FALSE(Raw(kind | 0x80, 1, 1).IsShown()) << kind;
  }
}

TEST(MacroEntryTest, MovementDirectionAndSize) {
  struct Case {
    int h, v;
    MoveDirection direction;
    int size;
  };
  // clang-format off
  const Case cases[] = {
      {0x00, 0xF6, MoveDirection::kUp, 10},     {0xF6, 0x00, MoveDirection::kLeft, 10},
      {0x0A, 0x00, MoveDirection::kRight, 10},  {0x00, 0x0A, MoveDirection::kDown, 10},
      {0x05, 0xF6, MoveDirection::kUp, 10},     // vertical wins when both are set
      {119, 0, MoveDirection::kRight, 119},     {120, 0, MoveDirection::kLeft, 136},
      {255, 0, MoveDirection::kLeft, 1},        {0, 120, MoveDirection::kUp, 136},
      {1, 0, MoveDirection::kRight, 1},         {0, 0, MoveDirection::kRight, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    const macros::Movement m = macros::MovementOf(MacroEntry::Movement(c.h, c.v));
    EXPECT_EQ(m.direction, c.direction) << c.h << "," << c.v;
    EXPECT_EQ(m.size, c.size) << c.h << "," << c.v;
  }
  EXPECT_EQ(macros::MovementOf(MacroEntry::Delay(3)).direction, MoveDirection::kNone);
}

TEST(MacroEntryTest, MovementSizesStayReadableInTheirDirection) {
  // A right or down size of 120 would be the byte 120, read back as 136 the
  // other way; it is kept to 119. Left and up go to 120.
  struct Case {
    MacroEntry entry;
    int size;
    MacroEntry expected;
  };
  const Case cases[] = {
      {MacroEntry::Movement(10, 0), 120, MacroEntry::Movement(119, 0)},
      {MacroEntry::Movement(0, 10), 500, MacroEntry::Movement(0, 119)},
      {MacroEntry::Movement(0xF6, 0), 120, MacroEntry::Movement(136, 0)},
      {MacroEntry::Movement(0, 0xF6), 121, MacroEntry::Movement(0, 136)},
      {MacroEntry::Movement(0, 0xF6), 0, MacroEntry::Movement(0, 255)},  // at least 1
      {MacroEntry::Movement(7, 0), 33, MacroEntry::Movement(33, 0)},
      {MacroEntry::Delay(5), 33, MacroEntry::Delay(5)},  // not a movement
  };
  for (const Case& c : cases) {
    const MacroEntry changed = macros::WithMovementSize(c.entry, c.size);
    EXPECT_EQ(changed, c.expected) << int(c.entry.bytes[1]) << "," << int(c.entry.bytes[2]) << " to "
                                   << c.size;
    if (c.entry.Is(macros::EntryKind::kMovement)) {
      EXPECT_EQ(macros::MovementOf(changed).direction, macros::MovementOf(c.entry).direction);
    }
  }
}

TEST(MacroBlockTest, InsertEraseKeepUsedEntriesFirst) {
  MacroBlock block;
  block.Insert(0, MacroEntry::Delay(1));
  block.Insert(0, MacroEntry::Delay(2));
  block.Insert(1, MacroEntry::Delay(3));
  EXPECT_EQ(block[0], MacroEntry::Delay(2));
  EXPECT_EQ(block[1], MacroEntry::Delay(3));
  EXPECT_EQ(block[2], MacroEntry::Delay(1));
  EXPECT_TRUE(block[3].IsEmpty());
  EXPECT_EQ(block.TotalDelayMs(), 60);

  block.Erase(0);
  EXPECT_EQ(block[0], MacroEntry::Delay(3));
  EXPECT_EQ(block[1], MacroEntry::Delay(1));
  EXPECT_TRUE(block[2].IsEmpty());

  for (int i = 0; i < MacroBlock::kEntries; ++i) block[i] = MacroEntry::Delay(i + 1);
  block.Insert(0, MacroEntry::Key(4, true));  // the last entry falls off
  EXPECT_EQ(block[0], MacroEntry::Key(4, true));
  EXPECT_EQ(block[59], MacroEntry::Delay(59));
  block.Erase(59);
  EXPECT_TRUE(block[59].IsEmpty());
}

TEST(MacroBlockTest, CompactDropsWhatCannotBeShown) {
  MacroBlock block;
  block[0] = MacroEntry::Key(4, true);
  block[1] = Raw(0x03, 9, 9);  // unknown kind
  block[3] = MacroEntry::Delay(5);
  block[59] = MacroEntry::Key(4, false);
  EXPECT_EQ(block.Compact(), 3);
  EXPECT_EQ(block[0], MacroEntry::Key(4, true));
  EXPECT_EQ(block[1], MacroEntry::Delay(5));
  EXPECT_EQ(block[2], MacroEntry::Key(4, false));
  for (int i = 3; i < MacroBlock::kEntries; ++i) EXPECT_TRUE(block[i].IsEmpty()) << i;
}

}  // namespace
