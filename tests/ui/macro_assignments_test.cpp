// Buttons that play a macro, in the running program: what the device
// service reads after a profile switch, and what the buttons play and say
// after the macro library changed (rename, delete, a new macro).

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/BitmapBtn.h"
#include "macros/model/MacroFile.h"
#include "platform/stdctl/MessageBoxDlg.h"
#include "common/Utf16Text.h"
#include "tests/support/Geometry.h"
#include "tests/ui/support/ProgramHarness.h"

namespace {

using app::Ctl;
using platform::Rect;
using platform::os::EndpointMessage;
using testsupport::Centre;
using uitest::ProgramHarness;

constexpr std::uint8_t kMacro = 6;
constexpr std::uint8_t kOff = 7;

// What one assignment plays, as the file holds it.
struct Plays {
  int function;
  int slot;  // Param2
  std::string name;
  bool operator==(const Plays&) const = default;
};
void PrintTo(const Plays& p, std::ostream* os) { *os << "{" << p.function << ", " << p.slot << ", " << p.name << "}"; }

class MacroAssignments : public ::testing::Test {
 protected:
  ProgramHarness p;

  // Factory settings with `assign` applied, the library `listed` in slots
  // 0..., and a macro file for each listed name.
  void Seed(const std::function<void(settings::MouseSettings&)>& assign, const std::vector<std::string>& listed) {
    ASSERT_TRUE(p.WriteFactorySettings(assign));
    std::string list = "[MACRO_LIST]\n";
    for (std::size_t i = 0; i < listed.size(); ++i) list += std::to_string(i) + "=" + listed[i] + "\n";
    ProgramHarness::WriteFile(p.SettingsFile(), ProgramHarness::ReadFile(p.SettingsFile()) + list);
    std::filesystem::create_directories(p.DataFolder() + "Macro");
    for (const std::string& name : listed) {
      macros::MacroBlock block;
      block[0] = macros::MacroEntry::Key(0x04, true);
      ASSERT_TRUE(macros::WriteMacroFile(p.DataFolder() + "Macro/" + name + ".macro", block, 1, 0));
    }
  }
  static void PlayMacro(settings::MouseSettings& s, int profile, int slot, int librarySlot,
                        const std::string& name) {
    settings::ButtonAssignment& a = s.Profiles[std::size_t(profile)].Assignments[std::size_t(slot)];
    a.Function = kMacro;
    a.Param2 = std::uint8_t(librarySlot);
    a.SetMacroNameText(settings::Utf8ToUtf16(name));
  }
  Plays Saved(int profile, int slot) {
    const settings::MouseSettings s = p.SavedSettings();
    const settings::ButtonAssignment& a = s.Profiles[std::size_t(profile)].Assignments[std::size_t(slot)];
    return {a.Function, a.Param2, settings::Utf16ToUtf8(a.MacroNameText())};
  }
  std::string Caption(int slot) { return p.Dialog()->Controls().Button(Ctl::kAssign1 + slot)->GetCaption(); }
  void Click(Ctl c) { p.Click(c); }
  void OpenMacroPage() {
    Click(Ctl::kMacroPageBtn);
    p.ServiceReceived();
  }
  void RenameTo(const std::string& name) {
    p.H().Then([&] {
      p.H().KeyPress(VK_END);
      p.H().KeyDown(VK_SHIFT);
      p.H().KeyPress(VK_HOME);
      p.H().KeyUp(VK_SHIFT);
      p.H().TypeText(name);
      const Rect r = CWnd::FromHandle(p.H().VisibleTopLevels().front())->GetWindowRect();
      p.H().Click({r.left + 217, r.top + 263});  // OK
    });
    Click(Ctl::kMacroRename);
  }
  void DeleteCurrent() {
    p.H().Then([&] {
      CMessageBoxDlg* box = CMessageBoxDlg::FindOpen();
      ASSERT_NE(box, nullptr);
      p.H().Click(Centre(box->ButtonScreenRect(IDOK)));
    });
    Click(Ctl::kMacroDelete);
  }
  // Makes row `row` of the macro name list the current macro.
  void ChooseListedMacro(int row) {
    Click(Ctl::kMacroName);
    ASSERT_TRUE(p.Dialog()->HasMacroNameList());
    const Rect r = CWnd::FromHandle(p.H().VisibleTopLevels().front())->GetWindowRect();
    p.H().Click({r.left + 20, r.top + 1 + 20 * row + 10});
    p.H().Pump();
    p.ServiceReceived();
  }
  // Back on the buttons page, as the user looks at the captions.
  void ShowButtonsPage() {
    Click(Ctl::kMacroBack);
    Click(Ctl::kButtonsPageBtn);
  }
};

// ---- a profile switch --------------------------------------------------------------

TEST_F(MacroAssignments, ProfileSwitchSavesTheAssignmentsAsTheNewProfileShowsThem) {
  Seed(
      [](settings::MouseSettings& s) {
        PlayMacro(s, 1, 3, 0, "Old name");  // listed now as "Jump"
        PlayMacro(s, 1, 4, 5, "Gone");      // beyond the library: shown switched off
      },
      {"Jump"});
  p.Run([&] {
    Click(Ctl::kButtonsPageBtn);
    p.ServiceReceived();
    Click(Ctl::kProfileTab2);
    ASSERT_EQ(Caption(3), "Jump");
    ASSERT_EQ(Caption(4), "Disabled");
    // What the service reads on 0x512 is what the page shows.
    EXPECT_EQ(p.ServiceReceived(), (std::vector<EndpointMessage>{{0x512, 0, 0}}));
    EXPECT_EQ(Saved(1, 3), (Plays{kMacro, 0, "Jump"}));
    EXPECT_EQ(Saved(1, 4).function, kOff);
  });
}

// ---- the library changes --------------------------------------------------------------

TEST_F(MacroAssignments, RenamedMacroIsNamedAndPlayedByItsButtonsInEveryProfile) {
  // Slot 0 is free: the new name goes there, before "Reload".
  Seed(
      [](settings::MouseSettings& s) {
        PlayMacro(s, 0, 3, 1, "Jump shot");
        PlayMacro(s, 2, 5, 1, "Jump shot");
        PlayMacro(s, 0, 4, 0, "Reload");
      },
      {"", "Reload", "Jump shot"});
  p.Run([&] {
    OpenMacroPage();
    ChooseListedMacro(1);
    ASSERT_EQ(p.Dialog()->Controls().Button(Ctl::kMacroName)->GetCaption(), "Jump shot");
    RenameTo("Dash");
    EXPECT_EQ(Saved(0, 3), (Plays{kMacro, 0, "Dash"}));
    EXPECT_EQ(Saved(2, 5), (Plays{kMacro, 0, "Dash"}));
    EXPECT_EQ(Saved(0, 4), (Plays{kMacro, 1, "Reload"}));
    const std::vector<EndpointMessage> told = p.ServiceReceived();
    for (const EndpointMessage m : {EndpointMessage{0x513, 0, 3}, EndpointMessage{0x513, 2, 5},
                                    EndpointMessage{0x513, 0, 4}})
      EXPECT_NE(std::find(told.begin(), told.end(), m), told.end()) << m.wParam << " " << m.lParam;
    ShowButtonsPage();
    EXPECT_EQ(Caption(3), "Dash");
    EXPECT_EQ(Caption(4), "Reload");
  });
}

TEST_F(MacroAssignments, DeletedMacroSwitchesItsButtonsOffAndANewMacroTakesNoButton) {
  Seed(
      [](settings::MouseSettings& s) {
        PlayMacro(s, 0, 3, 0, "Jump shot");
        PlayMacro(s, 0, 4, 1, "Reload");
        PlayMacro(s, 3, 2, 0, "Jump shot");
      },
      {"Jump shot", "Reload"});
  p.Run([&] {
    OpenMacroPage();
    DeleteCurrent();  // "Jump shot", the first macro
    const std::vector<EndpointMessage> told = p.ServiceReceived();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), (EndpointMessage{0x514, 0, 1}));
    // Each button whose assignment changed is announced.
    for (const EndpointMessage m : {EndpointMessage{0x513, 0, 3}, EndpointMessage{0x513, 0, 4},
                                    EndpointMessage{0x513, 3, 2}})
      EXPECT_NE(std::find(told.begin(), told.end(), m), told.end()) << m.message << " " << m.wParam << " " << m.lParam;
    EXPECT_EQ(Saved(0, 3).function, kOff);
    EXPECT_EQ(Saved(3, 2).function, kOff);
    EXPECT_EQ(Saved(0, 4), (Plays{kMacro, 0, "Reload"}));

    // A new macro goes to the free slot 0, before "Reload".
    Click(Ctl::kMacroNew);
    EXPECT_EQ(Saved(0, 4), (Plays{kMacro, 1, "Reload"}));
    EXPECT_EQ(Saved(0, 3).function, kOff);
    ShowButtonsPage();
    EXPECT_EQ(Caption(3), "Disabled");
    EXPECT_EQ(Caption(4), "Reload");
  });
}

}  // namespace
