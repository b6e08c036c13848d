// Macro files: the keys written and their order, reading the block back, and
// broken or hostile files that must neither crash nor change the block.

#include <gtest/gtest.h>

#include <string>

#include "macros/model/MacroEntries.h"
#include "macros/model/MacroFile.h"
#include "tests/macros/support/ModelTestSupport.h"

namespace {

using macros::MacroBlock;
using macros::MacroEntry;
using macrotest::TempFolder;

MacroBlock ThreeEntries() {
  MacroBlock block;
  block[0] = MacroEntry::Key(0x04, true);
  block[1] = MacroEntry::Delay(13);
  block[2] = MacroEntry::Key(0x04, false);
  return block;
}

TEST(MacroFileTest, WritesTheFourKeysInOrder) {
  TempFolder dir;
  const std::string path = dir / "A.macro";
  ASSERT_TRUE(macros::WriteMacroFile(path, ThreeEntries(), 3, 7));

  const std::string zeros(171 * 2, '0');
  // 0x84 + 0x04 + 0x06 + 0x0D + 0x04 + 0x04 = 0xA3
  const std::string block =
      "840400"
      "060D00"
      "040400" +
      zeros + "A3";
  EXPECT_EQ(macrotest::ReadFile(path),
            "[Setting]\nMacroFilePath=" + path + "\nCount=3\nLoopTime=7\nMacroSetting_0=" + block + "\n");
}

TEST(MacroFileTest, RewriteKeepsOtherKeysAndReadsBack) {
  TempFolder dir;
  const std::string path = dir / "A.macro";
  macrotest::WriteFile(path, "[Other]\nx=1\n[Setting]\nNote=kept\nCount=99\n");
  ASSERT_TRUE(macros::WriteMacroFile(path, ThreeEntries(), 3, 0));
  const std::string text = macrotest::ReadFile(path);
  EXPECT_NE(text.find("[Other]\nx=1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Note=kept"), std::string::npos) << text;
  EXPECT_EQ(macrotest::ValueInFile(path, "Count"), "3");

  MacroBlock read;
  ASSERT_TRUE(macros::ReadMacroFile(path, read));
  EXPECT_EQ(read, ThreeEntries());
  EXPECT_EQ(macros::ReadLoopTime(path), 0);

  ASSERT_TRUE(macros::WriteLoopTime(path, 42));
  EXPECT_EQ(macros::ReadLoopTime(path), 42);
  EXPECT_EQ(macrotest::BlockInFile(path), ThreeEntries());
}

TEST(MacroFileTest, BrokenFilesLeaveTheBlockAsItWas) {
  TempFolder dir;
  const std::string good = dir / "good.macro";
  ASSERT_TRUE(macros::WriteMacroFile(good, ThreeEntries(), 3, 0));
  const std::string value = macrotest::ValueInFile(good, "MacroSetting_0");
  ASSERT_EQ(value.size(), 362u);
  std::string flipped = value;
  flipped[0] = flipped[0] == '8' ? '9' : '8';

  const std::string cases[] = {
      "",                                                           // empty file
      "garbage\x01\xff\n=\n[[[\n",                                  // not INI at all
      "[Setting]\nCount=3\n",                                       // no block
      "[Setting]\nMacroSetting_0=" + value.substr(0, 200) + "\n",   // cut block
      "[Setting]\nMacroSetting_0=" + value.substr(0, 360) + "\n",   // no checksum
      "[Setting]\nMacroSetting_0=" + flipped + "\n",                // checksum fails
      "[Setting]\nMacroSetting_0=" + value + "00\n",                // one byte too many
      "[Setting]\nMacroSetting_0=" + std::string(362, 'G') + "\n",  // not hex
      "[Setting]\nMacroSetting_1=" + value + "\n",                  // another block key
  };
  MacroBlock before;
  before[0] = MacroEntry::Delay(77);
  for (const std::string& text : cases) {
    const std::string path = dir / "bad.macro";
    macrotest::WriteFile(path, text);
    MacroBlock block = before;
    EXPECT_FALSE(macros::ReadMacroFile(path, block)) << text;
    EXPECT_EQ(block, before) << text;
  }
  MacroBlock block = before;
  EXPECT_FALSE(macros::ReadMacroFile(dir / "missing.macro", block));
  EXPECT_EQ(block, before);
  EXPECT_EQ(macros::ReadLoopTime(dir / "missing.macro"), 0);
}

TEST(MacroFileTest, HostileBlockListsOnlyWhatCanBeShown) {
  // A block with holes, unknown kinds, odd button codes and every kind of
  // step: the list shows the known entries, in order and without gaps, and
  // the block is compacted so that item i is entry i.
  TempFolder dir;
  const std::string path = dir / "hostile.macro";
  MacroBlock hostile;
  for (int i = 0; i < MacroBlock::kEntries; ++i)
    hostile[i].bytes = {static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(i * 91),
                        static_cast<std::uint8_t>(255 - i)};
  hostile[5] = MacroEntry{};
  ASSERT_TRUE(
      settings::IniFile(path).WriteStruct("Setting", "MacroSetting_0", hostile.data(), MacroBlock::kBytes));

  MacroBlock block;
  ASSERT_TRUE(macros::ReadMacroFile(path, block));
  macros::MacroEntries entries;
  entries.Show(block, macrotest::TestTexts());

  int shown = 0;
  for (int i = 0; i < MacroBlock::kEntries; ++i) {
    if (!hostile[i].IsShown()) continue;
    ASSERT_LT(shown, entries.count());
    EXPECT_EQ(entries.entry(shown), hostile[i]) << "entry " << i;
    EXPECT_EQ(entries.items()[shown], macros::ItemOf(hostile[i], macrotest::TestTexts()));
    ++shown;
  }
  EXPECT_EQ(entries.count(), shown);
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, MacroBlock::kEntries);
  for (int i = shown; i < MacroBlock::kEntries; ++i) EXPECT_TRUE(entries.entry(i).IsEmpty());
  EXPECT_EQ(entries.selection(), shown - 1);
}

TEST(MacroFileTest, IntegerOfNumberFieldText) {
  // clang-format off
  const std::pair<const char*, int> cases[] = {
      {"250", 250}, {"", 0},       {"abc", 0},    {"12ab", 12},
      {" 7", 7},    {"-3", -3},    {"+4", 4},     {"99999999999999", 2147483647},
      {"007", 7},
  };
  // clang-format on
  for (const auto& [text, value] : cases) EXPECT_EQ(macros::IntegerOfText(text), value) << text;
}

}  // namespace
