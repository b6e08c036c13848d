// Saves that fail, as the user meets them: the data folder full, read-only,
// or Mouse.ini replaced by something that is no file. A change whose file
// was not written is not announced to the device service; the user is told
// once per run of failures in a message box naming the file and the reason
// (and on stderr); the change stays in the window, and the first save that
// succeeds afterwards also posts 0x4FF so the service catches up.

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ControlRects.h"
#include "common/Utf16Text.h"
#include "controls/BitmapBtn.h"
#include "macros/model/MacroFile.h"
#include "platform/stdctl/FileDialog.h"
#include "platform/stdctl/MessageBoxDlg.h"
#include "tests/ui/support/ProgramHarness.h"

namespace {

using platform::Point;
using platform::Rect;
using platform::os::EndpointMessage;
using uitest::ProgramHarness;
namespace fs = std::filesystem;

constexpr Rect kPerformancePageButton{91, 378, 219, 409};
constexpr Rect kButtonsPageButton{91, 259, 219, 290};
constexpr Rect kBackButton{779, 510, 858, 535};
constexpr Rect kTabs[] = {{113, 127, 206, 152},
                          {208, 127, 301, 152},
                          {303, 127, 396, 152},
                          {398, 127, 491, 152},
                          {493, 127, 586, 152}};
constexpr Rect kPollingButtons[] = {
    {324, 487, 430, 531}, {432, 487, 541, 531}, {543, 487, 645, 531}, {647, 487, 753, 531}};

Point Centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Puts `text` into the open file dialog's name field and presses Enter.
void ChooseInFileDialog(ProgramHarness& p, const std::string& text) {
  CFileDialog* dialog = CFileDialog::FindOpen();
  ASSERT_NE(dialog, nullptr);
  Rect name = CFileDialog::kNameEditRect;
  dialog->ClientToScreen(&name);
  CWnd::FromHandle(::WindowFromPoint(Centre(name)))->SetWindowText(text);
  p.H().KeyPress(VK_RETURN);
}

bool Has(const std::vector<EndpointMessage>& got, std::uint32_t message) {
  for (const EndpointMessage& m : got)
    if (m.message == message) return true;
  return false;
}

// A small RAM file system mounted at the data folder for one test (root
// only); unmounted at the end.
class SmallFileSystem {
 public:
  explicit SmallFileSystem(const std::string& folder) : folder_(folder) {
    fs::create_directories(folder_);
    mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=256k,mode=0700") == 0;
  }
  ~SmallFileSystem() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  // Writes a filler file until the file system is full, then gives back
  // `keepFree` bytes (a macro file fits in 8 KB, the settings file does not).
  void Fill(off_t keepFree = 0) {
    const int fd = ::open((folder_ + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // A little more for the last partial block.
    while (::write(fd, block.data(), 1) > 0) {
    }
    if (keepFree > 0) (void)!::ftruncate(fd, ::lseek(fd, 0, SEEK_END) - keepFree);
    ::close(fd);
  }
  void Free() { fs::remove(folder_ + "/filler"); }
  bool SetReadOnly(bool on) {
    return ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | (on ? MS_RDONLY : 0),
                   "size=256k,mode=0700") == 0;
  }

 private:
  std::string folder_;
  bool mounted_ = false;
};

class SaveFailures : public ::testing::Test {
 protected:
  ProgramHarness p;

  // Clicks `r`; when `expectBox` a message box must open, whose text is kept
  // and which is closed with OK; otherwise none may open.
  void Click(const Rect& r, bool expectBox) {
    boxText.clear();
    if (expectBox) {
      p.H().Then([this] {
        CMessageBoxDlg* box = CMessageBoxDlg::FindOpen();
        ASSERT_NE(box, nullptr) << "no message box";
        boxText = box->Text();
        p.H().Click(Centre(box->ButtonScreenRect(IDOK)));
      });
    }
    p.ClickCentre(r);
    EXPECT_EQ(p.H().PendingSteps(), 0u) << "no message box opened";
    EXPECT_EQ(CMessageBoxDlg::FindOpen(), nullptr);
  }

  // The session every case runs: two changes while `breakIt` holds (one
  // message box, nothing announced, the file untouched), then one after
  // `repair` (announced, with 0x4FF, and every change saved).
  void FailThenRecover(const std::function<void()>& breakIt, const std::function<void()>& repair,
                       const std::string& reason) {
    p.Run([&] {
      p.ClickCentre(kButtonsPageButton);
      p.ServiceReceived();
      const std::string before = ProgramHarness::ReadFile(p.SettingsFile());
      const int pollingBefore = p.SavedSettings().PollingRate;
      breakIt();
      testing::internal::CaptureStderr();
      Click(kTabs[2], true);
      EXPECT_NE(boxText.find(p.SettingsFile()), std::string::npos) << boxText;
      EXPECT_NE(boxText.find(reason), std::string::npos) << boxText;
      EXPECT_FALSE(Has(p.ServiceReceived(), 0x512)) << "a change not saved was announced";
      p.ClickCentre(kBackButton);
      p.ClickCentre(kPerformancePageButton);
      Click(kPollingButtons[3], false);  // once per run of failures, not once per click
      const int polling = p.Dialog()->Store().working().PollingRate;
      EXPECT_NE(polling, pollingBefore) << "the click changed nothing";
      EXPECT_FALSE(Has(p.ServiceReceived(), 0x4FD)) << "a change not saved was announced";
      // The mouse was never told a new rate, so an unplug now is a real one.
      p.FromService(0x500, 0, 0);
      const std::string said = testing::internal::GetCapturedStderr();
      EXPECT_NE(said.find("OnMouseUnplug"), std::string::npos) << "an unplug was taken for the rate change";
      EXPECT_NE(said.find(p.SettingsFile() + ": not saved: " + reason), std::string::npos) << said;
      EXPECT_EQ(said.find("not saved", said.find("not saved") + 1), std::string::npos)
          << "told more than once: " << said;
      const std::size_t lockLine = said.find("cannot be used as a lock");
      EXPECT_TRUE(lockLine == std::string::npos ||
                  said.find("cannot be used as a lock", lockLine + 1) == std::string::npos)
          << "the lock file said more than once: " << said;
      repair();
      if (fs::is_regular_file(p.SettingsFile())) {
        EXPECT_EQ(ProgramHarness::ReadFile(p.SettingsFile()), before) << "the file changed";
      }

      p.ClickCentre(kBackButton);
      p.ClickCentre(kButtonsPageButton);
      Click(kTabs[3], false);
      const std::vector<EndpointMessage> got = p.ServiceReceived();
      EXPECT_TRUE(Has(got, 0x4FF)) << "the service was not told to catch up";
      EXPECT_TRUE(Has(got, 0x512));
      const settings::MouseSettings saved = p.SavedSettings();
      EXPECT_EQ(saved.Profile, 3);
      EXPECT_EQ(saved.PollingRate, polling) << "the change made while failing was lost";
    });
  }

  std::string boxText;
};

TEST_F(SaveFailures, FullDataFolder) {
  SmallFileSystem small(p.DataFolder());
  if (!small.mounted()) GTEST_SKIP() << "cannot mount a tmpfs (needs root)";
  FailThenRecover([&] { small.Fill(); }, [&] { small.Free(); }, "No space left on device");
}

TEST_F(SaveFailures, ReadOnlyDataFolder) {
  SmallFileSystem small(p.DataFolder());
  if (!small.mounted()) GTEST_SKIP() << "cannot mount a tmpfs (needs root)";
  FailThenRecover([&] { ASSERT_TRUE(small.SetReadOnly(true)); },
                  [&] { ASSERT_TRUE(small.SetReadOnly(false)); }, "Read-only file system");
}

// ---- the macro library -------------------------------------------------------

constexpr Rect kMacroPageButton{706, 378, 834, 409};
constexpr Rect kNewButton{215, 139, 265, 163};
constexpr Rect kDeleteButton{267, 139, 317, 163};
constexpr Rect kRenameButton{319, 139, 388, 163};
constexpr Rect kImportButton{438, 139, 488, 163};
constexpr Rect kExportButton{491, 139, 568, 163};

// Every file of the macro folder: name -> content.
std::map<std::string, std::string> MacroFolderFiles(const ProgramHarness& p) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(p.DataFolder() + "Macro"))
    files[e.path().filename().string()] =
        e.is_regular_file() ? ProgramHarness::ReadFile(e.path().string()) : std::string("(not a file)");
  return files;
}

std::string ListedMacros(const ProgramHarness& p) {
  const std::string text = ProgramHarness::ReadFile(p.SettingsFile());
  const std::size_t at = text.find("[MACRO_LIST]");
  return at == std::string::npos ? std::string() : text.substr(at, text.find("\n[", at + 1) - at);
}

// A library of "Keep" (one key press) in a small file system, filled up
// once the program is up, but for `keepFree` bytes. A button of the second
// profile still names "Keep" by an old name: a library change repairs it,
// and that repair must not be announced either while the file cannot be
// written.
class MacroSaveFailures : public SaveFailures {
 protected:
  void SetUp() override {
    if (!small.mounted()) GTEST_SKIP() << "cannot mount a tmpfs (needs root)";
    fs::create_directories(p.DataFolder() + "Macro");
    ASSERT_TRUE(p.WriteFactorySettings([](settings::MouseSettings& s) {
      settings::ButtonAssignment& a = s.Profiles[1].Assignments[3];
      a.Function = 6;  // plays the macro of library slot 0
      a.Param2 = 0;
      a.SetMacroNameText(settings::Utf8ToUtf16("Old name"));
    }));
    ProgramHarness::WriteFile(p.SettingsFile(),
                              ProgramHarness::ReadFile(p.SettingsFile()) + "[MACRO_LIST]\n0=Keep\n");
    macros::MacroBlock block;
    block[0] = macros::MacroEntry::Key(0x04, true);
    ASSERT_TRUE(macros::WriteMacroFile(p.DataFolder() + "Macro/Keep.macro", block, 1, 0));
  }
  // On the macro page with the disk filled: runs `act`, which must tell the
  // user once, and then checks that the list, the macro folder and the
  // device service are as before.
  void ExpectNothingChanges(off_t keepFree, const std::function<void()>& act) {
    p.Run([&] {
      p.ClickCentre(kMacroPageButton);
      p.ServiceReceived();
      const std::string listed = ListedMacros(p);
      const auto files = MacroFolderFiles(p);
      small.Fill(keepFree);
      act();
      EXPECT_NE(boxText.find("No space left on device"), std::string::npos) << boxText;
      EXPECT_EQ(ListedMacros(p), listed);
      EXPECT_EQ(MacroFolderFiles(p), files);
      EXPECT_TRUE(p.ServiceReceived().empty()) << "a change not saved was announced";
      EXPECT_EQ(p.Dialog()->Controls().Button(app::Ctl::kMacroName)->GetCaption(), "Keep");
    });
  }
  // Clicks a button whose modal window `answer` handles (run inside it);
  // then a message box must open.
  void ClickAnswering(const Rect& button, const std::function<void()>& answer) {
    p.H().Then(answer);
    Click(button, true);
  }
  SmallFileSystem small{p.DataFolder()};
};

TEST_F(MacroSaveFailures, RenameOnAFullDiskKeepsTheOldNameAndFile) {
  // 8 KB free: the new macro file fits, the list does not.
  ExpectNothingChanges(8192, [&] {
    ClickAnswering(kRenameButton, [&] {
      p.H().KeyPress(VK_END);
      p.H().KeyDown(VK_SHIFT);
      p.H().KeyPress(VK_HOME);
      p.H().KeyUp(VK_SHIFT);
      p.H().TypeText("Burst");
      const Rect r = CWnd::FromHandle(p.H().VisibleTopLevels().front())->GetWindowRect();
      p.H().Click({r.left + 217, r.top + 263});  // OK
    });
  });
}

TEST_F(MacroSaveFailures, DeleteOnAFullDiskKeepsTheMacroListedWithItsFile) {
  ExpectNothingChanges(0, [&] {
    ClickAnswering(kDeleteButton, [&] {
      CMessageBoxDlg* box = CMessageBoxDlg::FindOpen();
      ASSERT_NE(box, nullptr);
      p.H().Click(Centre(box->ButtonScreenRect(IDOK)));
    });
  });
}

TEST_F(MacroSaveFailures, NewMacroOnANearlyFullDiskLeavesNothingBehind) {
  // The new file fits, its listing does not: the file goes again.
  ExpectNothingChanges(8192, [&] { Click(kNewButton, true); });
}

TEST_F(MacroSaveFailures, ImportWhoseCopyDoesNotFitListsNothing) {
  const std::string source = p.Root() + "Fire.macro";
  macros::MacroBlock block;
  for (int i = 0; i < 60; ++i) block[std::size_t(i)] = macros::MacroEntry::Key(0x05, i % 2 == 0);
  ASSERT_TRUE(macros::WriteMacroFile(source, block, 60, 0));
  ExpectNothingChanges(0, [&] { ClickAnswering(kImportButton, [&] { ChooseInFileDialog(p, source); }); });
}

// The macro's own file: a loop switch whose file was not written is not
// announced with 0x514.
TEST_F(MacroSaveFailures, LoopSwitchOnAFullDiskIsNotAnnounced) {
  ExpectNothingChanges(0, [&] { Click(app::ControlRect(app::Ctl::kLoopSwitch), true); });
}

// An export the disk cannot hold is told too, and leaves no file.
TEST_F(MacroSaveFailures, ExportOnAFullDiskIsTold) {
  const std::string target = p.DataFolder() + "Out.macro";
  ExpectNothingChanges(0, [&] { ClickAnswering(kExportButton, [&] { ChooseInFileDialog(p, target); }); });
  EXPECT_NE(boxText.find(target), std::string::npos) << boxText;
  EXPECT_FALSE(fs::exists(target));
}

// A source that cannot be read is refused: the user is told which file,
// and nothing is listed, copied or announced.
TEST_F(SaveFailures, ImportOfAFileThatCannotBeReadListsNothing) {
  fs::create_directories(p.DataFolder() + "Macro");
  const std::string source = p.Root() + "Pipe.macro";
  ASSERT_EQ(::mkfifo(source.c_str(), 0600), 0);
  p.Run([&] {
    p.ClickCentre(kMacroPageButton);
    p.ServiceReceived();
    const std::string listed = ListedMacros(p);
    p.H().Then([&] { ChooseInFileDialog(p, source); });
    Click(kImportButton, true);
    EXPECT_NE(boxText.find(source), std::string::npos) << boxText;
    EXPECT_NE(boxText.find("cannot be read"), std::string::npos) << boxText;
    EXPECT_EQ(ListedMacros(p), listed);
    EXPECT_TRUE(MacroFolderFiles(p).empty());
    EXPECT_TRUE(p.ServiceReceived().empty());
  });
}

// Mouse.ini replaced by something that is no file; the repair puts the file
// back as it was.
struct NoFile {
  const char* what;
  void (*plant)(const std::string& path);
  const char* reason;
};

class SettingsFileThatIsNoFile : public SaveFailures, public ::testing::WithParamInterface<NoFile> {};

TEST_P(SettingsFileThatIsNoFile, IsNeverAnnouncedAsSaved) {
  const std::string path = p.SettingsFile();
  const std::string kept = p.Root() + "kept.ini";
  FailThenRecover(
      [&] {
        fs::rename(path, kept);
        GetParam().plant(path);
      },
      [&] {
        fs::remove(path);
        fs::rename(kept, path);
      },
      GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFileThatIsNoFile,
    ::testing::Values(
        NoFile{"Folder", [](const std::string& path) { fs::create_directory(path); }, "a folder"},
        NoFile{"Fifo", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }, "not a regular file"},
        NoFile{"LinkToDevZero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); },
               "not a regular file"}),
    [](const ::testing::TestParamInfo<NoFile>& info) { return std::string(info.param.what); });

}  // namespace
