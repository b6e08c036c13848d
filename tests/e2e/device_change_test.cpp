// A profile change made on the device: the stand-in writes Mouse.ini and
// posts 0x505 9 N, and the window, on the buttons page, shows tab N+1 with
// the checked look and the others unchecked. The looks to compare with are
// the window's own: the program starts on a file that already holds
// profile 2, so the start-up shows tab 3 checked and tab 1 unchecked. No tab
// is clicked, so no hover look gets in the way.

#include "tests/e2e/support/Journey.h"
#include "tests/e2e/support/TextFiles.h"

namespace e2e {
namespace {

using layout::kProfileTabs;
using layout::Page;

class DeviceChange : public Journey {
 protected:
  struct TabLooks {
    platform::Bitmap first, third;
  };

  TabLooks Cut(const platform::Bitmap& window) {
    return {window.Clone(kProfileTabs[0]), window.Clone(kProfileTabs[2])};
  }

  // Plays one device-side profile change and waits for the stand-in's
  // report that it was written and delivered; the report's index in *at.
  ::testing::AssertionResult DeviceProfile(int profile, const char* delivery, size_t* at = nullptr) {
    const size_t from = ServiceLineCount();
    const std::string n = std::to_string(profile);
    if (!Service().WriteLine("profile " + n)) return Failure("a command to the stand-in", "its input is closed");
    return WaitForServiceLine("send 0x505 ", {"wParam=9 lParam=" + n, "wrote Profile=" + n, delivery}, from, at);
  }

  // Waits until the first and third tab look as `want` says.
  ::testing::AssertionResult WaitForTabs(const std::string& expected,
                                         const std::function<bool(const TabLooks&)>& want) {
    TabLooks now;
    return WaitUntil(
        expected,
        [&] {
          const platform::Bitmap window = WindowPixels();
          if (window.IsEmpty()) return false;
          now = Cut(window);
          return want(now);
        },
        [&] { return std::string("other looks"); });
  }
};

TEST_F(DeviceChange, ProfileFromDeviceChecksItsTab) {
  ASSERT_TRUE(StartService());
  // Before the program runs the change is written but reaches nobody.
  ASSERT_TRUE(DeviceProfile(2, "| not-delivered"));
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(WaitForPage(Page::kHome));
  ASSERT_TRUE(Click(layout::Route(Page::kButtons).homeButton));
  ASSERT_TRUE(WaitForPage(Page::kButtons));
  ASSERT_TRUE(ParkMouse());
  platform::Bitmap window;
  ASSERT_TRUE(SettledWindowPixels(&window));
  const TabLooks profile2 = Cut(window);  // tab 1 unchecked, tab 3 checked

  ASSERT_TRUE(DeviceProfile(0, "| delivered"));
  ASSERT_TRUE(WaitForTabs("tab 1 checked and tab 3 unchecked: both unlike before", [&](const TabLooks& t) {
    return t.first != profile2.first && t.third != profile2.third;
  }));
  ASSERT_TRUE(WaitForSetting("Setting", "Profile", "0"));

  size_t sent = 0;
  ASSERT_TRUE(DeviceProfile(2, "| delivered", &sent));
  ASSERT_TRUE(WaitForTabs("tab 3 checked and tab 1 unchecked, as at start-up on profile 2",
                          [&](const TabLooks& t) { return t.first == profile2.first && t.third == profile2.third; }));
  ASSERT_TRUE(WaitForPage(Page::kButtons));
  EXPECT_TRUE(WaitForSetting("Setting", "Profile", "2"));
  // A change that came from the device is not announced back to it.
  const std::vector<std::string>& lines = Service().Lines();
  for (size_t i = sent + 1; i < lines.size(); ++i) {
    EXPECT_NE(lines[i].rfind("recv ", 0), 0u) << "the program answered the device: " << lines[i];
  }
}

}  // namespace
}  // namespace e2e
