// Messages from the device service, sent as datagrams to the window titled
// "Brontel gaming mouse", and what the program does with each.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "settings/SettingsFile.h"
#include "tests/ui/support/ProgramHarness.h"
#include "tests/ui/support/RecordingPages.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/System.h"

namespace {

using platform::os::EndpointMessage;
using uitest::CallLog;
using uitest::ProgramHarness;

// What the service leaves in the settings file before it reports.
settings::MouseSettings ReadBack(const std::string& path) {
  settings::MouseSettings s;
  settings::ReadSettingsFile(s, path, -1);
  return s;
}

void ServiceWrites(const std::string& path, const std::function<void(settings::MouseSettings&)>& change) {
  settings::MouseSettings s = ReadBack(path);
  change(s);
  ASSERT_TRUE(settings::WriteSettingsFile(s, path));
}

struct ChangeCase {
  std::int64_t kind, value;
  std::function<void(const settings::MouseSettings&)> check;
};

TEST(Service, DeviceSideChangeReloadsStoresTheValueAndRedraws) {
  const ChangeCase kCases[] = {
      {8, 2, [](const settings::MouseSettings& s) { EXPECT_EQ(s.DPI, 2); EXPECT_EQ(s.Profiles[1].DPI, 2); }},
      {9, 3, [](const settings::MouseSettings& s) { EXPECT_EQ(s.Profile, 3); }},
      {10, 8, [](const settings::MouseSettings& s) { EXPECT_EQ(s.LedMode, 4); }},
      {10, 3, [](const settings::MouseSettings& s) { EXPECT_EQ(s.LedMode, 1); }},
  };
  for (const ChangeCase& c : kCases) {
    SCOPED_TRACE(c.kind * 100 + c.value);
    ProgramHarness p;
    CallLog log;
    ProgramHarness::WriteFile(p.SettingsFile(), "[Setting]\nProfile=1\nDPI=0\nLedMode=5\n");
    p.SetUp([&](app::CConfigDlg& d) { uitest::InstallRecordingPages(d, log); });
    p.Run([&] {
      // The service changed another value as well; the reload picks it up.
      ServiceWrites(p.SettingsFile(), [](settings::MouseSettings& s) { s.LeftCount = 42; });
      log.calls.clear();
      p.FromService(0x505, c.kind, c.value);
      const settings::MouseSettings& w = p.Dialog()->Store().working();
      EXPECT_EQ(w.LeftCount, 42);
      c.check(w);
      c.check(ReadBack(p.SettingsFile()));
      EXPECT_EQ(p.Dialog()->FirstFigure(), "42");
      EXPECT_EQ(log.calls, (std::vector<std::string>{"Performance.RefreshPollingAndStage", "Lighting.Refresh",
                                                     "Performance.RefreshValues 0", "ShowAssignmentCaptions",
                                                     "SelectFirstMacro"}));
    });
  }
}

TEST(Service, OutOfRangeValuesChangeNothing) {
  const std::pair<std::int64_t, std::int64_t> kCases[] = {{8, 4}, {8, -1}, {9, 5}, {9, -1}, {9, 1LL << 40}};
  for (auto [kind, value] : kCases) {
    SCOPED_TRACE(kind * 100 + value);
    ProgramHarness p;
    ProgramHarness::WriteFile(p.SettingsFile(), "[Setting]\nProfile=2\nDPI=1\n[GROUP2]\nDPI=1\n");
    p.Run([&] {
      p.FromService(0x505, kind, value);
      const settings::MouseSettings& w = p.Dialog()->Store().working();
      EXPECT_EQ(w.Profile, 2);
      EXPECT_EQ(w.DPI, 1);
      EXPECT_EQ(w.Profiles[2].DPI, 1);
      EXPECT_EQ(ReadBack(p.SettingsFile()).Profile, 2);
      EXPECT_TRUE(p.Dialog()->Controls().IsChecked(app::Ctl::kProfileTab3));
    });
  }
}

TEST(Service, DpiStagesChangedRereadsOnlyTheStages) {
  ProgramHarness p;
  p.Run([&] {
    ServiceWrites(p.SettingsFile(), [](settings::MouseSettings& s) {
      s.DpiStages[1] = {1, 5, 6, 7};
      s.LeftCount = 99;
    });
    p.FromService(0x4C8, 0, 0);
    const settings::MouseSettings& w = p.Dialog()->Store().working();
    EXPECT_EQ(w.DpiStages[1], (settings::DpiInfo{1, 5, 6, 7}));
    EXPECT_EQ(w.LeftCount, 0);
  });
}

TEST(Service, UnplugIsReportedUnlessThePollingRateChangeExpectedIt) {
  ProgramHarness p;
  p.Run([&] {
    testing::internal::CaptureStderr();
    p.FromService(0x500, 0, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "OnMouseUnplug\n");

    p.Dialog()->Link().PollingRateChanged(1);
    testing::internal::CaptureStderr();
    p.FromService(0x500, 0, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(p.Dialog()->Link().UnplugExpected());
  });
}

TEST(Service, NoticeIsIgnoredAndBlankPageRequestShowsIt) {
  ProgramHarness p;
  CallLog log;
  p.SetUp([&](app::CConfigDlg& d) { uitest::InstallRecordingPages(d, log); });
  p.Run([&] {
    const std::string before = ProgramHarness::ReadFile(p.SettingsFile());
    log.calls.clear();
    p.FromService(0x502, 1, 2);
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(ProgramHarness::ReadFile(p.SettingsFile()), before);
    EXPECT_EQ(p.Dialog()->CurrentPage(), app::kHomePage);
    p.FromService(0x50E, 0, 0);
    EXPECT_EQ(p.Dialog()->CurrentPage(), app::kBlankPage);
  });
}

TEST(Service, RequestsOfTheService) {
  ProgramHarness p;
  CallLog log;
  p.SetUp([&](app::CConfigDlg& d) { uitest::InstallRecordingPages(d, log); });
  p.Run([&] {
    app::CConfigDlg& d = *p.Dialog();
    const std::string before = ProgramHarness::ReadFile(p.SettingsFile());
    p.ServiceReceived();

    // 11: factory values of the current profile shown, not saved.
    log.calls.clear();
    p.FromService(0x40A, 0, 11);
    EXPECT_EQ(d.Store().working().PollingRate, 2);
    EXPECT_EQ(d.Store().working().Profiles[0].DPI, 1);
    EXPECT_EQ(ProgramHarness::ReadFile(p.SettingsFile()), before);
    EXPECT_THAT(log.calls, testing::Contains("Lighting.Refresh"));

    // 12: saved and the service told to reload everything.
    p.FromService(0x40A, 0, 12);
    EXPECT_NE(ProgramHarness::ReadFile(p.SettingsFile()).find("PollingRate=2\n"), std::string::npos);
    EXPECT_EQ(p.ServiceReceived(), (std::vector<EndpointMessage>{{0x4FF, 0, 0}}));

    const std::string saved = ProgramHarness::ReadFile(p.SettingsFile());
    for (LPARAM request : {18, 20}) {
      log.calls.clear();
      EXPECT_EQ(::SendMessage(p.Main(), 0x40A, 0, request), 0);
      EXPECT_TRUE(log.calls.empty());
    }
    EXPECT_EQ(::SendMessage(p.Main(), 0x40A, 0, 13), -1);
    EXPECT_EQ(::SendMessage(p.Main(), 0x40A, 0, 0), -1);
    EXPECT_EQ(ProgramHarness::ReadFile(p.SettingsFile()), saved);
    EXPECT_TRUE(p.ServiceReceived().empty());
  });
}

TEST(Service, HelpRequestBringsAnOpenHelpWindowForward) {
  ProgramHarness p;
  p.Run([&] {
    CWnd help;
    help.CreateEx(0, "HTML Help", WS_POPUP | WS_VISIBLE, platform::Rect{10, 10, 200, 200}, nullptr);
    help.ShowWindow(SW_MINIMIZE);
    CWnd::FromHandle(p.Main())->SetActiveWindow();
    p.H().Pump();
    p.FromService(0x40A, 0, 22);
    EXPECT_FALSE(help.IsIconic());
    EXPECT_EQ(::GetActiveWindow(), help.m_hWnd);
    help.DestroyWindow();
  });
}

// Stands in for the desktop's document opener: writes what it was given.
void InstallFakeOpener(const std::string& folder, const std::string& out) {
  ProgramHarness::WriteFile(folder + "xdg-open", "#!/bin/sh\nprintf '[%s]' \"$@\" > '" + out + "'\n");
  testsupport::sys::MakeExecutable(folder + "xdg-open");
}

TEST(Service, HelpRequestOpensTheHelpFileOfTheProgramFolderOnlyWhenItExists) {
  for (bool present : {true, false}) {
    ProgramHarness p;
    const std::string bin = p.Root() + "bin/", out = p.Root() + "opened.txt";
    InstallFakeOpener(bin, out);
    if (present) ProgramHarness::WriteFile(p.ProgramFolder() + "vexlincfg.CHM", "help");
    {
      const std::string path = testsupport::sys::GetEnv("PATH").value_or("");
      const testsupport::EnvGuard searchPath("PATH", bin.substr(0, bin.size() - 1) + ":" + path);
      p.Run([&] { p.FromService(0x40A, 0, 22); });
      for (int i = 0; i < 200 && present && ProgramHarness::ReadFile(out).empty(); ++i) ::usleep(10000);
    }
    if (present)
      EXPECT_EQ(ProgramHarness::ReadFile(out), "[" + p.ProgramFolder() + "vexlincfg.CHM]");
    else
      EXPECT_FALSE(std::filesystem::exists(out));
  }
}

}  // namespace
