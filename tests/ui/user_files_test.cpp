// Files the user picks in a file dialog are written without the lock that
// the settings file and the macro folder share with the device service:
// after each export or import the user's folder holds exactly the files the
// user expects, while the data folder's files keep their lock files.

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "common/ControlRects.h"
#include "macros/model/MacroEntry.h"
#include "macros/model/MacroFile.h"
#include "platform/stdctl/FileDialog.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRules.h"
#include "tests/support/Geometry.h"
#include "tests/ui/support/ProgramHarness.h"

namespace {

using platform::IniAccess;
using platform::Rect;
using uitest::ProgramHarness;

const Rect kProfileImportButton = app::ControlRect(app::Ctl::kImport);
const Rect kProfileExportButton = app::ControlRect(app::Ctl::kExport);
const Rect kMacroPageButton = app::ControlRect(app::Ctl::kMacroPageBtn);
const Rect kMacroImportButton = app::ControlRect(app::Ctl::kMacroImport);
const Rect kMacroExportButton = app::ControlRect(app::Ctl::kMacroExport);

using testsupport::Centre;

// Every name below `folder`, with "/" after a folder's name.
std::set<std::string> Listing(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    std::string name = std::filesystem::relative(entry.path(), folder).string();
    if (entry.is_directory()) name += "/";
    names.insert(name);
  }
  return names;
}

// A user's profile file and macro file, written as another program would:
// without a lock file.
void WriteUserProfile(const std::string& path) {
  settings::MouseSettings s;
  settings::ClearSettings(s);
  for (int i = 0; i < settings::MouseSettings::kProfiles; ++i) settings::SetProfileDefaults(s, i);
  s.LedColor = 0x204060;
  ASSERT_TRUE(
      settings::WriteSettingsFile(s, path, platform::FileFlush::kNoFlush, IniAccess::kUpdateUnshared));
}
void WriteUserMacro(const std::string& path) {
  macros::MacroBlock block;
  block[0] = macros::MacroEntry::Key(0x05, true);
  ASSERT_TRUE(
      macros::WriteMacroFile(path, block, 1, 3, platform::FileFlush::kNoFlush, IniAccess::kUpdateUnshared));
}

// One macro in the library, written by the program's own code (so with the
// macro folder's lock file).
void SeedOneMacro(const ProgramHarness& p) {
  ProgramHarness::WriteFile(p.SettingsFile(), "[MACRO_LIST]\n0=Macro1\n");
  std::filesystem::create_directories(p.DataFolder() + "Macro");
  macros::MacroBlock block;
  block[0] = macros::MacroEntry::Key(0x04, true);
  ASSERT_TRUE(macros::WriteMacroFile(p.DataFolder() + "Macro/Macro1.macro", block, 1, 0));
}

TEST(UserFiles, ExportAndImportLeaveOnlyTheUserFileInTheUserFolder) {
  const struct {
    const char* what;
    bool macroPage;
    Rect button;
    const char* typed;     // typed into the dialog's name field, below the user's folder
    const char* userFile;  // present before the action (or written by it)
    bool userFileBefore;
    std::set<std::string> dataFolder;  // the data folder afterwards
  } cases[] = {
      {"profile export",
       false,
       kProfileExportButton,
       "saved",
       "saved.prof",
       false,
       {"Mouse.ini", "Mouse.ini.lock", "Macro/"}},
      {"profile import",
       false,
       kProfileImportButton,
       "my.prof",
       "my.prof",
       true,
       {"Mouse.ini", "Mouse.ini.lock", "Macro/"}},
      {"macro export",
       true,
       kMacroExportButton,
       "out",
       "out.macro",
       false,
       {"Mouse.ini", "Mouse.ini.lock", "Macro/", "Macro/Macro1.macro", "Macro/Macro1.macro.lock"}},
      {"macro import",
       true,
       kMacroImportButton,
       "Fire.macro",
       "Fire.macro",
       true,
       {"Mouse.ini", "Mouse.ini.lock", "Macro/", "Macro/Macro1.macro", "Macro/Macro1.macro.lock",
        "Macro/Fire.macro", "Macro/Fire.macro.lock"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramHarness p;
    const std::string userFolder = p.Root() + "stick/";
    std::filesystem::create_directories(userFolder);
    if (c.macroPage) SeedOneMacro(p);
    if (c.userFileBefore) {
      if (c.macroPage) {
        WriteUserMacro(userFolder + c.userFile);
      } else {
        WriteUserProfile(userFolder + c.userFile);
      }
    }
    settings::MouseSettings working;
    p.Run([&] {
      if (c.macroPage) p.ClickCentre(kMacroPageButton);
      p.H().Then([&] {
        CFileDialog* dialog = CFileDialog::FindOpen();
        ASSERT_NE(dialog, nullptr) << "no file dialog";
        Rect name = CFileDialog::kNameEditRect;
        dialog->ClientToScreen(&name);
        CWnd::FromHandle(::WindowFromPoint(Centre(name)))->SetWindowText(userFolder + c.typed);
        p.H().KeyPress(VK_RETURN);
      });
      p.ClickCentre(c.button);
      EXPECT_EQ(p.H().PendingSteps(), 0u) << "the dialog did not run its steps";
      working = p.Dialog()->Store().working();
    });
    EXPECT_EQ(Listing(userFolder), std::set<std::string>{c.userFile});
    EXPECT_EQ(Listing(p.DataFolder()), c.dataFolder);
    // The action did reach the files: an export wrote the library's macro or
    // the settings, an import took the user's.
    const std::string userPath = userFolder + c.userFile;
    if (c.macroPage) {
      macros::MacroBlock block;
      ASSERT_TRUE(
          macros::ReadMacroFile(c.userFileBefore ? p.DataFolder() + "Macro/Fire.macro" : userPath, block));
      EXPECT_EQ(block[0], macros::MacroEntry::Key(c.userFileBefore ? 0x05 : 0x04, true));
    } else {
      settings::MouseSettings user;
      settings::ReadSettingsFile(user, userPath, -1);
      if (c.userFileBefore) {
        EXPECT_EQ(working.LedColor, 0x204060);
      } else {
        EXPECT_EQ(user, working);
      }
    }
  }
}

}  // namespace
