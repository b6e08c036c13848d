// The library list in section "MACRO_LIST" of the settings file, the names a
// macro may have, and new names with gaps.

#include <gtest/gtest.h>

#include "macros/model/MacroLibrary.h"
#include "tests/macros/support/ModelTestSupport.h"

namespace {

using macros::MacroLibrary;
using macrotest::TempFolder;

struct LibraryFixture : ::testing::Test {
  TempFolder dir;
  std::string settings = dir / "Mouse.ini";
  MacroLibrary library{settings, dir.prefix()};

  std::string Slot(int slot) {
    return settings::IniFile(settings).GetString("MACRO_LIST", std::to_string(slot), "<none>");
  }
};

TEST_F(LibraryFixture, LoadSkipsFreeSlotsAndUnusableNames) {
  macrotest::WriteFile(settings,
                       "[MACRO_LIST]\n0=First\n2=Second\n3=../../etc/x\n4=..\n5=a\\b\n"
                       "7=Third\n19=Last\n20=Beyond\n");
  EXPECT_EQ(library.LoadMacroList(), 4);
  EXPECT_EQ(library.names(), (std::vector<std::string>{"First", "Second", "Third", "Last"}));
  EXPECT_EQ(library.IndexOf("Third"), 2);
  EXPECT_EQ(library.FindMacroSlot("Third"), 7);
  EXPECT_EQ(library.FindMacroSlot("third"), -1);  // exact, with case
  EXPECT_EQ(library.FindMacroSlot("Beyond"), -1);
  EXPECT_EQ(library.MacroFilePath("../../etc/x"), "");
}

TEST_F(LibraryFixture, AddFillsTheFirstFreeSlotUntilFull) {
  macrotest::WriteFile(settings, "[MACRO_LIST]\ncount=5\n0=A\n2=B\n");
  EXPECT_TRUE(library.AddMacroName("C"));
  EXPECT_EQ(Slot(1), "C");
  EXPECT_TRUE(library.AddMacroName("A"));  // the same name may be listed twice
  EXPECT_EQ(Slot(3), "A");
  EXPECT_EQ(settings::IniFile(settings).GetString("MACRO_LIST", "count", ""), "5");

  for (int i = 4; i < MacroLibrary::kSlots; ++i) EXPECT_TRUE(library.AddMacroName("M" + std::to_string(i)));
  EXPECT_FALSE(library.AddMacroName("Extra"));
  EXPECT_EQ(library.LoadMacroList(), 20);
  EXPECT_TRUE(library.IsFull());
  EXPECT_EQ(library.FindMacroSlot("Extra"), -1);
}

TEST_F(LibraryFixture, RemoveEmptiesTheFirstExactMatch) {
  macrotest::WriteFile(settings, "[MACRO_LIST]\n0=A\n1=B\n2=A\n3=b\n");
  library.RemoveMacroName("A");
  EXPECT_EQ(Slot(0), "");
  EXPECT_EQ(Slot(2), "A");
  EXPECT_EQ(library.names(), (std::vector<std::string>{"B", "A", "b"}));
  library.RemoveMacroName("missing");
  EXPECT_EQ(library.size(), 3);
}

TEST_F(LibraryFixture, NewNameTakesTheFirstGap) {
  macrotest::WriteFile(dir / "Macro1.macro", "");
  macrotest::WriteFile(dir / "Macro3.macro", "");
  EXPECT_EQ(library.NewMacroName("Macro"), "Macro2");
  macrotest::WriteFile(dir / "Macro2.macro", "");
  EXPECT_EQ(library.NewMacroName("Macro"), "Macro4");
  EXPECT_EQ(library.NewMacroName("Other"), "Other1");
  EXPECT_EQ(library.NewMacroName("a/b"), "");
}

TEST(MacroLibraryTest, UsableNames) {
  // clang-format off
  const std::pair<std::string, bool> cases[] = {
      {"Fire", true},         {"Macro 2", true},     {"Fire.v2", true},
      {"\xe5\xae\x8f", true},  // UTF-8 text
      {"", false},            {".", false},          {"..", false},
      {"a/b", false},         {"/abs", false},       {"a\\b", false},
      {std::string("a\0b", 3), false},               {"tab\there", false},
      {"line\nbreak", false}, {"del\x7f", false},    {" lead", false},
      {"trail ", false},
      // Room for the extension and the files written beside it.
      {std::string(200, 'm'), true}, {std::string(201, 'm'), false},
  };
  // clang-format on
  for (const auto& [name, usable] : cases) EXPECT_EQ(MacroLibrary::IsValidMacroName(name), usable) << name;
}

TEST_F(LibraryFixture, NotifyPostsTheSlot) {
  macrotest::WriteFile(settings, "[MACRO_LIST]\n3=Fire\n");
  macrotest::RecordingNotifier notifier;
  EXPECT_TRUE(library.NotifyMacroChanged(&notifier, "Fire", false));
  EXPECT_TRUE(library.NotifyMacroChanged(&notifier, "Gone", true));
  EXPECT_FALSE(library.NotifyMacroChanged(nullptr, "Fire", false));
  EXPECT_EQ(notifier.posted, (std::vector<macrotest::Posted>{{0x514, 3, 0}, {0x514, -1, 1}}));
}

}  // namespace
