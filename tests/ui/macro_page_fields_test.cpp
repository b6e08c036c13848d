// The macro page's loop switch and number fields in the running program:
// the switch is announced to the device service, the end of a recording
// gives the loop count field back, and both fields are drawn in the
// default face whatever face the language file names for captions.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/ClrEdit.h"
#include "macros/model/MacroFile.h"
#include "skin/CaptionFace.h"
#include "tests/ui/support/ProgramHarness.h"

namespace {

using app::Ctl;
using platform::Rect;
using platform::os::EndpointMessage;
using uitest::ProgramHarness;

// One macro "Loop" of one key press, listed in slot 1 (slot 0 free).
class MacroPageFields : public ::testing::Test {
 protected:
  ProgramHarness p;
  std::string file = p.DataFolder() + "Macro/Loop.macro";

  void SetUp() override {
    ProgramHarness::WriteFile(p.SettingsFile(), "[MACRO_LIST]\n1=Loop\n");
    std::filesystem::create_directories(p.DataFolder() + "Macro");
    macros::MacroBlock block;
    block[0] = macros::MacroEntry::Key(0x04, true);
    ASSERT_TRUE(macros::WriteMacroFile(file, block, 1, 0));
  }
  void Click(Ctl c) { p.Click(c); }
  bool Enabled(Ctl c) { return p.Dialog()->Controls().Window(c)->IsWindowEnabled(); }
  void Enter() {
    Click(Ctl::kMacroPageBtn);
    p.ServiceReceived();
  }
};

TEST_F(MacroPageFields, LoopSwitchIsAnnouncedWithTheMacrosSlot) {
  p.Run([&] {
    Enter();
    for (const char* stored : {"LoopTime=1", "LoopTime=0"}) {
      Click(Ctl::kLoopSwitch);
      EXPECT_NE(ProgramHarness::ReadFile(file).find(stored), std::string::npos) << stored;
      EXPECT_EQ(p.ServiceReceived(), (std::vector<EndpointMessage>{{0x514, 1, 0}})) << stored;
    }
  });
}

TEST_F(MacroPageFields, StopRecordingGivesTheLoopCountFieldBack) {
  p.Run([&] {
    Enter();
    // Looping switched on and off again: the field is disabled.
    Click(Ctl::kLoopSwitch);
    Click(Ctl::kLoopSwitch);
    ASSERT_FALSE(Enabled(Ctl::kLoopCountField));
    Click(Ctl::kRecordStart);
    EXPECT_FALSE(Enabled(Ctl::kLoopCountField));
    Click(Ctl::kRecordStop);
    EXPECT_TRUE(Enabled(Ctl::kLoopCountField));
    EXPECT_TRUE(Enabled(Ctl::kLoopSwitch));
  });
}

TEST_F(MacroPageFields, NumberFieldsUseTheDefaultFaceNotTheCaptionFace) {
  std::string strings = ProgramHarness::ReadFile(p.ProgramFolder() + "Strings.xml");
  const std::size_t at = strings.find("<FONT>");
  ASSERT_NE(at, std::string::npos);
  strings.replace(at, strings.find("</FONT>") - at, "<FONT>DejaVu Serif");
  ProgramHarness::WriteFile(p.ProgramFolder() + "Strings.xml", strings);
  p.Run([&] {
    Enter();
    for (Ctl c : {Ctl::kDelayField, Ctl::kLoopCountField}) {
      const CClrEdit* field = p.Dialog()->Controls().Field(c);
      ASSERT_NE(field, nullptr);
      EXPECT_EQ(field->FieldFont().faceName, "") << int(c);
    }
    // The captions keep the face the language file names.
    EXPECT_EQ(CaptionFaceName(), "DejaVu Serif");
  });
}

}  // namespace
