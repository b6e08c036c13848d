// The macro library on the macro page of the running program: new macros
// named after the first free number, import from another folder with its
// announcement, deleting the only macro, the macro name list, and the
// buttons usable with an empty library.

#include <filesystem>

#include <gtest/gtest.h>

#include "common/ControlRects.h"
#include "controls/BitmapBtn.h"
#include "macros/controls/ListBoxEx.h"
#include "macros/controls/MacroNameMenu.h"
#include "macros/model/MacroFile.h"
#include "platform/ini/IniStore.h"
#include "platform/stdctl/FileDialog.h"
#include "platform/stdctl/MessageBoxDlg.h"
#include "skin/LanguageStrings.h"
#include "tests/support/Geometry.h"
#include "tests/ui/support/ProgramHarness.h"

namespace {

using platform::Rect;
using uitest::ProgramHarness;

const Rect kMacroPageButton = app::ControlRect(app::Ctl::kMacroPageBtn);
const Rect kNameButton = app::ControlRect(app::Ctl::kMacroName);
const Rect kNewButton = app::ControlRect(app::Ctl::kMacroNew);
const Rect kDeleteButton = app::ControlRect(app::Ctl::kMacroDelete);
const Rect kRenameButton = app::ControlRect(app::Ctl::kMacroRename);
const Rect kImportButton = app::ControlRect(app::Ctl::kMacroImport);
const Rect kExportButton = app::ControlRect(app::Ctl::kMacroExport);
constexpr std::uint32_t kMacroChanged = 0x514;

std::string MacroFolder(const ProgramHarness& p) { return p.DataFolder() + "Macro/"; }

// Writes a macro file of `entries` key presses and lists the names in slots 0...
void SeedLibrary(const ProgramHarness& p, const std::vector<std::string>& listed,
                 const std::vector<std::string>& files) {
  std::string list = "[MACRO_LIST]\n";
  for (std::size_t i = 0; i < listed.size(); ++i) list += std::to_string(i) + "=" + listed[i] + "\n";
  ProgramHarness::WriteFile(p.SettingsFile(), list);
  std::filesystem::create_directories(MacroFolder(p));
  for (const std::string& name : files) {
    macros::MacroBlock block;
    block[0] = macros::MacroEntry::Key(0x04, true);
    ASSERT_TRUE(macros::WriteMacroFile(MacroFolder(p) + name + ".macro", block, 1, 0));
  }
}

std::string SettingsText(const ProgramHarness& p) { return ProgramHarness::ReadFile(p.SettingsFile()); }

std::string NameCaption(const ProgramHarness& p) {
  return p.Dialog()->Controls().Button(app::Ctl::kMacroName)->GetCaption();
}

bool Enabled(const ProgramHarness& p, app::Ctl c) {
  return p.Dialog()->Controls().Window(c)->IsWindowEnabled();
}

using testsupport::Centre;

// Puts `text` into the open file dialog's name field and presses Enter.
void ChooseInFileDialog(ProgramHarness& p, const std::string& text) {
  CFileDialog* dialog = CFileDialog::FindOpen();
  ASSERT_NE(dialog, nullptr);
  Rect name = CFileDialog::kNameEditRect;
  dialog->ClientToScreen(&name);
  CWnd::FromHandle(::WindowFromPoint(Centre(name)))->SetWindowText(text);
  p.H().KeyPress(VK_RETURN);
}

TEST(MacroLibraryPage, NewMacroTakesTheFirstFreeNumber) {
  ProgramHarness p;
  SeedLibrary(p, {"Macro1", "Macro3"}, {"Macro1", "Macro3"});
  p.Run([&] {
    p.ClickCentre(kMacroPageButton);
    p.ServiceReceived();
    p.ClickCentre(kNewButton);
    EXPECT_EQ(NameCaption(p), "Macro2");
    EXPECT_TRUE(std::filesystem::exists(MacroFolder(p) + "Macro2.macro"));
    EXPECT_NE(SettingsText(p).find("2=Macro2"), std::string::npos);
    EXPECT_EQ(p.Dialog()->Controls().MacroList()->GetCount(), 0);
    // The new macro is empty and its loop count off.
    EXPECT_EQ(p.Dialog()->SecondFigure(), "0");
    EXPECT_EQ(p.Dialog()->Controls().Window(app::Ctl::kLoopCountField)->GetWindowText(), "0");
    EXPECT_TRUE(Enabled(p, app::Ctl::kRecordStart));
  });
}

TEST(MacroLibraryPage, EmptyLibraryLeavesOnlyNewAndImportUsable) {
  ProgramHarness p;
  p.Run([&] {
    p.ClickCentre(kMacroPageButton);
    EXPECT_EQ(NameCaption(p), "");
    EXPECT_TRUE(Enabled(p, app::Ctl::kMacroNew));
    EXPECT_TRUE(Enabled(p, app::Ctl::kMacroImport));
    for (app::Ctl c : {app::Ctl::kMacroName, app::Ctl::kMacroDelete, app::Ctl::kMacroExport,
                       app::Ctl::kRecordStart, app::Ctl::kEntryUp, app::Ctl::kLoopCountField})
      EXPECT_FALSE(Enabled(p, c)) << int(c);
    // The name button opens no list without macros.
    p.ClickCentre(kNameButton);
    EXPECT_FALSE(p.Dialog()->HasMacroNameList());
    p.ClickCentre(kNewButton);
    EXPECT_EQ(NameCaption(p), "Macro1");
    EXPECT_TRUE(Enabled(p, app::Ctl::kMacroDelete));
  });
}

TEST(MacroLibraryPage, ImportFromAnotherFolderListsAndAnnouncesIt) {
  ProgramHarness p;
  SeedLibrary(p, {"Macro1"}, {"Macro1"});
  const std::string source = p.Root() + "elsewhere/Fire.macro";
  std::filesystem::create_directories(p.Root() + "elsewhere");
  macros::MacroBlock block;
  block[0] = macros::MacroEntry::Delay(150);
  block[1] = macros::MacroEntry::Key(0x05, true);
  ASSERT_TRUE(macros::WriteMacroFile(source, block, 2, 7));
  p.Run([&] {
    p.ClickCentre(kMacroPageButton);
    p.ServiceReceived();
    p.H().Then([&] { ChooseInFileDialog(p, source); });
    p.ClickCentre(kImportButton);
    EXPECT_EQ(NameCaption(p), "Fire");
    EXPECT_EQ(ProgramHarness::ReadFile(MacroFolder(p) + "Fire.macro"), ProgramHarness::ReadFile(source));
    EXPECT_NE(SettingsText(p).find("1=Fire"), std::string::npos);
    EXPECT_EQ(p.ServiceReceived(), (std::vector<platform::os::EndpointMessage>{{kMacroChanged, 1, 0}}));
    CListBoxEx* list = p.Dialog()->Controls().MacroList();
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetText(0), "1500 ms");
    EXPECT_EQ(p.Dialog()->Controls().Window(app::Ctl::kLoopCountField)->GetWindowText(), "7");
    EXPECT_EQ(p.Dialog()->FirstFigure(), "1500");
  });
}

TEST(MacroLibraryPage, RenameWritesTheNewFileAndDropsTheOld) {
  ProgramHarness p;
  SeedLibrary(p, {"Macro1", "Other"}, {"Macro1", "Other"});
  p.Run([&] {
    p.ClickCentre(kMacroPageButton);
    p.ServiceReceived();
    p.H().Then([&] {
      // The dialog's field holds the current name; replace it by typing.
      p.H().KeyPress(VK_END);
      p.H().KeyDown(VK_SHIFT);
      p.H().KeyPress(VK_HOME);
      p.H().KeyUp(VK_SHIFT);
      p.H().TypeText("Burst");
      HWND dialog = p.H().VisibleTopLevels().front();
      const Rect r = CWnd::FromHandle(dialog)->GetWindowRect();
      p.H().Click({r.left + 217, r.top + 263});  // OK
    });
    p.ClickCentre(kRenameButton);
    EXPECT_EQ(NameCaption(p), "Burst");
    EXPECT_FALSE(std::filesystem::exists(MacroFolder(p) + "Macro1.macro"));
    macros::MacroBlock block;
    ASSERT_TRUE(macros::ReadMacroFile(MacroFolder(p) + "Burst.macro", block));
    EXPECT_EQ(block[0], macros::MacroEntry::Key(0x04, true));
    const std::string settings = SettingsText(p);
    EXPECT_NE(settings.find("0=Burst"), std::string::npos);
    EXPECT_NE(settings.find("1=Other"), std::string::npos);
    EXPECT_EQ(settings.find("Macro1"), std::string::npos);
    EXPECT_TRUE(p.ServiceReceived().empty());
  });
}

// "Café 中" where the settings file's code page lacks "中" (Windows with a
// Western code page) is refused with a message instead of being listed as
// "Café ?"; where the files hold any character (Linux) it is a name like any.
TEST(MacroLibraryPage, RenameToANameTheSettingsFileCannotHoldIsRefusedWithAMessage) {
  const std::string name = "Caf\xC3\xA9 \xE4\xB8\xAD";
  const bool fits = platform::IniTextFits(name);
  ProgramHarness p;
  SeedLibrary(p, {"Macro1"}, {"Macro1"});
  std::string boxText, boxTitle;
  p.Run([&] {
    p.ClickCentre(kMacroPageButton);
    p.ServiceReceived();
    p.H().Then([&] {
      p.H().KeyPress(VK_END);
      p.H().KeyDown(VK_SHIFT);
      p.H().KeyPress(VK_HOME);
      p.H().KeyUp(VK_SHIFT);
      p.H().TypeText(name);
      HWND dialog = p.H().VisibleTopLevels().front();
      const Rect r = CWnd::FromHandle(dialog)->GetWindowRect();
      p.H().Click({r.left + 217, r.top + 263});  // OK
    });
    if (!fits) {
      p.H().Then([&] {
        CMessageBoxDlg* box = CMessageBoxDlg::FindOpen();
        ASSERT_NE(box, nullptr) << "no message";
        boxText = box->Text();
        boxTitle = box->Title();
        p.H().Click(Centre(box->ButtonScreenRect(IDOK)));
      });
    }
    p.ClickCentre(kRenameButton);
    EXPECT_EQ(p.H().PendingSteps(), 0u);
    EXPECT_EQ(CMessageBoxDlg::FindOpen(), nullptr);
    const std::string language = p.ProgramFolder() + "Strings.xml";
    if (fits) {
      EXPECT_EQ(NameCaption(p), name);
      EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(MacroFolder(p) + name + ".macro")));
      EXPECT_EQ(settings::IniFile(p.SettingsFile()).GetString("MACRO_LIST", "0", ""), name);
    } else {
      EXPECT_EQ(boxText, LookupText(language, "BUTTONPAGE", "NAMECHARS"));
      EXPECT_EQ(boxTitle, LookupText(language, "BUTTONPAGE", "WARN"));
      EXPECT_EQ(NameCaption(p), "Macro1");
      EXPECT_TRUE(std::filesystem::exists(MacroFolder(p) + "Macro1.macro"));
      EXPECT_EQ(settings::IniFile(p.SettingsFile()).GetString("MACRO_LIST", "0", ""), "Macro1");
    }
    EXPECT_FALSE(LookupText(language, "BUTTONPAGE", "NAMECHARS").empty());
  });
}

TEST(MacroLibraryPage, ExportWritesTheChosenFileOnly) {
  ProgramHarness p;
  SeedLibrary(p, {"Macro1"}, {"Macro1"});
  const std::string target = p.Root() + "out.macro";
  p.Run([&] {
    p.ClickCentre(kMacroPageButton);
    p.ServiceReceived();
    const std::string settingsBefore = SettingsText(p);
    p.H().Then([&] { ChooseInFileDialog(p, p.Root() + "out"); });  // the extension is added
    p.ClickCentre(kExportButton);
    macros::MacroBlock block;
    ASSERT_TRUE(macros::ReadMacroFile(target, block));
    EXPECT_EQ(block[0], macros::MacroEntry::Key(0x04, true));
    EXPECT_NE(ProgramHarness::ReadFile(target).find("MacroFilePath=" + target), std::string::npos);
    EXPECT_EQ(SettingsText(p), settingsBefore);
    EXPECT_TRUE(p.ServiceReceived().empty());
    EXPECT_EQ(NameCaption(p), "Macro1");
  });
}

TEST(MacroLibraryPage, DeletingTheOnlyMacroEmptiesThePage) {
  ProgramHarness p;
  SeedLibrary(p, {"", "", "Solo"}, {"Solo"});
  p.Run([&] {
    p.ClickCentre(kMacroPageButton);
    EXPECT_EQ(p.Dialog()->Controls().MacroList()->GetCount(), 1);
    p.ServiceReceived();

    // Cancel keeps it.
    p.H().Then([&] {
      CMessageBoxDlg* box = CMessageBoxDlg::FindOpen();
      ASSERT_NE(box, nullptr);
      p.H().Click(Centre(box->ButtonScreenRect(IDCANCEL)));
    });
    p.ClickCentre(kDeleteButton);
    EXPECT_TRUE(std::filesystem::exists(MacroFolder(p) + "Solo.macro"));
    EXPECT_TRUE(p.ServiceReceived().empty());

    p.H().Then([&] {
      CMessageBoxDlg* box = CMessageBoxDlg::FindOpen();
      ASSERT_NE(box, nullptr);
      p.H().Click(Centre(box->ButtonScreenRect(IDOK)));
    });
    p.ClickCentre(kDeleteButton);
    EXPECT_FALSE(std::filesystem::exists(MacroFolder(p) + "Solo.macro"));
    EXPECT_EQ(p.ServiceReceived(), (std::vector<platform::os::EndpointMessage>{{kMacroChanged, 2, 1}}));
    EXPECT_EQ(NameCaption(p), "");
    EXPECT_EQ(p.Dialog()->Controls().MacroList()->GetCount(), 0);
    EXPECT_FALSE(Enabled(p, app::Ctl::kEntryDelete));
    EXPECT_FALSE(Enabled(p, app::Ctl::kMacroDelete));
    EXPECT_TRUE(Enabled(p, app::Ctl::kMacroNew));
    EXPECT_EQ(p.Dialog()->FirstFigure(), "0");
    EXPECT_EQ(p.Dialog()->SecondFigure(), "0");
  });
}

TEST(MacroLibraryPage, NameListHeightAndChoosingAMacro) {
  struct Case {
    int macros;
    int height;
  };
  for (const Case c : {Case{1, 22}, Case{20, 402}}) {
    ProgramHarness p;
    std::vector<std::string> names;
    for (int i = 1; i <= c.macros; ++i) names.push_back("M" + std::to_string(i));
    SeedLibrary(p, names, names);
    p.Run([&] {
      p.ClickCentre(kMacroPageButton);
      // A full library takes no new or imported macro.
      EXPECT_EQ(Enabled(p, app::Ctl::kMacroNew), c.macros < 20);
      EXPECT_EQ(Enabled(p, app::Ctl::kMacroImport), c.macros < 20);
      p.ClickCentre(kNameButton);
      ASSERT_TRUE(p.Dialog()->HasMacroNameList());
      HWND list = p.H().VisibleTopLevels().front();
      const Rect r = CWnd::FromHandle(list)->GetWindowRect();
      EXPECT_EQ(r.bottom - r.top, c.height) << c.macros;
      EXPECT_EQ(r.left, kNameButton.left);
      EXPECT_EQ(r.top, kNameButton.bottom);
      // The last row's name becomes the current macro.
      p.H().Click({r.left + 20, r.bottom - 10});
      p.H().Pump();
      EXPECT_FALSE(p.Dialog()->HasMacroNameList());
      EXPECT_EQ(NameCaption(p), names.back());
      EXPECT_EQ(p.Dialog()->Controls().MacroList()->GetCount(), 1);
    });
  }
}

}  // namespace
