// The performance and lighting pages used as a user would: each polling
// rate, a DPI stage and the lights switch are written to Mouse.ini and
// announced to the stand-in with the message and values it expects; the
// unplug that follows a polling change is expected, a second one is not.

#include "tests/e2e/support/Journey.h"
#include "tests/e2e/support/TextFiles.h"

namespace e2e {
namespace {

using layout::Page;

class SettingsPages : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StartService());
    ASSERT_TRUE(StartProgram());
    ASSERT_TRUE(WaitForPage(Page::kHome));
  }

  ::testing::AssertionResult Open(Page page) {
    if (auto r = Click(layout::Route(page).homeButton); !r) return r;
    return WaitForPage(page);
  }

  // Clicks `control` and waits for the stand-in's report of `message`
  // holding every one of `parts`; the report in *line.
  ::testing::AssertionResult ClickAndExpect(const platform::Rect& control, const std::string& message,
                                            const std::vector<std::string>& parts, std::string* line = nullptr) {
    const size_t from = ServiceLineCount();
    if (auto r = Click(control); !r) return r;
    size_t at = 0;
    if (auto r = WaitForServiceLine("recv " + message + " ", parts, from, &at); !r) return r;
    if (line) *line = Service().Lines()[at];
    return ::testing::AssertionSuccess();
  }

  size_t UnplugLines() {
    const std::string err = ReadText(ProgramErrorLog()).value_or("");
    size_t n = 0;
    for (size_t at = err.find("OnMouseUnplug"); at != std::string::npos; at = err.find("OnMouseUnplug", at + 1)) ++n;
    return n;
  }
};

TEST_F(SettingsPages, PollingRatesAndUnplug) {
  ASSERT_TRUE(Open(Page::kPerformance));
  struct Case {
    size_t button;
    int interval;  // PollingRate, in ms
    int code;      // what 0x4FD carries
  };
  // The file starts at interval 2, so every click below is a change.
  const Case cases[] = {{0, 8, 1}, {1, 4, 1}, {3, 1, 3}, {2, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("interval " + std::to_string(c.interval));
    std::string line;
    ASSERT_TRUE(ClickAndExpect(layout::kPollingRates[c.button], "0x4FD",
                               {"lParam=" + std::to_string(c.code) + " | PollingRate=" + std::to_string(c.interval) +
                                " interval-ms=" + std::to_string(c.interval)},
                               &line));
    EXPECT_EQ(line.find("code-mismatch"), std::string::npos) << line;
    ASSERT_TRUE(WaitForSetting("Setting", "PollingRate", std::to_string(c.interval)));
  }

  // The device drops off after a polling change: that unplug is expected
  // and reported nowhere; the next one is written as a debug line.
  size_t from = ServiceLineCount();
  ASSERT_TRUE(Service().WriteLine("unplug"));
  ASSERT_TRUE(WaitForServiceLine("send 0x500 ", {"delivered"}, from));
  from = ServiceLineCount();
  ASSERT_TRUE(Service().WriteLine("unplug"));
  ASSERT_TRUE(WaitForServiceLine("send 0x500 ", {"delivered"}, from));
  ASSERT_TRUE(WaitUntil(
      "one \"OnMouseUnplug\" line on the program's standard error", [&] { return UnplugLines() >= 1; },
      [&] { return std::to_string(UnplugLines()) + " such lines"; }));
  EXPECT_EQ(UnplugLines(), 1u) << "the expected unplug was reported too";
}

TEST_F(SettingsPages, DpiStageAndLights) {
  ASSERT_TRUE(Open(Page::kPerformance));
  ASSERT_TRUE(ClickAndExpect(layout::kDpiStages[2], "0x511", {"wParam=0 lParam=0 | DPI=2 Profile=0"}));
  ASSERT_TRUE(WaitForSetting("Setting", "DPI", "2"));

  ASSERT_TRUE(Click(layout::Route(Page::kPerformance).backButton));
  ASSERT_TRUE(WaitForPage(Page::kHome));
  ASSERT_TRUE(Open(Page::kLighting));
  ASSERT_TRUE(ClickAndExpect(layout::kLightsOff, "0x4CB", {"| LedStateOn=0 "}));
  ASSERT_TRUE(WaitForSetting("Setting", "LedStateOn", "0"));
  ASSERT_TRUE(ClickAndExpect(layout::kLightsOn, "0x4CB", {"| LedStateOn=1 "}));
  ASSERT_TRUE(WaitForSetting("Setting", "LedStateOn", "1"));
}

}  // namespace
}  // namespace e2e
