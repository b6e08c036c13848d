// Starting the program while it runs ends the second copy at once, with no
// second window, and leaves the first one working; and the program works
// with no device service at all: pages switch and a change is saved.

#include "tests/e2e/support/Journey.h"
#include "tests/e2e/support/TextFiles.h"

namespace e2e {
namespace {

using layout::Page;

class SingleInstance : public Journey {};

TEST_F(SingleInstance, SecondStartEndsAtOnceWithoutWindow) {
  ASSERT_TRUE(StartService());
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(WaitForPage(Page::kHome));
  const FileState afterStart = FileState::Of(SettingsPath());

  ChildProcess second;
  ASSERT_TRUE(StartSecondProgram(second));
  const std::optional<int> code = second.WaitExit(kStepTimeout);
  ASSERT_TRUE(Check(code.has_value(), "the second copy ended within " + std::to_string(kStepTimeout.count()) + " s",
                    "still running"));
  EXPECT_TRUE(CheckEqual("the second copy's exit code", *code, 0));
  EXPECT_TRUE(CheckEqual("windows named \"" + std::string(kWindowTitle) + "\"",
                         X().FindWindows(std::string("^") + kWindowTitle + "$").size(), size_t(1)));
  // It ended before reading or writing anything.
  const FileState now = FileState::Of(SettingsPath());
  EXPECT_TRUE(Check(now == afterStart, "Mouse.ini as after the first start: " + afterStart.Describe(),
                    now.Describe()));

  ASSERT_TRUE(Check(Program().Running(), "the first copy still running", "it ended"));
  ASSERT_TRUE(Click(layout::Route(Page::kButtons).homeButton));
  ASSERT_TRUE(WaitForPage(Page::kButtons));
}

TEST_F(SingleInstance, WorksWithoutDeviceService) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(WaitForPage(Page::kHome));
  ASSERT_TRUE(Click(layout::Route(Page::kPerformance).homeButton));
  ASSERT_TRUE(WaitForPage(Page::kPerformance));
  ASSERT_TRUE(Click(layout::Route(Page::kPerformance).backButton));
  ASSERT_TRUE(WaitForPage(Page::kHome));

  ASSERT_TRUE(Click(layout::Route(Page::kButtons).homeButton));
  ASSERT_TRUE(WaitForPage(Page::kButtons));
  ASSERT_TRUE(Click(layout::kProfileTabs[3]));
  ASSERT_TRUE(WaitForSetting("Setting", "Profile", "3"));
  EXPECT_TRUE(Check(Program().Running(), "the program still running", "it ended"));
}

}  // namespace
}  // namespace e2e
