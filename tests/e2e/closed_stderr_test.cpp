// Standard error whose reader has gone (`brontel-config 2>&1 | head` after
// head ended, a restarted log collector): the lines the program writes there
// (here the unplug notices of the device service) fail quietly and the
// program keeps working.

#include "tests/e2e/support/Journey.h"

namespace e2e {
namespace {

using layout::Page;

class ClosedErrorOutput : public Journey {};

TEST_F(ClosedErrorOutput, StderrLinesNeverEndTheProgram) {
  ASSERT_TRUE(StartService());
  ASSERT_TRUE(StartProgram({}, /*closedErrorOutput=*/true));
  ASSERT_TRUE(WaitForPage(Page::kHome));
  // Each unplug notice is a line on standard error.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Service().WriteLine("unplug"));
  const std::optional<int> code = Program().WaitExit(std::chrono::milliseconds(1500));
  ASSERT_TRUE(Check(!code.has_value(), "the program still running after three stderr lines",
                    "it ended with code " + std::to_string(code.value_or(0)) + " (141: SIGPIPE)"));
  ASSERT_TRUE(Click(layout::Route(Page::kButtons).homeButton));
  ASSERT_TRUE(WaitForPage(Page::kButtons));
  ASSERT_TRUE(Click(layout::kProfileTabs[3]));
  ASSERT_TRUE(WaitForSetting("Setting", "Profile", "3"));
}

}  // namespace
}  // namespace e2e
