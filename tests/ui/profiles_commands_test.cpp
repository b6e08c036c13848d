// Profiles in the running program: the five tabs, export and import through
// the file dialog, and the reset after its confirmation, with the files
// read back and the messages the device service received.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "common/ControlRects.h"
#include "common/IniFile.h"
#include "platform/ini/IniStore.h"
#include "platform/stdctl/FileDialog.h"
#include "platform/stdctl/MessageBoxDlg.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRules.h"
#include "skin/LanguageStrings.h"
#include "tests/support/Geometry.h"
#include "tests/ui/support/ProgramHarness.h"

namespace {

using app::Ctl;
using platform::Point;
using platform::Rect;
using platform::os::EndpointMessage;
using uitest::ProgramHarness;

const Rect kButtonsPageButton = app::ControlRect(app::Ctl::kButtonsPageBtn);
const Rect kImportButton = app::ControlRect(app::Ctl::kImport);
const Rect kResetButton = app::ControlRect(app::Ctl::kReset);
const Rect kExportButton = app::ControlRect(app::Ctl::kExport);
const Rect kTabs[] = {app::ControlRect(app::Ctl::kProfileTab1), app::ControlRect(app::Ctl::kProfileTab2),
                      app::ControlRect(app::Ctl::kProfileTab3), app::ControlRect(app::Ctl::kProfileTab4),
                      app::ControlRect(app::Ctl::kProfileTab5)};
constexpr Ctl kTabCtls[] = {Ctl::kProfileTab1, Ctl::kProfileTab2, Ctl::kProfileTab3, Ctl::kProfileTab4,
                            Ctl::kProfileTab5};

using testsupport::Centre;

// "section/key" of every key of an INI text in section Setting or a GROUP
// section.
std::set<std::string> SettingKeys(const std::string& text) {
  std::set<std::string> keys;
  std::istringstream in(text);
  std::string line, section;
  while (std::getline(in, line)) {
    if (!line.empty() && line.front() == '[') {
      section = line.substr(1, line.find(']') - 1);
    } else if (const auto eq = line.find('=');
               eq != std::string::npos && (section == "Setting" || section.rfind("GROUP", 0) == 0)) {
      keys.insert(section + "/" + line.substr(0, eq));
    }
  }
  return keys;
}

// Factory settings with a value of its own in each profile and several
// global keys, so a copy can be told from the factory and from another copy.
settings::MouseSettings Distinct(int seed) {
  settings::MouseSettings s;
  settings::ClearSettings(s);
  for (int i = 0; i < settings::MouseSettings::kProfiles; ++i) settings::SetProfileDefaults(s, i);
  s.Profile = 3;
  s.MouseButtons = 8;
  s.TrayEnabled = 1;
  for (int i = 0; i < settings::MouseSettings::kProfiles; ++i)
    s.Profiles[std::size_t(i)].DPI = (i + seed) % 4;
  s.PollingRate = 4;
  s.WheelScrollLines = 1 + seed % 10;
  s.DoubleClickSpeed = 4 + seed % 17;
  s.LedColor = 0x102030 + seed;
  s.DpiStages[2] = {1, 5, 6 + seed % 6, 7};
  return s;
}

class Profiles : public ::testing::Test {
 protected:
  ProgramHarness p;

  app::CConfigDlg& D() { return *p.Dialog(); }
  const app::MainControls& C() { return p.Dialog()->Controls(); }

  void WriteSettings(const settings::MouseSettings& s) {
    ProgramHarness::WriteFile(p.SettingsFile(), "");
    ASSERT_TRUE(settings::WriteSettingsFile(s, p.SettingsFile()));
  }
  settings::MouseSettings Read(const std::string& path) {
    settings::MouseSettings s;
    settings::ReadSettingsFile(s, path, -1);
    return s;
  }
  void ExpectOnlyTabChecked(int index) {
    for (int i = 0; i < 5; ++i) EXPECT_EQ(C().IsChecked(kTabCtls[i]), i == index) << "tab " << i + 1;
  }

  // ---- the file dialog ------------------------------------------------------------
  // Queues what the user does in the file dialog `click` opens: `check`
  // looks at it, then `name` is typed into its name field and Enter pressed
  // (an empty name: Cancel is clicked instead); `afterwards`, if any, is the
  // step of what opens next. Then clicks.
  void InFileDialog(const Rect& click, std::function<void(CFileDialog&)> check, std::string name,
                    std::function<void()> afterwards = {}) {
    p.H().Then([this, check] {
      CFileDialog* d = CFileDialog::FindOpen();
      ASSERT_NE(d, nullptr) << "no file dialog";
      if (check) check(*d);
      p.H().DoubleClick(ScreenOf(*d, CFileDialog::kNameEditRect));
    });
    p.H().Then([this, name] {
      CFileDialog* d = CFileDialog::FindOpen();
      ASSERT_NE(d, nullptr);
      if (name.empty()) {
        p.H().Click(ScreenOf(*d, CFileDialog::kCancelRect));
        return;
      }
      p.H().TypeText(name);
      p.H().KeyPress(VK_RETURN);
    });
    if (afterwards) p.H().Then(std::move(afterwards));
    p.ClickCentre(click);
    EXPECT_EQ(p.H().PendingSteps(), 0u) << "the dialog did not run its steps";
    EXPECT_EQ(CFileDialog::FindOpen(), nullptr);
  }
  static Point ScreenOf(const CWnd& w, const Rect& client) {
    Point pt = Centre(client);
    w.ClientToScreen(&pt);
    return pt;
  }

  // Clicks the reset button and answers its confirmation with `button`;
  // the box's text and title are kept.
  void Reset(int button) {
    p.H().Then([this, button] {
      CMessageBoxDlg* box = CMessageBoxDlg::FindOpen();
      ASSERT_NE(box, nullptr) << "no confirmation";
      boxText = box->Text();
      boxTitle = box->Title();
      EXPECT_TRUE(box->HasCancel());
      p.H().Click(Centre(box->ButtonScreenRect(button)));
    });
    p.ClickCentre(kResetButton);
    EXPECT_EQ(p.H().PendingSteps(), 0u);
  }
  std::string boxText, boxTitle;
};

// ---- tabs -------------------------------------------------------------------------

TEST_F(Profiles, TabsSelectTheirProfileAndSaveAndPostOnlyOnAChange) {
  p.Run([&] {
    p.ClickCentre(kButtonsPageButton);
    ExpectOnlyTabChecked(0);
    p.ServiceReceived();
    for (int index : {2, 4, 0, 1}) {
      SCOPED_TRACE(index);
      p.ClickCentre(kTabs[index]);
      EXPECT_EQ(Read(p.SettingsFile()).Profile, index);
      EXPECT_EQ(p.ServiceReceived(), (std::vector<EndpointMessage>{{0x512, 0, 0}}));
      ExpectOnlyTabChecked(index);

      const std::string file = ProgramHarness::ReadFile(p.SettingsFile());
      D().Store().working().LedColor = 0x123456;  // unsaved: a save would show it
      p.ClickCentre(kTabs[index]);
      EXPECT_EQ(ProgramHarness::ReadFile(p.SettingsFile()), file);
      EXPECT_TRUE(p.ServiceReceived().empty());
      ExpectOnlyTabChecked(index);
    }
  });
}

// ---- export -------------------------------------------------------------------------

TEST_F(Profiles, ExportWritesEveryProfileAndGlobalKeyAndLeavesTheSettingsAlone) {
  WriteSettings(Distinct(1));
  p.Run([&] {
    p.ServiceReceived();
    const std::string settingsText = ProgramHarness::ReadFile(p.SettingsFile());
    InFileDialog(
        kExportButton,
        [&](CFileDialog& d) {
          EXPECT_EQ(d.CurrentFolder(), p.DataFolder()) << "the settings file's folder";
          EXPECT_EQ(d.GetDlgItem(int(CFileDialog::kNameEditId))->GetWindowText(), "Profiles.prof");
          EXPECT_EQ(d.GetDlgItem(int(CFileDialog::kReadOnlyId)), nullptr);
        },
        "saved");
    const std::string exported = p.DataFolder() + "saved.prof";
    EXPECT_EQ(Read(exported), D().Store().working());
    // Every key the settings file has, the profile file has too.
    const std::string text = ProgramHarness::ReadFile(exported);
    for (const char* section : {"[Setting]", "[GROUP]", "[GROUP1]", "[GROUP2]", "[GROUP3]", "[GROUP4]"})
      EXPECT_NE(text.find(section), std::string::npos) << section;
    const std::set<std::string> settingKeys = SettingKeys(settingsText);
    EXPECT_GT(settingKeys.size(), 30u);
    EXPECT_EQ(SettingKeys(text), settingKeys);
    EXPECT_EQ(ProgramHarness::ReadFile(p.SettingsFile()), settingsText);
    EXPECT_TRUE(p.ServiceReceived().empty());
  });
}

TEST_F(Profiles, CancelledDialogsChangeNothing) {
  WriteSettings(Distinct(2));
  ProgramHarness::WriteFile(p.DataFolder() + "other.prof", "");
  ASSERT_TRUE(settings::WriteSettingsFile(Distinct(5), p.DataFolder() + "other.prof"));
  p.Run([&] {
    p.ServiceReceived();
    const settings::MouseSettings before = D().Store().working();
    const std::string settingsText = ProgramHarness::ReadFile(p.SettingsFile());
    InFileDialog(kExportButton, nullptr, "");
    InFileDialog(kImportButton, nullptr, "");
    EXPECT_EQ(D().Store().working(), before);
    EXPECT_EQ(ProgramHarness::ReadFile(p.SettingsFile()), settingsText);
    EXPECT_TRUE(p.ServiceReceived().empty());
  });
}

// ---- import -------------------------------------------------------------------------

TEST_F(Profiles, ImportSelectsProfileZeroStoresTheBareNameAndApplies) {
  WriteSettings(Distinct(2));
  const std::string file = p.DataFolder() + "my.prof";
  ProgramHarness::WriteFile(file, "");
  const settings::MouseSettings imported = Distinct(7);  // its Profile is 3
  ASSERT_TRUE(settings::WriteSettingsFile(imported, file));
  p.Run([&] {
    p.ClickCentre(kButtonsPageButton);
    ExpectOnlyTabChecked(3);
    p.ServiceReceived();
    InFileDialog(kImportButton, nullptr, "my.prof");

    settings::MouseSettings expected = imported;
    expected.Profile = 0;
    EXPECT_EQ(D().Store().working(), expected);
    EXPECT_EQ(Read(p.SettingsFile()), expected);
    EXPECT_EQ(settings::IniFile(p.SettingsFile()).GetString("Setting", "ProfileName", "?"), "my");
    EXPECT_EQ(p.ServiceReceived(), (std::vector<EndpointMessage>{{0x4FF, 0, 0}}));
    ExpectOnlyTabChecked(0);
    // The chosen file is rewritten with what was read.
    EXPECT_EQ(Read(file).Profile, 0);
  });
}

// A file named "Café 中.prof" where the settings file's code page lacks "中"
// (Windows with a Western code page) is refused with a message before
// anything is imported, instead of storing ProfileName "Café ?"; where the
// files hold any character (Linux) it is imported like any other.
TEST_F(Profiles, ImportOfAFileWhoseNameTheSettingsFileCannotHoldIsRefusedWithAMessage) {
  const std::string name = "Caf\xC3\xA9 \xE4\xB8\xAD";
  const bool fits = platform::IniTextFits(name);
  WriteSettings(Distinct(2));
  const std::string file = p.DataFolder() + name + ".prof";
  ASSERT_TRUE(settings::WriteSettingsFile(Distinct(7), file));
  const std::string settingsBefore = ProgramHarness::ReadFile(p.SettingsFile());
  const std::string fileBefore = ProgramHarness::ReadFile(file);
  std::string boxText;
  p.Run([&] {
    p.ClickCentre(kButtonsPageButton);
    p.ServiceReceived();
    std::function<void()> answerBox;
    if (!fits) {
      answerBox = [&] {
        CMessageBoxDlg* box = CMessageBoxDlg::FindOpen();
        ASSERT_NE(box, nullptr) << "no message";
        boxText = box->Text();
        p.H().Click(Centre(box->ButtonScreenRect(IDOK)));
      };
    }
    InFileDialog(kImportButton, nullptr, name + ".prof", answerBox);
    const std::string language = p.ProgramFolder() + "Strings.xml";
    if (fits) {
      EXPECT_EQ(settings::IniFile(p.SettingsFile()).GetString("Setting", "ProfileName", "?"), name);
      EXPECT_EQ(p.ServiceReceived(), (std::vector<EndpointMessage>{{0x4FF, 0, 0}}));
    } else {
      EXPECT_EQ(boxText, file + "\n" + LookupText(language, "FILEDIALOG", "NAMECHARS"));
      EXPECT_EQ(ProgramHarness::ReadFile(p.SettingsFile()), settingsBefore);
      EXPECT_EQ(ProgramHarness::ReadFile(file), fileBefore);
      EXPECT_TRUE(p.ServiceReceived().empty());
      EXPECT_EQ(D().Store().working(), Read(p.SettingsFile()));
    }
    EXPECT_FALSE(LookupText(language, "FILEDIALOG", "NAMECHARS").empty());
  });
}

// ---- reset --------------------------------------------------------------------------

TEST_F(Profiles, ResetAfterOkRestoresTheFactoryAndNothingAfterCancel) {
  WriteSettings(Distinct(3));
  p.Run([&] {
    p.ClickCentre(kButtonsPageButton);
    p.ServiceReceived();
    const std::string settingsText = ProgramHarness::ReadFile(p.SettingsFile());

    Reset(IDCANCEL);
    EXPECT_EQ(boxText, "Restore all five profiles to their factory settings?");
    EXPECT_EQ(boxTitle, "Brontel");
    EXPECT_EQ(ProgramHarness::ReadFile(p.SettingsFile()), settingsText);
    EXPECT_TRUE(p.ServiceReceived().empty());
    ExpectOnlyTabChecked(3);

    Reset(IDOK);
    settings::MouseSettings factory = D().Store().working();
    for (int i = 0; i < settings::MouseSettings::kProfiles; ++i) settings::SetProfileDefaults(factory, i);
    factory.Profile = 0;
    EXPECT_EQ(D().Store().working(), factory);
    const settings::MouseSettings saved = Read(p.SettingsFile());
    EXPECT_EQ(saved.Profile, 0);
    EXPECT_EQ(saved.LedColor, 0xFF);
    EXPECT_EQ(saved.DpiStages[2].Level, 6);
    EXPECT_EQ(p.ServiceReceived(), (std::vector<EndpointMessage>{{0x4FF, 0, 0}}));
    ExpectOnlyTabChecked(0);
  });
}

}  // namespace
