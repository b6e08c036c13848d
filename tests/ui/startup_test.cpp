// Start-up and end of the program: settings file, folders, single instance,
// missing skin, the one-shot timer, closing.

#include <sys/stat.h>

#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/MainMessages.h"
#include "common/ControlRects.h"
#include "platform/os/InstanceLock.h"
#include "platform/stdctl/Edit.h"
#include "platform/stdctl/MessageBoxDlg.h"
#include "tests/support/Geometry.h"
#include "tests/ui/support/ProgramHarness.h"

namespace {

using ::testing::HasSubstr;
using uitest::ProgramHarness;

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

TEST(StartUp, WithoutSettingsFileCreatesFoldersAndWritesEveryKey) {
  ProgramHarness p;
  std::string written;
  p.Run([&] {
    ASSERT_NE(p.Main(), nullptr);
    written = ProgramHarness::ReadFile(p.SettingsFile());
  });
  EXPECT_EQ(ModeOf(p.DataFolder()), 0700u);
  EXPECT_EQ(ModeOf(p.DataFolder() + "Macro"), 0700u);
  for (const char* key :
       {"[Setting]", "Profile=0", "TrayEnabled=-1", "MouseButtons=-1", "PollingRate=-1", "LeftCount=0",
        "DPI_INFO4=", "LED_MODE_INFO6=", "LedMode=", "[GROUP]", "[GROUP4]", "ButtonAssigned8="})
    EXPECT_NE(written.find(key), std::string::npos) << key;
}

TEST(StartUp, ExistingSettingsAreReadAndClosingWritesNothing) {
  ProgramHarness p;
  ProgramHarness::WriteFile(p.SettingsFile(), "[Setting]\nProfile=3\nPollingRate=4\nLeftCount=17\n");
  std::string afterStart;
  bool tab4Checked = false;
  p.Run([&] {
    afterStart = ProgramHarness::ReadFile(p.SettingsFile());
    tab4Checked = p.Dialog()->Controls().IsChecked(app::Ctl::kProfileTab4);
  });
  EXPECT_THAT(afterStart, HasSubstr("Profile=3"));
  EXPECT_THAT(afterStart, HasSubstr("PollingRate=4"));
  EXPECT_THAT(afterStart, HasSubstr("LeftCount=17"));
  EXPECT_TRUE(tab4Checked);
  EXPECT_EQ(ProgramHarness::ReadFile(p.SettingsFile()), afterStart);
}

TEST(StartUp, WorkingDirectoryIsTheProgramFolderWhileTheWindowLives) {
  ProgramHarness p;
  const std::string before = std::filesystem::current_path().string();
  std::string during;
  p.Run([&] { during = std::filesystem::current_path().string() + "/"; });
  EXPECT_EQ(std::filesystem::path(during), std::filesystem::path(p.ProgramFolder()));
  EXPECT_EQ(std::filesystem::current_path().string(), before);
}

TEST(StartUp, SecondStartAsksTheRunningWindowToComeToTheFrontAndEnds) {
  ProgramHarness p;
  auto running = platform::os::InstanceLock::Acquire("Brontel gaming mouse_Mutex");
  ASSERT_EQ(running.state(), platform::os::InstanceLock::State::Acquired);
  // The running copy's window, as the second start finds it.
  std::optional<platform::os::Endpoint> window = platform::os::Endpoint::Bind("Brontel gaming mouse");
  ASSERT_TRUE(window.has_value());
  EXPECT_EQ(p.App().Execute(), 0);
  EXPECT_TRUE(p.App().WasSecondStart());
  EXPECT_TRUE(p.H().VisibleTopLevels().empty());
  EXPECT_FALSE(std::filesystem::exists(p.SettingsFile()));
  EXPECT_EQ(window->ReceiveOne(), (platform::os::EndpointMessage{app::kBringToFront, 0, 0}));
  EXPECT_EQ(window->ReceiveOne(), std::nullopt);
}

TEST(StartUp, RequestOfASecondStartRestoresAndActivatesTheWindowAndNoOtherIsTaken) {
  ProgramHarness p;
  p.Run([&] {
    CWnd* main = CWnd::FromHandle(p.Main());
    p.ClickCentre(app::ControlRect(app::Ctl::kMinimise));  // minimise
    ASSERT_TRUE(main->IsIconic());
    // Requests other than the device service's and this one are not taken
    // from another process: a colour as the picker would report it.
    const std::string before = ProgramHarness::ReadFile(p.SettingsFile());
    ASSERT_TRUE(platform::os::PostToTitle("Brontel gaming mouse", app::kColorPicked, 0x123456, 0));
    p.H().Pump();
    EXPECT_EQ(ProgramHarness::ReadFile(p.SettingsFile()), before);
    EXPECT_TRUE(main->IsIconic());

    // Another window of the desktop is in front meanwhile.
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, "", WS_POPUP | WS_VISIBLE, platform::Rect{0, 0, 50, 50}, nullptr));
    p.H().Pump();
    ASSERT_EQ(p.H().Backend().LastActivated(), other.m_hWnd);

    ASSERT_TRUE(platform::os::PostToTitle("Brontel gaming mouse", app::kBringToFront, 0, 0));
    p.H().Pump();
    EXPECT_FALSE(main->IsIconic());
    EXPECT_FALSE(p.H().Native(p.Main())->minimized);
    EXPECT_EQ(p.H().Backend().LastActivated(), p.Main());
    EXPECT_EQ(::GetActiveWindow(), p.Main());
  });
}

TEST(StartUp, RequestOfASecondStartWhileADialogRunsBringsUpTheDialog) {
  ProgramHarness p;
  p.Run([&] {
    p.H().Then([&] {
      CMessageBoxDlg* box = CMessageBoxDlg::FindOpen();
      ASSERT_NE(box, nullptr) << "no confirmation";
      CWnd other;  // another window of the desktop in front
      ASSERT_TRUE(other.CreateEx(0, "", WS_POPUP | WS_VISIBLE, platform::Rect{0, 0, 50, 50}, nullptr));
      p.H().Pump();
      ASSERT_TRUE(platform::os::PostToTitle("Brontel gaming mouse", app::kBringToFront, 0, 0));
      p.H().Pump();
      EXPECT_EQ(::GetActiveWindow(), box->m_hWnd);
      EXPECT_EQ(p.H().Backend().LastActivated(), box->m_hWnd);
      p.H().Click(testsupport::Centre(box->ButtonScreenRect(IDCANCEL)));
    });
    p.ClickCentre({418, 9, 489, 34});  // reset: its confirmation
    EXPECT_EQ(p.H().PendingSteps(), 0u);
  });
}

TEST(StartUp, WindowTakesTheHomePictureSizeAndIsReachableByTitle) {
  ProgramHarness p;
  p.Run([&] {
    platform::Rect r;
    CWnd::FromHandle(p.Main())->GetWindowRect(&r);
    EXPECT_EQ(r, (platform::Rect{0, 0, 900, 660}));
    EXPECT_TRUE(std::filesystem::exists(p.Root() + "runtime/brontel/Brontel gaming mouse.sock"));
  });
}

TEST(StartUp, MissingSkinFolderGivesAZeroSizeWindow) {
  ProgramHarness p({.copySkins = false, .bindService = true});
  bool ran = false;
  p.Run([&] {
    ran = true;
    ASSERT_NE(p.Main(), nullptr);
    EXPECT_EQ(CWnd::FromHandle(p.Main())->GetWindowRect().GetSize(), (platform::Size{0, 0}));
    p.H().Click({450, 300});
    p.H().Pump();
  });
  EXPECT_TRUE(ran);
}

TEST(StartUp, FirstTimerTickDisablesTheLoopCountField) {
  ProgramHarness p;
  p.Run([&] {
    p.H().RunFor(5);
    auto* field = dynamic_cast<CEdit*>(p.Dialog()->Controls().Window(app::Ctl::kLoopCountField));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetWindowText(), "0");
    EXPECT_FALSE(field->IsWindowEnabled());
    field->SetWindowText("5");
    p.H().RunFor(20);  // the timer fired once only
    EXPECT_EQ(field->GetWindowText(), "5");
  });
}

}  // namespace
