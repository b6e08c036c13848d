// Captions of the assignment buttons: labels of the function codes, key
// names, macro names and the repair of a macro slot past the library.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "buttons/model/AssignmentCaptions.h"
#include "buttons/model/KeyName.h"
#include "common/Utf16Text.h"
#include "support/ButtonsTestSupport.h"

namespace {

using buttons::AssignmentCaption;
using buttons::ShowAssignmentCaptions;
using buttonstest::FakeText;
using buttonstest::PageText;
using settings::ButtonAssignment;

ButtonAssignment WithFunction(int code) {
  ButtonAssignment a;
  a.Function = static_cast<std::uint8_t>(code);
  return a;
}

TEST(AssignmentCaptionTest, EveryFunctionCodeWithALabelShowsItsTextAndTheRestNothing) {
  const std::map<int, std::string> labels = {
      {1, "CLICK"},          {2, "MENU"},         {3, "MIDDLE"},         {4, "DBCLICK"},
      {7, "OFFBUTTON"},      {9, "XSHOOT"},       {10, "BUTTON4"},       {11, "BUTTON5"},
      {12, "DPIUP"},         {13, "DPIDOWN"},     {14, "DPISWITCH"},     {15, "DPISHIFT"},
      {21, "GAMEKEY"},       {23, "PROFILEUP"},   {24, "PROFILEDOWN"},   {32, "PLAYPAUSE"},
      {33, "STOP"},          {34, "PREVIOUS"},    {35, "NEXT"},          {37, "VOLUMEUP"},
      {38, "VOLUMEDOWN"},    {39, "MUTE"},        {48, "SCROLLUP"},      {49, "SCROLLDOWN"},
      {50, "SCROLLLEFT"},    {51, "SCROLLRIGHT"}, {64, "CUT"},           {65, "COPY"},
      {66, "PASTE"},         {67, "UNDO"},        {68, "SELECTALL"},     {69, "FIND"},
      {70, "NEW"},           {71, "PRINT"},       {72, "SAVE"},          {80, "SWAP_WINDOWS"},
      {81, "CLOSE_WINDOWS"}, {82, "LOCK_PC"},     {83, "OPEN_EXPLORER"}, {84, "RUN"},
      {85, "SHOW_DESKTOP"},  {96, "DPIFUN"},      {99, "HANDSWITCH"},    {100, "LEDSWITCH"},
      {101, "GUNFIREKEY"},   {113, "SHIFT1"},     {114, "SHIFT2"},       {115, "SHIFT3"},
      {116, "SHIFT4"},       {117, "SHIFT5"},
  };
  const std::vector<std::string> noMacros;
  for (int code = 0; code < 256; ++code) {
    if (code == 5 || code == 6) continue;  // named from their data
    ButtonAssignment a = WithFunction(code);
    const ButtonAssignment before = a;
    const auto label = labels.find(code);
    const std::string expected = label == labels.end() ? "" : PageText(label->second);
    EXPECT_EQ(AssignmentCaption(a, noMacros, FakeText()), expected) << "code " << code;
    EXPECT_EQ(a, before) << "code " << code;
  }
}

TEST(AssignmentCaptionTest, KeyAssignmentIsNamedByItsKey) {
  struct Case {
    std::uint8_t usage;
    const char* caption;
  };
  // clang-format off
  const Case cases[] = {
      {0x04, "A"},       {0x1D, "Z"},      {0x1E, "1"},     {0x27, "0"},
      {0x58, "Enter"},   {0x28, "Enter"},  {0x53, "Numlock"}, {0x62, "Num0"},
      {0x2C, "Space"},   {0x3A, "F1"},     {0xE4, "RCtrl"}, {0xE1, "LShift"},
      {0x33, ";"},       {0x35, "`"},      {0x31, "\\"},    {0x34, "'"},
      {0xE3, ""},        // the left Windows key types nothing
      {0x00, "key"},     // no key
      {0x70, "key"},     // a usage outside the table
  };
  // clang-format on
  for (const Case& c : cases) {
    ButtonAssignment a = WithFunction(5);
    a.SetKeyEvent(0, 0, c.usage);
    EXPECT_EQ(AssignmentCaption(a, {}, FakeText()), c.caption) << std::hex << int(c.usage);
  }
}

TEST(KeyNameTest, FixedNamesAndTheUnshiftedCharacterOfTheUsLayout) {
  struct Case {
    unsigned vk;
    const char* name;
  };
  // clang-format off
  const Case cases[] = {
      {0x08, "Backspace"}, {0x09, "Tab"},     {0x0C, "Clear"},  {0x10, "Shift"},
      {0x11, "Ctrl"},      {0x12, "Alt"},     {0x13, "Pause"},  {0x14, "CapsLock"},
      {0x1B, "Esc"},       {0x21, "PageUp"},  {0x28, "Down"},   {0x29, "Select"},
      {0x2A, "Print"},     {0x2B, "Exe"},     {0x2C, "Snapshot"}, {0x2D, "Ins"},
      {0x2E, "Del"},       {0x2F, "Help"},    {0x65, "Num5"},   {0x6A, "Num*"},
      {0x6B, "Num+"},      {0x6C, "Enter"},   {0x6D, "Num-"},   {0x6E, "Num."},
      {0x6F, "Num/"},      {0x7B, "F12"},     {0x91, "Scrl"},   {0xA5, "RAlt"},
      {'Q', "Q"},          {'7', "7"},        {0xBA, ";"},      {0xBB, "="},
      {0xBC, ","},         {0xBD, "-"},       {0xBE, "."},      {0xBF, "/"},
      {0xC0, "`"},         {0xDB, "["},       {0xDC, "\\"},     {0xDD, "]"},
      {0xDE, "'"},         {0x5B, ""},        {0x5D, ""},       {0xAD, ""},
      {0x00, ""},          {0x7C, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(buttons::KeyName(c.vk), c.name) << std::hex << c.vk;
    EXPECT_EQ(buttons::CapturedKeyName(c.vk), c.name) << std::hex << c.vk;
  }
  // The capture dialog's one difference.
  EXPECT_EQ(buttons::KeyName(0x90), "Numlock");
  EXPECT_EQ(buttons::CapturedKeyName(0x90), "Numl");
}

TEST(AssignmentCaptionTest, MacroAssignmentIsNamedFromTheLibraryOrRepaired) {
  const std::vector<std::string> three = {"Fire", "Reload", "Sprint"};
  struct Case {
    std::vector<std::string> names;
    std::uint8_t param2;
    std::string caption;
    std::uint8_t functionAfter;
    std::u16string macroNameAfter;
  };
  // clang-format off
  const Case cases[] = {
      {{}, 0, PageText("MACROCOMMAND"), 6, u"old"},  // empty library: left alone
      {{}, 5, PageText("MACROCOMMAND"), 6, u"old"},
      {three, 0, "Fire", 6, u"Fire"},
      {three, 0x42, "Sprint", 6, u"Sprint"},  // readers use the low six bits
      {three, 3, PageText("OFFBUTTON"), 7, u"old"},  // past the library: switched off
      {three, 0x3F, PageText("OFFBUTTON"), 7, u"old"},
      {{"Füße"}, 0, "Füße", 6, u"Füße"},
  };
  // clang-format on
  for (const Case& c : cases) {
    ButtonAssignment a = WithFunction(6);
    a.Param1 = 4;
    a.Param2 = c.param2;
    a.SetMacroNameText(u"old");
    ButtonAssignment expected = a;
    expected.Function = c.functionAfter;
    expected.SetMacroNameText(c.macroNameAfter);
    EXPECT_EQ(AssignmentCaption(a, c.names, FakeText()), c.caption) << int(c.param2);
    EXPECT_EQ(a, expected) << int(c.param2);
  }
}

TEST(ShowAssignmentCaptionsTest, FactorySettingsCaptionTheSixButtons) {
  auto settings = buttonstest::FactorySettings();
  const auto before = *settings;
  const auto captions = ShowAssignmentCaptions(*settings, {}, FakeText());
  const std::array<std::string, 6> expected = {PageText("CLICK"),   PageText("MENU"),
                                               PageText("MIDDLE"),  PageText("BUTTON4"),
                                               PageText("BUTTON5"), PageText("DPISWITCH")};
  EXPECT_EQ(captions, expected);
  EXPECT_EQ(*settings, before);
}

TEST(ShowAssignmentCaptionsTest, CaptionsComeFromTheCurrentProfileAndNeverFromSlotsSevenAndEight) {
  auto settings = buttonstest::FactorySettings(3);
  auto& profile = settings->Profiles[3].Assignments;
  profile[0].Function = 39;
  profile[5].Function = 6;  // a macro past the one-name library
  profile[5].Param2 = 4;
  profile[6].Function = 6;  // slot 7 has no button: not captioned, not repaired
  profile[6].Param2 = 4;
  settings->Profiles[0].Assignments[0].Function = 2;

  const auto captions = ShowAssignmentCaptions(*settings, {"Only"}, FakeText());
  EXPECT_EQ(captions[0], PageText("MUTE"));
  EXPECT_EQ(captions[1], PageText("MENU"));
  EXPECT_EQ(captions[5], PageText("OFFBUTTON"));
  EXPECT_EQ(profile[5].Function, 7);
  EXPECT_EQ(profile[6].Function, 6);
  EXPECT_EQ(settings->Profiles[0].Assignments[0].Function, 2);
}

}  // namespace
