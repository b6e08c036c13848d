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

  // Starts on a file that holds profile 2 and opens the buttons page; the
  // looks of tab 1 unchecked and tab 3 checked, pointer parked, in *looks.
  ::testing::AssertionResult StartOnProfile2(TabLooks* looks) {
    if (auto r = StartService(); !r) return r;
    // Before the program runs the change is written but reaches nobody.
    if (auto r = DeviceProfile(2, "| not-delivered"); !r) return r;
    if (auto r = StartProgram(); !r) return r;
    if (auto r = WaitForPage(Page::kHome); !r) return r;
    if (auto r = Click(layout::Route(Page::kButtons).homeButton); !r) return r;
    if (auto r = WaitForPage(Page::kButtons); !r) return r;
    if (auto r = ParkMouse(); !r) return r;
    platform::Bitmap window;
    if (auto r = SettledWindowPixels(&window); !r) return r;
    *looks = Cut(window);
    return ::testing::AssertionSuccess();
  }

  // Waits until tabs 1 and 3 both look like `reference` (same) or both
  // unlike it.
  ::testing::AssertionResult WaitForTabs(const std::string& expected, const TabLooks& reference, bool same) {
    TabLooks now;
    return WaitUntil(
        expected,
        [&] {
          const platform::Bitmap window = WindowPixels();
          if (window.IsEmpty()) return false;
          now = Cut(window);
          return (now.first == reference.first) == same && (now.third == reference.third) == same;
        },
        [&] {
          const auto look = [](bool equal) { return equal ? "as at start-up" : "unlike at start-up"; };
          return std::string("tab 1 ") + look(now.first == reference.first) + ", tab 3 " +
                 look(now.third == reference.third);
        });
  }
};

TEST_F(DeviceChange, ProfileFromDeviceChecksItsTab) {
  TabLooks profile2;  // tab 1 unchecked, tab 3 checked
  ASSERT_TRUE(StartOnProfile2(&profile2));

  ASSERT_TRUE(DeviceProfile(0, "| delivered"));
  ASSERT_TRUE(WaitForTabs("tab 1 checked and tab 3 unchecked: both unlike at start-up", profile2, false));
  ASSERT_TRUE(WaitForSetting("Setting", "Profile", "0"));

  size_t sent = 0;
  ASSERT_TRUE(DeviceProfile(2, "| delivered", &sent));
  ASSERT_TRUE(WaitForTabs("tab 3 checked and tab 1 unchecked, as at start-up on profile 2", profile2, true));
  ASSERT_TRUE(WaitForPage(Page::kButtons));
  EXPECT_TRUE(WaitForSetting("Setting", "Profile", "2"));
  // A change that came from the device is not announced back to it.
  const std::vector<std::string>& lines = Service().Lines();
  for (size_t i = sent + 1; i < lines.size(); ++i) {
    EXPECT_TRUE(Check(lines[i].rfind("recv ", 0) != 0, "no answer from the program to the device", lines[i]));
  }
}

// After a click the button no longer holds the mouse capture; the pointer
// jumping straight away from it must still end its hover look (the same red
// caption as checked). Here tab 1, clicked and left, must look unchecked
// after the device chose profile 2.
TEST_F(DeviceChange, ClickedTabDropsHoverLookWhenLeft) {
  TabLooks profile2;
  ASSERT_TRUE(StartOnProfile2(&profile2));
  const size_t from = ServiceLineCount();
  ASSERT_TRUE(Click(kProfileTabs[0]));
  ASSERT_TRUE(WaitForServiceLine("recv 0x512 ", {"Profile=0"}, from));
  ASSERT_TRUE(MoveTo(layout::kHomeBackground));  // over the background, away from the tabs
  ASSERT_TRUE(ParkMouse());
  ASSERT_TRUE(DeviceProfile(2, "| delivered"));
  ASSERT_TRUE(WaitForTabs("tab 1 unchecked without hover, tab 3 checked, as at start-up", profile2, true));
}

}  // namespace
}  // namespace e2e
