// The file dialogs of the running program, as a user meets them: where the
// macro and profile dialogs start (home, then the folder last used for each
// kind), the names they propose, the places, "~" in typed paths, their
// words from the language file, the desktop's file chooser through the
// portal, and what the user is told when a chosen file cannot be read.

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "controls/BitmapBtn.h"
#include "macros/model/MacroFile.h"
#include "platform/stdctl/Edit.h"
#include "platform/stdctl/FileDialog.h"
#include "platform/stdctl/ListBox.h"
#include "platform/stdctl/MessageBoxDlg.h"
#include "tests/platform/portal_support.h"
#include "tests/support/EnvGuard.h"
#include "tests/ui/support/ProgramHarness.h"

namespace {

namespace fs = std::filesystem;
using platform::Point;
using platform::Rect;
using portaltest::PrivatePortal;
using uitest::ProgramHarness;

constexpr Rect kMacroPageButton{706, 378, 834, 409};
constexpr Rect kMacroImport{438, 139, 488, 163};
constexpr Rect kMacroExport{491, 139, 568, 163};
constexpr Rect kProfileImport{333, 9, 404, 34};
constexpr Rect kProfileExport{499, 9, 570, 34};

// The file holds the seeded macro's one key press.
bool IsJumpShot(const std::string& path) {
  macros::MacroBlock block;
  return macros::ReadMacroFile(path, block) && block[0] == macros::MacroEntry::Key(0x04, true);
}

Point Centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

class FileDialogs : public ::testing::Test {
 protected:
  FileDialogs() : home_("HOME", p.Root() + "home") {
    fs::create_directories(Home() + "Documents");
    fs::create_directories(p.Root() + "elsewhere");
    // One macro, "Jump shot", with one key press.
    ProgramHarness::WriteFile(p.SettingsFile(), "[MACRO_LIST]\n0=Jump shot\n");
    fs::create_directories(p.DataFolder() + "Macro");
    macros::MacroBlock block;
    block[0] = macros::MacroEntry::Key(0x04, true);
    macros::WriteMacroFile(p.DataFolder() + "Macro/Jump shot.macro", block, 1, 0);
  }

  ProgramHarness p;
  testsupport::EnvGuard home_;

  std::string Home() const { return p.Root() + "home/"; }
  std::string Elsewhere() const { return p.Root() + "elsewhere/"; }
  std::string Settings() const { return ProgramHarness::ReadFile(p.SettingsFile()); }

  static Point ScreenOf(const CWnd& w, const Rect& client) {
    Point pt = Centre(client);
    w.ClientToScreen(&pt);
    return pt;
  }
  static std::string NameField(CFileDialog& d) {
    return d.GetDlgItem(int(CFileDialog::kNameEditId))->GetWindowText();
  }
  static std::vector<std::string> PlaceLabels(CFileDialog& d) {
    std::vector<std::string> labels;
    for (const auto& place : d.Places()) labels.push_back(place.label);
    return labels;
  }
  // Queues a step run in the open file dialog.
  void InDialog(std::function<void(CFileDialog&)> step) {
    p.H().Then([step] {
      CFileDialog* d = CFileDialog::FindOpen();
      if (d == nullptr || CMessageBoxDlg::FindOpen() != nullptr) {
        ADD_FAILURE() << "no file dialog in front";
        return;
      }
      step(*d);
    });
  }
  // Queues typing `text` over the name field and Enter, or Cancel for "".
  void Choose(const std::string& text) {
    InDialog([this, text](CFileDialog& d) {
      if (text.empty()) {
        p.H().Click(ScreenOf(d, CFileDialog::kCancelRect));
        return;
      }
      p.H().DoubleClick(ScreenOf(d, CFileDialog::kNameEditRect));
      p.H().TypeText(text);
      p.H().KeyPress(VK_RETURN);
    });
  }
  // Queues reading and closing the message box that opens next.
  void AnswerBox(std::string* text) {
    p.H().Then([this, text] {
      CMessageBoxDlg* box = CMessageBoxDlg::FindOpen();
      if (box == nullptr) {
        ADD_FAILURE() << "no message box";
        return;
      }
      *text = box->Text();
      p.H().Click(Centre(box->ButtonScreenRect(IDOK)));
    });
  }
  void ExpectAllStepsRan() { EXPECT_EQ(p.H().PendingSteps(), 0u) << "a queued step did not run"; }
};

TEST_F(FileDialogs, MacroDialogsStartAtHomeThenWhereTheUserLastChoseAMacroFile) {
  p.Run([&] {
    // Profiles first (their buttons rest while the macro page shows): the
    // first question starts in the settings file's folder and proposes
    // "Profiles.prof"; the file goes elsewhere.
    InDialog([&](CFileDialog& d) {
      EXPECT_EQ(d.CurrentFolder(), p.DataFolder());
      EXPECT_EQ(NameField(d), "Profiles.prof");
    });
    Choose(Elsewhere() + "Profiles.prof");
    p.ClickCentre(kProfileExport);
    ExpectAllStepsRan();
    EXPECT_TRUE(fs::exists(Elsewhere() + "Profiles.prof"));

    // Macros are another kind. Installed, the program folder has no
    // "Macro" folder and cannot be written: the first question starts at
    // home, proposing the macro's name.
    p.ClickCentre(kMacroPageButton);
    InDialog([&](CFileDialog& d) {
      EXPECT_EQ(d.CurrentFolder(), Home());
      EXPECT_EQ(NameField(d), "Jump shot.macro");
    });
    Choose(Elsewhere() + "sub/Shared");
    fs::create_directories(Elsewhere() + "sub");
    p.ClickCentre(kMacroExport);
    ExpectAllStepsRan();
    EXPECT_TRUE(IsJumpShot(Elsewhere() + "sub/Shared.macro"));

    // The import starts where the export went, showing macro files.
    InDialog([&](CFileDialog& d) {
      EXPECT_EQ(d.CurrentFolder(), Elsewhere() + "sub/");
      EXPECT_EQ(NameField(d), "*.macro");
      ASSERT_EQ(d.Entries().size(), 2u);
      EXPECT_EQ(d.Entries()[1].name, "Shared.macro");
    });
    Choose("");
    p.ClickCentre(kMacroImport);
    ExpectAllStepsRan();
  });
}

TEST_F(FileDialogs, PlacesAndTildeTakeTheUserToTheirFolders) {
  p.Run([&] {
    p.ClickCentre(kMacroPageButton);
    InDialog([&](CFileDialog& d) {
      // No Desktop folder in this home: it is not offered.
      EXPECT_EQ(PlaceLabels(d), (std::vector<std::string>{"Home", "Documents", "Brontel settings"}));
      ASSERT_EQ(d.Places().size(), 3u);
      EXPECT_EQ(d.Places()[1].folder, Home() + "Documents/");
      EXPECT_EQ(d.Places()[2].folder, p.DataFolder());
      auto* places = dynamic_cast<CListBox*>(d.GetDlgItem(int(CFileDialog::kPlacesId)));
      ASSERT_NE(places, nullptr);
      Rect item;
      places->GetItemRect(2, &item);
      p.H().Click(ScreenOf(*places, item));
    });
    InDialog([&](CFileDialog& d) {
      EXPECT_EQ(d.CurrentFolder(), p.DataFolder());
      // "~" in the folder field.
      p.H().DoubleClick(ScreenOf(d, CFileDialog::kFolderEditRect));
      p.H().KeyPress(VK_END);
      for (size_t i = 0; i < d.CurrentFolder().size(); ++i) p.H().KeyPress(VK_BACK);
      p.H().TypeText("~/Documents");
      p.H().KeyPress(VK_RETURN);
    });
    InDialog([&](CFileDialog& d) { EXPECT_EQ(d.CurrentFolder(), Home() + "Documents/"); });
    // "~" in the name field.
    Choose("~/kept");
    p.ClickCentre(kMacroExport);
    ExpectAllStepsRan();
    EXPECT_TRUE(IsJumpShot(Home() + "kept.macro"));
  });
}

TEST_F(FileDialogs, WordsComeFromTheLanguageFile) {
  std::string strings = ProgramHarness::ReadFile(p.ProgramFolder() + "Strings.xml");
  for (auto [from, to] :
       {std::pair{"<SAVETITLE>Save As<", "<SAVETITLE>Enregistrer sous<"},
        std::pair{"<HOME>Home<", "<HOME>Dossier personnel<"}, std::pair{"<SAVE>Save<", "<SAVE>Enregistrer<"},
        std::pair{"<FILENAME>File name:<", "<FILENAME>Nom :<"}}) {
    const size_t at = strings.find(from, strings.find("<FILEDIALOG>"));
    ASSERT_NE(at, std::string::npos) << from;
    strings.replace(at, std::string(from).size(), to);
  }
  ProgramHarness::WriteFile(p.ProgramFolder() + "Strings.xml", strings);
  p.Run([&] {
    p.ClickCentre(kMacroPageButton);
    InDialog([&](CFileDialog& d) {
      EXPECT_EQ(d.Title(), "Enregistrer sous");
      EXPECT_EQ(PlaceLabels(d).front(), "Dossier personnel");
      EXPECT_EQ(d.GetDlgItem(IDOK)->GetWindowText(), "Enregistrer");
      p.H().Click(ScreenOf(d, CFileDialog::kCancelRect));
    });
    p.ClickCentre(kMacroExport);
    ExpectAllStepsRan();
  });
}

// A file the user chose that cannot be read: a named pipe offered as a macro
// or profile, a file that is no profile. The user is told; nothing changes.
TEST_F(FileDialogs, AChosenFileThatCannotBeReadIsNamedAndImportsNothing) {
  ASSERT_EQ(mkfifo((Home() + "Stuck.macro").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo((Home() + "Stuck.prof").c_str(), 0600), 0);
  ProgramHarness::WriteFile(Home() + "notes.prof", "shopping list\n");
  struct Case {
    bool macroPage;
    Rect button;
    const char* file;
    const char* told;
  };
  // The profile buttons rest while the macro page shows: profiles first.
  const Case cases[] = {
      {false, kProfileImport, "Stuck.prof", "This file cannot be read, so nothing was imported."},
      {false, kProfileImport, "notes.prof", "This is not a Brontel profile file, so nothing was imported."},
      {true, kMacroImport, "Stuck.macro", "This file cannot be read, so nothing was imported."},
  };
  p.Run([&] {
    p.ServiceReceived();
    const std::string before = Settings();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.file);
      if (c.macroPage) p.ClickCentre(kMacroPageButton);
      std::string said;
      Choose(Home() + c.file);
      AnswerBox(&said);
      p.ClickCentre(c.button);
      ExpectAllStepsRan();
      EXPECT_EQ(said, Home() + c.file + "\n" + c.told);
      EXPECT_EQ(Settings(), before);
      EXPECT_TRUE(p.ServiceReceived().empty());
    }
    EXPECT_FALSE(fs::exists(p.DataFolder() + "Macro/Stuck.macro"));
    EXPECT_EQ(p.Dialog()->Controls().Button(app::Ctl::kMacroName)->GetCaption(), "Jump shot");
  });
}

// Where the desktop offers its file chooser, the program asks it (here our
// fake portal on a private bus) and takes its answer.
TEST_F(FileDialogs, ThePortalIsAskedWithTheProposedNameAndStartFolder) {
  const std::string chosen = Elsewhere() + "From portal.macro";
  PrivatePortal portal(PrivatePortal::Answer::kChoose, chosen);
  testsupport::EnvGuard automatic("BRONTEL_FILE_DIALOG", std::nullopt);
  p.Run([&] {
    p.ClickCentre(kMacroPageButton);
    p.ClickCentre(kMacroExport);
    EXPECT_EQ(CFileDialog::FindOpen(), nullptr);
    EXPECT_TRUE(IsJumpShot(chosen));
    const std::vector<std::string> q = portal.Questions();
    for (const std::string& line :
         {std::string("method=SaveFile"), std::string("title=Save As"),
          std::string("current_name=Jump shot.macro"), "current_folder=" + Home() + "\\0"})
      EXPECT_NE(std::find(q.begin(), q.end(), line), q.end()) << line;

    // The next question starts where this answer went; the portal answers
    // with the same file, which is read and imported.
    p.ServiceReceived();
    p.ClickCentre(kMacroImport);
    const std::vector<std::string> again = portal.Questions();
    EXPECT_NE(std::find(again.begin(), again.end(), "current_folder=" + Elsewhere() + "\\0"), again.end());
    EXPECT_EQ(p.Dialog()->Controls().Button(app::Ctl::kMacroName)->GetCaption(), "From portal");
    EXPECT_NE(Settings().find("1=From portal"), std::string::npos);
  });
}

TEST_F(FileDialogs, AFileThePortalNamesButThatIsGoneIsToldAndNotImported) {
  PrivatePortal portal(PrivatePortal::Answer::kChoose, Elsewhere() + "Gone.macro");
  testsupport::EnvGuard automatic("BRONTEL_FILE_DIALOG", std::nullopt);
  p.Run([&] {
    p.ClickCentre(kMacroPageButton);
    p.ServiceReceived();
    const std::string before = Settings();
    std::string said;
    AnswerBox(&said);
    p.ClickCentre(kMacroImport);
    ExpectAllStepsRan();
    EXPECT_EQ(said, Elsewhere() + "Gone.macro\nThis file cannot be read, so nothing was imported.");
    EXPECT_EQ(Settings(), before);
    EXPECT_TRUE(p.ServiceReceived().empty());
  });
}

}  // namespace
