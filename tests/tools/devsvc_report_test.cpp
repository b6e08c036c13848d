// The line printed for each received message, read from a data folder that
// the settings code itself wrote.

#include "common/Utf16Text.h"
#include "platform/ini/IniValue.h"
#include "settings/FactoryValues.h"
#include "settings/MouseSettings.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRules.h"
#include "tools/devsvc/service/AssignmentDecoder.h"
#include "tools/devsvc/service/MessageReport.h"
#include "tools/devsvc/service/ReportLine.h"

#include "devsvc_test_support.h"

#include <array>

namespace {

using platform::os::EndpointMessage;
using settings::MouseSettings;

class MessageReportTest : public devsvctest::ServiceFolders {
 protected:
  MessageReportTest() {
    for (int p = 0; p < MouseSettings::kProfiles; ++p) settings::SetProfileDefaults(record, p);
    record.Profile = 2;
    record.MouseButtons = 8;
    record.TrayEnabled = 1;
  }

  void Save() {
    ASSERT_TRUE(settings::WriteSettingsFile(record, SettingsFile(), platform::FileFlush::kNoFlush));
  }
  std::string Line(std::uint32_t message, std::int64_t wParam, std::int64_t lParam) {
    return devsvc::MessageReport(devsvc::DataFolder(data.path())).Describe({message, wParam, lParam});
  }
  // Appends a key line to the end of Mouse.ini (a section of its own).
  void AppendSection(const std::string& text) {
    devsvctest::WriteFile(SettingsFile(), devsvctest::ReadFile(SettingsFile()) + text);
  }

  MouseSettings record{};
};

TEST_F(MessageReportTest, AssignmentShowsTheDecodedSlot) {
  settings::ButtonAssignment& key = record.Profiles[2].Assignments[3];
  key.Function = 5;
  key.Param2 = 1;
  key.SetKeyEvent(0, 0, 0x04);
  settings::ButtonAssignment& macro = record.Profiles[0].Assignments[0];
  macro.Function = 6;
  macro.Param1 = 3;
  macro.Param2 = 0x42;
  macro.SetMacroNameText(u"Fire");
  record.Profiles[4].Assignments[7].Function = 115;
  Save();

  EXPECT_EQ(Line(0x513, 2, 3),
            "recv 0x513 assignment-changed wParam=2 lParam=3 | GROUP2 ButtonAssigned4 code=5 function=key "
            "Param1=1 Param2=1 usage=0x04 key=A press");
  EXPECT_EQ(Line(0x513, 0, 0),
            "recv 0x513 assignment-changed wParam=0 lParam=0 | GROUP ButtonAssigned1 code=6 function=macro "
            "Param1=3 Param2=66 loop=3 slot=2 name=\"Fire\"");
  EXPECT_EQ(Line(0x513, 4, 7),
            "recv 0x513 assignment-changed wParam=4 lParam=7 | GROUP4 ButtonAssigned8 code=115 "
            "function=switch-profile Param1=1 Param2=0 target=2");
  EXPECT_EQ(Line(0x513, 1, 5),
            "recv 0x513 assignment-changed wParam=1 lParam=5 | GROUP1 ButtonAssigned6 code=14 "
            "function=dpi-switch Param1=1 Param2=0");
}

// Which bytes each function's extra data is taken from.
TEST(AssignmentDecoder, ExtraDataOfEachFunction) {
  struct Case {
    std::uint8_t code, param1, param2, flags, usage;
    const char* words;
  };
  const Case cases[] = {
      {5, 1, 1, 0x80, 0x3A, "code=5 function=key Param1=1 Param2=1 usage=0x3A key=F1 release"},
      {5, 1, 1, 0x00, 0xF0, "code=5 function=key Param1=1 Param2=1 usage=0xF0 key=? press"},
      {9, 4, 7, 0x00, 0x02, "code=9 function=xshoot Param1=4 Param2=7 trigger=2"},
      {15, 3, 0, 0x00, 0x00, "code=15 function=dpi-shift Param1=3 Param2=0 step=3"},
      {101, 2, 5, 0x00, 150, "code=101 function=fire-key Param1=2 Param2=5 value=150"},
      {113, 1, 0, 0x00, 0x00, "code=113 function=switch-profile Param1=1 Param2=0 target=0"},
      {8, 1, 0, 0x00, 0x00, "code=8 function=unknown Param1=1 Param2=0"},
      {255, 1, 0, 0x00, 0x00, "code=255 function=unknown Param1=1 Param2=0"},
  };
  for (const Case& c : cases) {
    settings::ButtonAssignment assignment;
    assignment.Function = c.code;
    assignment.Param1 = c.param1;
    assignment.Param2 = c.param2;
    assignment.SetKeyEvent(0, c.flags, c.usage);
    devsvc::ReportLine line("");
    devsvc::AssignmentDecoder::Describe(assignment, line);
    EXPECT_EQ(line.str(), c.words);
  }
}

TEST_F(MessageReportTest, AssignmentOutsideTheRecordIsNamedNotRead) {
  Save();
  EXPECT_EQ(Line(0x513, 5, 0), "recv 0x513 assignment-changed wParam=5 lParam=0 | profile-out-of-range");
  EXPECT_EQ(Line(0x513, -1, 0), "recv 0x513 assignment-changed wParam=-1 lParam=0 | profile-out-of-range");
  EXPECT_EQ(Line(0x513, 0, 8), "recv 0x513 assignment-changed wParam=0 lParam=8 | slot-out-of-range");
}

TEST_F(MessageReportTest, DamagedBlockIsReportedAsSuch) {
  record.Profile = 0;
  Save();
  std::string text = devsvctest::ReadFile(SettingsFile());
  std::size_t at = text.find("ButtonAssigned2=");
  ASSERT_NE(at, std::string::npos);
  text[at + 20] = text[at + 20] == '0' ? '1' : '0';  // one digit of the block, so the checksum fails
  devsvctest::WriteFile(SettingsFile(), text);
  EXPECT_EQ(Line(0x513, 0, 1),
            "recv 0x513 assignment-changed wParam=0 lParam=1 | GROUP ButtonAssigned2 missing-or-bad");
  EXPECT_EQ(Line(0x512, 0, 0).substr(Line(0x512, 0, 0).find("buttons=")),
            "buttons=click,missing-or-bad,middle,button-4,button-5,dpi-switch,none,none");
}

TEST_F(MessageReportTest, SettingValuesOfEachMessage) {
  record.LedMode = 5;
  record.LedColor = 0x00FF8000;  // blue 255, green 128, red 0
  record.DPI = 3;
  record.Profiles[2].DPI = 3;
  record.AccelerationEnabled = 1;
  record.Acceleration = 7;
  record.DpiStages[1] = {1, 4, 9, 12};
  record.PollingRate = 8;
  record.AngleV = 128;
  record.LiftV = 1;
  record.WheelScrollLines = 3;
  record.DoubleClickSpeed = 20;
  Save();

  struct Case {
    EndpointMessage msg;
    const char* details;
  };
  // clang-format off
  const Case cases[] = {
      {{0x4CB, 0, 0},
       "lighting-changed wParam=0 lParam=0 | LedStateOn=1 LedColor=0xFF8000 rgb=0,128,255 LedMode=5 "
       "LED_MODE_INFO5 Direction=3 Brightness=10 Rate=9"},
      {{0x4CD, 0, 0}, "angle-lift-changed wParam=0 lParam=0 | AngleV=128 LiftV=1"},
      {{0x4FD, 0, 1}, "polling-rate-changed wParam=0 lParam=1 | PollingRate=8 interval-ms=8"},
      {{0x4FD, 0, 3},
       "polling-rate-changed wParam=0 lParam=3 | PollingRate=8 interval-ms=8 code-mismatch-expected=1"},
      {{0x50F, 0, 0}, "wheel-lines-changed wParam=0 lParam=0 | WheelScrollLines=3"},
      {{0x510, 0, 0}, "double-click-changed wParam=0 lParam=0 | DoubleClickSpeed=20"},
      {{0x511, 0, 0},
       "dpi-stage-chosen wParam=0 lParam=0 | DPI=3 Profile=2 GROUP2 DPI=3 DPI_INFO4 Separate=0 Level=10 "
       "LevelX=10 LevelY=10 dpi=3000"},
      {{0x511, 255, 255},
       "acceleration-changed wParam=255 lParam=255 | AccelerationEnabled=1 Acceleration=7 DPI=3 Profile=2 "
       "GROUP2 DPI=3 DPI_INFO4 Separate=0 Level=10 LevelX=10 LevelY=10 dpi=3000"},
      {{0x516, 1, 0},
       "dpi-level-changed wParam=1 lParam=0 | DPI=3 DPI_INFO2 Separate=1 Level=4 LevelX=9 LevelY=12 "
       "dpi-x=2500 dpi-y=4000"},
      {{0x516, 4, 0}, "dpi-level-changed wParam=4 lParam=0 | DPI=3 stage-out-of-range"},
      {{0x512, 0, 0},
       "profile-changed wParam=0 lParam=0 | Profile=2 GROUP2 DPI=3 "
       "buttons=click,menu,middle,button-4,button-5,dpi-switch,none,none"},
      {{0x4FF, 0, 0},
       "settings-applied wParam=0 lParam=0 | Profile=2 DPI=3 PollingRate=8 LedStateOn=1 LedMode=5 "
       "LedColor=0xFF8000 AngleV=128 LiftV=1 WheelScrollLines=3 DoubleClickSpeed=20 AccelerationEnabled=1 "
       "Acceleration=7 macros=0"},
      // Messages the service does not read anything for.
      {{0x505, 9, 3}, "device-profile wParam=9 lParam=3"},
      {{0x123, 1, 2}, "unknown wParam=1 lParam=2"},
  };
  // clang-format on
  for (const Case& c : cases) {
    char number[16];
    std::snprintf(number, sizeof number, "0x%03X ", c.msg.message);
    EXPECT_EQ(Line(c.msg.message, c.msg.wParam, c.msg.lParam), "recv " + std::string(number) + c.details);
  }
}

TEST_F(MessageReportTest, NotSetValuesAreShownAndNeverUsedAsIndex) {
  // An empty settings file: every key missing.
  devsvctest::WriteFile(SettingsFile(), "");
  EXPECT_EQ(Line(0x4CB, 0, 0),
            "recv 0x4CB lighting-changed wParam=0 lParam=0 | LedStateOn=-1 LedColor=0xFFFFFFFF LedMode=-1 "
            "LED_MODE_INFO1 missing-or-bad");
  EXPECT_EQ(Line(0x511, 0, 0),
            "recv 0x511 dpi-stage-chosen wParam=0 lParam=0 | DPI=-1 Profile=-1 GROUP DPI=-1 DPI_INFO2 "
            "missing-or-bad");
  EXPECT_EQ(Line(0x4FD, 0, 2),
            "recv 0x4FD polling-rate-changed wParam=0 lParam=2 | PollingRate=-1 interval-unknown");
}

TEST_F(MessageReportTest, WithoutSettingsFileEveryMessageSaysSo) {
  for (std::uint32_t message :
       {0x4CB, 0x4CD, 0x4FD, 0x4FF, 0x50F, 0x510, 0x511, 0x512, 0x513, 0x514, 0x516}) {
    std::string line = Line(message, 0, 0);
    EXPECT_EQ(line.substr(line.find(" | ")), " | no settings file") << line;
  }
}

class MacroReportTest : public MessageReportTest {
 protected:
  // A macro file with `entries` non-empty entries and the given keys.
  void WriteMacro(const std::string& name, int count, int loop, int entries) {
    std::array<std::uint8_t, 180> block{};
    for (int i = 0; i < entries; ++i) block[static_cast<std::size_t>(3 * i)] = 0x84;  // key press
    devsvctest::WriteFile(MacroFile(name), "[Setting]\nMacroFilePath=x\nCount=" + std::to_string(count) +
                                               "\nLoopTime=" + std::to_string(loop) + "\nMacroSetting_0=" +
                                               platform::EncodeIniBlock(block.data(), block.size()) + "\n");
  }
};

TEST_F(MacroReportTest, SlotOfTheMacroListAndItsFile) {
  Save();
  AppendSection("[MACRO_LIST]\n0=Fire\n1=\n2=Say \"hi\"\x01\n3=../escape\n4=Gone\n5=Broken\n");
  WriteMacro("Fire", 3, 5, 3);
  WriteMacro("Say \"hi\"\x01", 1, 0, 1);
  WriteMacro("../escape", 9, 9, 9);  // lands at data/escape.macro, outside the macro folder
  devsvctest::WriteFile(MacroFile("Broken"), "[Setting]\nCount=2\nMacroSetting_0=0000\n");

  struct Case {
    std::int64_t slot;
    std::int64_t deleted;
    const char* line;
  };
  const Case cases[] = {
      {0, 0,
       "recv 0x514 macro-changed wParam=0 lParam=0 | MACRO_LIST 0=\"Fire\" Count=3 LoopTime=5 block=ok "
       "entries=3"},
      {2, 0,
       "recv 0x514 macro-changed wParam=2 lParam=0 | MACRO_LIST 2=\"Say \\\"hi\\\"\\x01\" Count=1 LoopTime=0 "
       "block=ok entries=1"},
      {1, 0, "recv 0x514 macro-changed wParam=1 lParam=0 | MACRO_LIST 1=\"\" free-slot"},
      {3, 0, "recv 0x514 macro-changed wParam=3 lParam=0 | MACRO_LIST 3=\"../escape\" unsafe-name"},
      {4, 1, "recv 0x514 macro-deleted wParam=4 lParam=1 | MACRO_LIST 4=\"Gone\" file=missing"},
      {5, 0,
       "recv 0x514 macro-changed wParam=5 lParam=0 | MACRO_LIST 5=\"Broken\" Count=2 LoopTime=-1 "
       "block=missing-or-bad"},
      {-1, 0, "recv 0x514 macro-changed wParam=-1 lParam=0 | MACRO_LIST not-listed"},
      {20, 0, "recv 0x514 macro-changed wParam=20 lParam=0 | MACRO_LIST slot-out-of-range"},
  };
  for (const Case& c : cases) EXPECT_EQ(Line(0x514, c.slot, c.deleted), c.line);
}

}  // namespace
