// The virtual-key/HID usage table and the key names of macro entries.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "macros/KeyTables.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(KeyTablesTest, UsageRoundTripsOverEveryRow) {
  std::set<unsigned> usages;
  for (unsigned vk = 0; vk < 256; ++vk) {
    const unsigned usage = UsageOfVirtualKey(vk);
    if (usage == 0) continue;
    EXPECT_TRUE(usages.insert(usage).second) << "usage used twice: " << usage;
    EXPECT_EQ(VirtualKeyOfUsage(usage), vk) << std::hex << vk;
  }
  EXPECT_EQ(usages.size(), 104u);
  for (unsigned usage = 0; usage < 256; ++usage)
    if (!usages.count(usage)) {
      EXPECT_EQ(VirtualKeyOfUsage(usage), 0u) << std::hex << usage;
    }
}

TEST(KeyTablesTest, KnownKeys) {
  struct Case {
    unsigned vk;
    unsigned usage;
    const char* name;
  };
  const Case cases[] = {
      {0x41, 0x04, "A"},          {0x5A, 0x1D, "Z"},          {0x30, 0x27, "0"},
      {0x31, 0x1E, "1"},          {0xA3, 0xE4, "Right Ctrl"}, {0x6C, 0x58, "Num Enter"},
      {0x08, 0x2A, "Backspace"},  {0x0D, 0x28, "Enter"},      {0x13, 0x48, "Pause/Break"},
      {0x20, 0x2C, "Space Bar"},  {0x60, 0x62, "Num 0"},      {0x69, 0x61, "Num 9"},
      {0x6E, 0x63, "Num del"},    {0x70, 0x3A, "F1"},         {0x7B, 0x45, "F12"},
      {0x5B, 0xE3, "Win"},        {0x5C, 0xE7, "Win"},        {0xA5, 0xE6, "Right Alt"},
      {0xC0, 0x35, "~"},          {0xDC, 0x31, "\\"},         {0xDE, 0x34, "'"},
      {0xAD, 0x00, "Mute"},       // named, but no usage
      {0x2C, 0x00, "PrtScr"},     {0xFB, 0x00, "DPad NW"},
      {0x2A, 0x46, ""},           // a usage, but no name
      {0x00, 0x00, ""},           {0x03, 0x00, ""},           {0xFF, 0x00, ""},
      {0x1000, 0x00, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UsageOfVirtualKey(c.vk), c.usage) << std::hex << c.vk;
    EXPECT_EQ(MacroKeyName(c.vk, "/nonexistent/Strings.xml"), c.name) << std::hex << c.vk;
  }
  EXPECT_EQ(VirtualKeyOfUsage(0), 0u);
}

TEST(KeyTablesTest, MouseButtonsAreNamedByLanguageTexts) {
  const testsupport::TempFolder folder("keys");
  const std::string file = folder.Write(
      "Strings.xml",
      "<L><BUTTONPAGE><CLICK>Left</CLICK><MENU>Right</MENU><MIDDLE>Middle</MIDDLE>"
      "</BUTTONPAGE></L>");
  EXPECT_EQ(MacroKeyName(1, file), "Left");
  EXPECT_EQ(MacroKeyName(2, file), "Right");
  EXPECT_EQ(MacroKeyName(4, file), "Middle");
  EXPECT_EQ(MacroKeyName(3, file), "");
}

}  // namespace
