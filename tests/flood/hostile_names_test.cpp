// Names and folders that try to leave where they belong, through the
// running program as a user reaches them: macro names typed into the rename
// dialog, macro files chosen for import, and a runtime folder that is not
// the user's own private folder.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ControlRects.h"
#include "controls/BitmapBtn.h"
#include "macros/model/MacroFile.h"
#include "platform/os/Endpoint.h"
#include "platform/stdctl/FileDialog.h"
#include "tests/support/Geometry.h"
#include "tests/ui/support/ProgramHarness.h"

namespace {

namespace fs = std::filesystem;
using platform::Rect;
using uitest::ProgramHarness;

const Rect kMacroPageButton = app::ControlRect(app::Ctl::kMacroPageBtn);
const Rect kPerformancePageButton = app::ControlRect(app::Ctl::kPerformancePageBtn);
const Rect kRenameButton = app::ControlRect(app::Ctl::kMacroRename);
const Rect kImportButton = app::ControlRect(app::Ctl::kMacroImport);
const Rect kPollingButton4 = app::ControlRect(app::Ctl::kPolling4);  // interval 1
constexpr std::uint32_t kMacroChanged = 0x514;

using testsupport::Centre;

std::string MacroFolder(const ProgramHarness& p) { return p.DataFolder() + "Macro/"; }

// Every file below the test's root, with its contents.
std::set<std::pair<std::string, std::string>> Files(const ProgramHarness& p) {
  std::set<std::pair<std::string, std::string>> files;
  for (const auto& e : fs::recursive_directory_iterator(p.Root()))
    if (e.is_regular_file()) files.insert({e.path().string(), ProgramHarness::ReadFile(e.path().string())});
  return files;
}

std::string NameCaption(const ProgramHarness& p) {
  return p.Dialog()->Controls().Button(app::Ctl::kMacroName)->GetCaption();
}

// One listed macro "Macro1" with a file, and the macro page open.
void SeedOneMacro(const ProgramHarness& p) {
  ProgramHarness::WriteFile(p.SettingsFile(), "[MACRO_LIST]\n0=Macro1\n");
  fs::create_directories(MacroFolder(p));
  macros::MacroBlock block;
  block[0] = macros::MacroEntry::Key(0x04, true);
  ASSERT_TRUE(macros::WriteMacroFile(MacroFolder(p) + "Macro1.macro", block, 1, 0));
}

// Names a user could type or paste that are no file name in the macro
// folder: each must be refused with nothing written anywhere. The last
// one of each table is the longest name that fits, and is taken.
const std::vector<std::string> kRefusedNames = {
    "../x",
    "../../../../../x",
    "/etc/x",
    "a/b",
    "a\\b",
    ".",
    "..",
    "tab\tname",
    "line\nbreak",
    "bell\a",
    "del\x7f",
    " lead",
    "trail ",
    std::string(300, 'x'),
    std::string(250, 'y'),
    std::string(201, 'w'),  // one byte over the longest name
};
const std::string kLongestName(200, 'z');

TEST(HostileNames, RenameDialogRefusesNamesThatLeaveTheMacroFolder) {
  ProgramHarness p;
  SeedOneMacro(p);
  p.Run([&] {
    p.ClickCentre(kMacroPageButton);
    ASSERT_EQ(NameCaption(p), "Macro1");
    p.ServiceReceived();
    auto renameTo = [&](const std::string& name) {
      p.H().Then([&] {
        // As if pasted: the field takes any text, control characters too.
        CWnd::FromHandle(::GetFocus())->SetWindowText(name);
        HWND dialog = p.H().VisibleTopLevels().front();
        const Rect r = CWnd::FromHandle(dialog)->GetWindowRect();
        p.H().Click({r.left + 217, r.top + 263});  // OK
      });
      p.ClickCentre(kRenameButton);
      EXPECT_EQ(p.H().PendingSteps(), 0u) << "the rename dialog did not open";
    };
    const auto before = Files(p);
    for (const std::string& name : kRefusedNames) {
      SCOPED_TRACE(testing::PrintToString(name));
      renameTo(name);
      EXPECT_EQ(NameCaption(p), "Macro1");
      EXPECT_EQ(Files(p), before);
    }
    EXPECT_FALSE(fs::exists("/etc/x.macro"));
    EXPECT_TRUE(p.ServiceReceived().empty());

    renameTo(kLongestName);
    EXPECT_EQ(NameCaption(p), kLongestName);
    EXPECT_TRUE(fs::exists(MacroFolder(p) + kLongestName + ".macro"));
    EXPECT_FALSE(fs::exists(MacroFolder(p) + "Macro1.macro"));
  });
}

TEST(HostileNames, ImportRefusesFilesWhoseTitleIsNoMacroName) {
  ProgramHarness p;
  SeedOneMacro(p);
  const std::string elsewhere = p.Root() + "elsewhere/";
  fs::create_directories(elsewhere);
  // The title is the file name without its extension.
  std::vector<std::string> sources;
  for (const std::string& title : {std::string(".."), std::string(" lead"), std::string("trail "),
                                   std::string("tab\there"), std::string("new\nline"), std::string("bell\a")})
    sources.push_back(elsewhere + title + ".macro");
  sources.push_back(elsewhere + std::string(255, 'x'));         // no extension: a 255-byte title
  sources.push_back(elsewhere + std::string(250, 'y') + ".m");  // a 250-byte title
  sources.push_back(elsewhere + std::string(201, 'w') + ".macro");
  const std::string longest = elsewhere + kLongestName + ".macro";
  // Written under a short name and copied: the writer's own temporary file
  // beside a long name would not fit.
  macros::MacroBlock block;
  block[0] = macros::MacroEntry::Delay(150);
  ASSERT_TRUE(macros::WriteMacroFile(elsewhere + "seed", block, 1, 0));
  for (const std::string& s : sources) fs::copy_file(elsewhere + "seed", s);
  fs::copy_file(elsewhere + "seed", longest);

  p.Run([&] {
    p.ClickCentre(kMacroPageButton);
    p.ServiceReceived();
    auto import = [&](const std::string& source) {
      p.H().Then([&] {
        CFileDialog* dialog = CFileDialog::FindOpen();
        ASSERT_NE(dialog, nullptr);
        Rect name = CFileDialog::kNameEditRect;
        dialog->ClientToScreen(&name);
        CWnd::FromHandle(::WindowFromPoint(Centre(name)))->SetWindowText(source);
        p.H().KeyPress(VK_RETURN);
      });
      p.ClickCentre(kImportButton);
      EXPECT_EQ(p.H().PendingSteps(), 0u) << "the file dialog did not open";
      EXPECT_EQ(CFileDialog::FindOpen(), nullptr) << "the file dialog did not take the file";
    };
    const auto before = Files(p);
    for (const std::string& source : sources) {
      SCOPED_TRACE(testing::PrintToString(source.substr(elsewhere.size())));
      import(source);
      EXPECT_EQ(NameCaption(p), "Macro1");
      EXPECT_EQ(Files(p), before);
      EXPECT_TRUE(p.ServiceReceived().empty());
    }

    import(longest);
    EXPECT_EQ(NameCaption(p), kLongestName);
    EXPECT_EQ(ProgramHarness::ReadFile(MacroFolder(p) + kLongestName + ".macro"),
              ProgramHarness::ReadFile(longest));
    EXPECT_EQ(p.ServiceReceived(), (std::vector<platform::os::EndpointMessage>{{kMacroChanged, 1, 0}}));
  });
}

// ---- the runtime folder --------------------------------------------------------

struct FolderCase {
  const char* what;
  bool needsRoot;
  // Makes <runtime>/brontel from the runtime folder's path; returns the
  // folder where files would land if it were used.
  std::function<std::string(const std::string& runtime)> make;
};

TEST(HostileFolders, UnsoundRuntimeFolderGetsNoEndpointNoLockAndTheProgramStillWorks) {
  const FolderCase cases[] = {
      {"mode 0755", false,
       [](const std::string& r) {
         ::mkdir((r + "brontel").c_str(), 0700);
         ::chmod((r + "brontel").c_str(), 0755);
         return r + "brontel/";
       }},
      {"mode 0777", false,
       [](const std::string& r) {
         ::mkdir((r + "brontel").c_str(), 0700);
         ::chmod((r + "brontel").c_str(), 0777);
         return r + "brontel/";
       }},
      {"mode 0710", false,
       [](const std::string& r) {
         ::mkdir((r + "brontel").c_str(), 0700);
         ::chmod((r + "brontel").c_str(), 0710);
         return r + "brontel/";
       }},
      {"symbolic link to a private folder", false,
       [](const std::string& r) {
         ::mkdir((r + "real").c_str(), 0700);
         EXPECT_EQ(::symlink((r + "real").c_str(), (r + "brontel").c_str()), 0);
         return r + "real/";
       }},
      {"owned by another user", true,
       [](const std::string& r) {
         ::mkdir((r + "brontel").c_str(), 0700);
         EXPECT_EQ(::chown((r + "brontel").c_str(), 65534, 65534), 0);
         return r + "brontel/";
       }},
  };
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsRoot && ::geteuid() != 0) {
      std::printf("skipped without root: %s\n", c.what);
      continue;
    }
    ProgramHarness p(ProgramHarness::Options{.copySkins = true, .bindService = false});
    const std::string runtime = p.Root() + "runtime/";
    const std::string folder = c.make(runtime);
    const int code = p.Run([&] {
      ASSERT_TRUE(p.Main());
      EXPECT_FALSE(platform::os::PostToTitle(app::CConfigDlg::kWindowTitle, 0x50E, 0, 0));
      // Nothing of the program in the folder: no socket, no lock file.
      std::vector<std::string> left;
      for (const auto& e : fs::directory_iterator(folder)) left.push_back(e.path().filename().string());
      EXPECT_TRUE(left.empty()) << left.front();
      // And it goes on working: a click is saved.
      p.ClickCentre(kPerformancePageButton);
      p.ClickCentre(kPollingButton4);
      EXPECT_NE(ProgramHarness::ReadFile(p.SettingsFile()).find("PollingRate=1\n"), std::string::npos);
    });
    EXPECT_EQ(code, 0);
  }
}

}  // namespace
