// Device-side events: what each command writes into Mouse.ini (only the keys
// it names) and what it posts to a main window played by a test endpoint.

#include "platform/os/Endpoint.h"
#include "settings/MouseSettings.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRules.h"
#include "tools/devsvc/service/CommandRunner.h"
#include "tools/devsvc/service/DeviceCommand.h"

#include "devsvc_test_support.h"

#include <sstream>
#include <vector>

namespace {

using platform::os::Endpoint;
using platform::os::EndpointMessage;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines of `after` that differ from `before`, as "old -> new"; both texts
// must have the same number of lines.
std::vector<std::string> ChangedLines(const std::string& before, const std::string& after) {
  std::vector<std::string> a = Lines(before), b = Lines(after), changed;
  EXPECT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] != b[i]) changed.push_back(a[i] + " -> " + b[i]);
  }
  return changed;
}

class CommandRunnerTest : public devsvctest::ServiceFolders {
 protected:
  void SetUp() override {
    settings::MouseSettings record{};
    for (int p = 0; p < settings::MouseSettings::kProfiles; ++p) settings::SetProfileDefaults(record, p);
    record.Profile = 3;
    ASSERT_TRUE(settings::WriteSettingsFile(record, SettingsFile(), platform::FileFlush::kNoFlush));
    // Foreign content the service must keep.
    devsvctest::WriteFile(SettingsFile(), "; kept comment\n" + devsvctest::ReadFile(SettingsFile()) +
                                              "[MACRO_LIST]\n0=Fire\n[Other]\nunknown = kept \n");
    before = devsvctest::ReadFile(SettingsFile());
    mainWindow = Endpoint::Bind("Brontel gaming mouse");
    ASSERT_TRUE(mainWindow);
  }

  devsvc::CommandRunner::Result Run(const std::string& line) {
    auto parsed = devsvc::ParseDeviceCommand(line);
    EXPECT_TRUE(std::holds_alternative<devsvc::DeviceCommand>(parsed)) << line;
    devsvc::CommandRunner runner{devsvc::DataFolder(data.path())};
    return runner.Run(std::get<devsvc::DeviceCommand>(parsed));
  }
  std::vector<EndpointMessage> Received() {
    std::vector<EndpointMessage> got;
    while (std::optional<EndpointMessage> msg = mainWindow->ReceiveOne()) got.push_back(*msg);
    return got;
  }
  std::vector<std::string> Changes() { return ChangedLines(before, devsvctest::ReadFile(SettingsFile())); }

  std::string before;
  std::optional<Endpoint> mainWindow;
};

TEST_F(CommandRunnerTest, ProfileWritesOnlyThatKeyThenPosts) {
  devsvc::CommandRunner::Result result = Run("profile 1");
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.line, "send 0x505 device-profile wParam=9 lParam=1 | wrote Profile=1 | delivered");
  EXPECT_EQ(Changes(), (std::vector<std::string>{"Profile=3 -> Profile=1"}));
  EXPECT_EQ(Received(), (std::vector<EndpointMessage>{{0x505, 9, 1}}));
}

TEST_F(CommandRunnerTest, EachDeviceChangeWritesItsKeys) {
  struct Case {
    const char* command;
    std::vector<std::string> changes;
    EndpointMessage posted;
  };
  // clang-format off
  const Case cases[] = {
      {"ledmode 4", {"LedMode=1 -> LedMode=4"}, {0x505, 10, 8}},
      {"ledmode 1", {}, {0x505, 10, 1}},
      // The stage of the current profile (3) and the global one.
      {"dpi 2", {"DPI=1 -> DPI=2", "DPI=1 -> DPI=2"}, {0x505, 8, 2}},
      {"dpilevels 3 4 6 12",
       {"DPI_INFO1=0000000002000000020000000200000006 -> DPI_INFO1=0000000003000000030000000300000009",
        "DPI_INFO4=000000000A0000000A0000000A0000001E -> DPI_INFO4=000000000C0000000C0000000C00000024"},
       {0x4C8, 0, 0}},
  };
  // clang-format on
  for (const Case& c : cases) {
    devsvctest::WriteFile(SettingsFile(), before);
    EXPECT_TRUE(Run(c.command).ok) << c.command;
    EXPECT_EQ(Changes(), c.changes) << c.command;
    EXPECT_EQ(Received(), (std::vector<EndpointMessage>{c.posted})) << c.command;
  }

  // Which lines "dpi 2" changed: read back through the settings reader.
  devsvctest::WriteFile(SettingsFile(), before);
  Run("dpi 2");
  settings::MouseSettings read{};
  settings::ReadSettingsFile(read, SettingsFile(), -1);
  EXPECT_EQ(read.DPI, 2);
  EXPECT_EQ(read.Profiles[3].DPI, 2);
  EXPECT_EQ(read.Profiles[0].DPI, 1);
}

TEST_F(CommandRunnerTest, PlainPostsLeaveTheFileAlone) {
  for (const char* command : {"unplug", "blank", "reset-profile", "apply", "help", "raw 0x502 1 2"}) {
    EXPECT_TRUE(Run(command).ok) << command;
  }
  EXPECT_EQ(devsvctest::ReadFile(SettingsFile()), before);
  EXPECT_EQ(
      Received(),
      (std::vector<EndpointMessage>{
          {0x500, 0, 0}, {0x50E, 0, 0}, {0x40A, 0, 11}, {0x40A, 0, 12}, {0x40A, 0, 22}, {0x502, 1, 2}}));
}

TEST_F(CommandRunnerTest, WithoutMainWindowTheWriteStaysAndFailureIsReported) {
  mainWindow.reset();
  devsvc::CommandRunner::Result result = Run("profile 2");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.line, "send 0x505 device-profile wParam=9 lParam=2 | wrote Profile=2 | not-delivered");
  EXPECT_EQ(Changes(), (std::vector<std::string>{"Profile=3 -> Profile=2"}));
}

TEST_F(CommandRunnerTest, FailedWritePostsNothing) {
  devsvc::CommandRunner runner{devsvc::DataFolder(data / "missing-folder")};
  devsvc::CommandRunner::Result result =
      runner.Run(std::get<devsvc::DeviceCommand>(devsvc::ParseDeviceCommand("profile 2")));
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.line.find("| write-failed file=\""), std::string::npos) << result.line;
  EXPECT_TRUE(Received().empty());
  EXPECT_FALSE(std::filesystem::exists(data / "missing-folder"));
}

}  // namespace
