// Recording a macro with the real hook library: a new macro gets its file
// and its place in MACRO_LIST; keys typed between start and stop (and only
// those) become press and release entries with delays between them, written
// to the macro file and announced with 0x514.

#include <thread>

#include "tests/e2e/support/Journey.h"
#include "tests/e2e/support/MacroSteps.h"
#include "tests/e2e/support/TextFiles.h"

namespace e2e {
namespace {

using layout::Page;

class MacroRecording : public Journey {};

TEST_F(MacroRecording, TypedKeysBecomeEntries) {
  ASSERT_TRUE(StartService());
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(WaitForPage(Page::kHome));
  ASSERT_TRUE(Click(layout::Route(Page::kMacro).homeButton));
  ASSERT_TRUE(WaitForPage(Page::kMacro));

  ASSERT_TRUE(Click(layout::kNewMacro));
  ASSERT_TRUE(WaitForSetting("MACRO_LIST", "0", "Macro1"));
  const std::string macroFile = MacroPath("Macro1");

  // Keys before the start and after the stop are not recorded.
  ASSERT_TRUE(Xdo({"key", "c"}, "C typed before the recording"));
  ASSERT_TRUE(ClickAndWatch(layout::kStartRecording, layout::kStopRecording, "the stop button enabled: recording"));
  ASSERT_TRUE(Xdo({"key", "--delay", "100", "a", "b"}, "A and B typed while recording"));
  platform::Bitmap settled;  // the last key shown before the stop
  ASSERT_TRUE(SettledWindowPixels(&settled));
  const size_t from = ServiceLineCount();
  ASSERT_TRUE(Click(layout::kStopRecording));
  size_t notice = 0;
  ASSERT_TRUE(WaitForServiceLine("recv 0x514 ", {"wParam=0 lParam=0 |", "0=\"Macro1\"", "block=ok"}, from, &notice));
  ASSERT_TRUE(Xdo({"key", "d"}, "D typed after the recording"));
  std::this_thread::sleep_for(300ms);  // time for a key that should not be taken

  // Press and release of A, then of B, with the delays measured between
  // them (each one at least 10 ms; a shorter one is left out).
  const std::optional<MacroSteps> steps = ReadMacroSteps(macroFile);
  ASSERT_TRUE(Check(steps.has_value(), "a valid entry block in " + macroFile, "none"));
  const MacroSteps keys = {MacroStep::KeyPress(0x04), MacroStep::KeyRelease(0x04), MacroStep::KeyPress(0x05),
                           MacroStep::KeyRelease(0x05)};
  EXPECT_TRUE(CheckEqual("the recorded entries other than delays", WithoutDelays(*steps), keys));
  for (const MacroStep& step : *steps) {
    if (step.IsDelay()) {
      EXPECT_TRUE(Check(step.DelayMs() >= 10, "a delay of at least 10 ms", std::to_string(step.DelayMs()) + " ms"));
    }
  }
  const std::string count = std::to_string(steps->size());
  EXPECT_TRUE(CheckEqual("Count in " + macroFile, IniValue(ReadText(macroFile).value_or(""), "Setting", "Count"),
                         std::optional<std::string>(count)));
  const std::string& line = Service().Lines()[notice];
  EXPECT_TRUE(Check(line.find(" entries=" + count) != std::string::npos, "the stand-in reading " + count + " entries",
                    line));
  EXPECT_TRUE(Check(ServiceLineCount() == notice + 1, "no message after the recording's",
                    "the last one: " + Service().Lines().back()));
}

}  // namespace
}  // namespace e2e
