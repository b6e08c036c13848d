// The device-service link: each outgoing message as the service sees it,
// and nothing at all when the service is absent.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "tests/support/EnvGuard.h"
#include "tests/support/TempFolder.h"
#include "external/DeviceLink.h"
#include "platform/os/Endpoint.h"

namespace {

namespace fs = std::filesystem;
using platform::os::EndpointMessage;

class DeviceLinkTest : public ::testing::Test {
 protected:
  // A private runtime folder, so the endpoints meet no real session's.
  testsupport::TempFolder root_{"link"};
  testsupport::EnvGuard runtime_{"XDG_RUNTIME_DIR", root_.path()};
};

TEST_F(DeviceLinkTest, EachAnnouncementArrivesWithItsParameters) {
  auto service = platform::os::Endpoint::Bind("BrontelMouseHid");
  ASSERT_TRUE(service);
  external::DeviceLink link;
  struct Case {
    std::function<void()> post;
    EndpointMessage expected;
  };
  const Case kCases[] = {
      {[&] { link.LightingChanged(); }, {0x4CB, 0, 0}},
      {[&] { link.AngleOrLiftChanged(); }, {0x4CD, 0, 0}},
      {[&] { link.PollingRateChanged(3); }, {0x4FD, 0, 3}},
      {[&] { link.ReloadAll(); }, {0x4FF, 0, 0}},
      {[&] { link.WheelScrollLinesChanged(); }, {0x50F, 0, 0}},
      {[&] { link.DoubleClickSpeedChanged(); }, {0x510, 0, 0}},
      {[&] { link.DpiStageChosen(); }, {0x511, 0, 0}},
      {[&] { link.AccelerationChanged(); }, {0x511, 255, 255}},
      {[&] { link.ProfileChanged(); }, {0x512, 0, 0}},
      {[&] { link.AssignmentChanged(4, 5); }, {0x513, 4, 5}},
      {[&] { link.MacroChanged(19, true); }, {0x514, 19, 1}},
      {[&] { link.MacroChanged(0, false); }, {0x514, 0, 0}},
      {[&] { link.DpiLevelMoved(2); }, {0x516, 2, 0}},
  };
  for (const Case& c : kCases) {
    c.post();
    auto got = service->ReceiveOne();
    ASSERT_TRUE(got) << std::hex << c.expected.message;
    EXPECT_EQ(*got, c.expected) << std::hex << c.expected.message;
  }
  EXPECT_FALSE(service->ReceiveOne());
}

TEST_F(DeviceLinkTest, PollingRateExpectsTheUnplugThatFollows) {
  external::DeviceLink link;
  EXPECT_FALSE(link.UnplugExpected());
  link.PollingRateChanged(1);  // also without a service
  EXPECT_TRUE(link.UnplugExpected());
}

TEST_F(DeviceLinkTest, AbsentServiceIsSkippedSilently) {
  external::DeviceLink link;
  EXPECT_FALSE(link.TryPost(0x4FF, 0, 0));
  link.ReloadAll();  // nothing happens, nothing fails
  // A stale socket file with nobody bound to it counts as absent too.
  { auto gone = platform::os::Endpoint::Bind("BrontelMouseHid"); }
  EXPECT_FALSE(link.TryPost(0x4FF, 0, 0));
}

TEST(LedModeFromReport, ReportedBitsGiveModesTwoToSixAndAnythingElseOne) {
  const std::pair<std::int64_t, int> kCases[] = {{2, 2},  {4, 3},  {8, 4}, {16, 5}, {32, 6},
                                                 {0, 1},  {1, 1},  {6, 1}, {64, 1}, {-1, 1}};
  for (auto [report, mode] : kCases) EXPECT_EQ(external::LedModeFromReport(report), mode) << report;
}

}  // namespace
