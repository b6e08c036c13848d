// First start on an empty data folder: the home page comes up and the
// settings file is written once; every page opens from its home page button
// and returns with its back button; the window follows a drag on its
// background; Enter and Escape leave it open; the close button ends the
// program, and from start-up to the end nothing more is written to
// Mouse.ini or sent to the stand-in.

#include <thread>

#include "tests/e2e/support/Journey.h"
#include "tests/e2e/support/TextFiles.h"

namespace e2e {
namespace {

using layout::Page;

class FirstStart : public Journey {};

TEST_F(FirstStart, PagesDragAndCloseWriteNothing) {
  ASSERT_TRUE(StartService());
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(WaitForPage(Page::kHome));

  // Start-up writes the file back with its defaults (the first profile).
  ASSERT_TRUE(WaitForSetting("Setting", "Profile", "0"));
  const FileState afterStart = FileState::Of(SettingsPath());
  const size_t serviceLines = ServiceLineCount();

  for (const layout::PageRoute& route : layout::kPages) {
    if (route.page == Page::kHome) continue;
    SCOPED_TRACE(std::string("page ") + route.name);
    ASSERT_TRUE(Click(route.homeButton));
    ASSERT_TRUE(WaitForPage(route.page));
    ASSERT_TRUE(Click(route.backButton));
    ASSERT_TRUE(WaitForPage(Page::kHome));
  }

  platform::Rect before, after;
  ASSERT_TRUE(GetWindowRect(&before));
  const platform::Point by{120, 80};
  ASSERT_TRUE(Drag(layout::kHomeBackground, by, 10));
  ASSERT_TRUE(WaitUntil(
      "the window moved by (120, 80) from (" + std::to_string(before.left) + ", " +
          std::to_string(before.top) + ")",
      [&] { return GetWindowRect(&after) && after.left == before.left + by.x && after.top == before.top + by.y; },
      [&] { return "at (" + std::to_string(after.left) + ", " + std::to_string(after.top) + ")"; }));
  EXPECT_TRUE(CheckEqual("the moved window's size", after.GetSize(), before.GetSize()));
  ASSERT_TRUE(WaitForPage(Page::kHome)) << "the moved window is drawn at its new place";

  // Enter and Escape, typed into the window, never close it.
  ASSERT_TRUE(Xdo({"windowfocus", "--sync", WindowId()}, "the keyboard focus on the window"));
  const std::optional<std::string> focus = X().Xdotool({"getwindowfocus"});
  ASSERT_TRUE(CheckEqual("the window with the keyboard focus (else the keys go elsewhere)", focus.value_or(""),
                         WindowId() + "\n"));
  ASSERT_TRUE(Xdo({"key", "--delay", "50", "Return", "Escape"}, "Enter and Escape typed into the window"));
  ASSERT_TRUE(WaitForPage(Page::kHome));
  ASSERT_TRUE(Check(Program().Running(), "the program still running after Enter and Escape", "it ended"));

  ASSERT_TRUE(Click(layout::kClose));
  const std::optional<int> code = Program().WaitExit(kStepTimeout);
  ASSERT_TRUE(Check(code.has_value(), "the program ended by the close button within " +
                                          std::to_string(kStepTimeout.count()) + " s",
                    "still running"));
  EXPECT_TRUE(CheckEqual("the program's exit code", *code, 0));
  EXPECT_TRUE(CheckEqual("windows named \"" + std::string(kWindowTitle) + "\" after the end",
                         X().FindWindows(std::string("^") + kWindowTitle + "$").size(), size_t(0)));

  // Give a late write or message time to show before judging.
  std::this_thread::sleep_for(300ms);
  const FileState atEnd = FileState::Of(SettingsPath());
  EXPECT_TRUE(Check(atEnd == afterStart, "Mouse.ini as after start-up: " + afterStart.Describe(),
                    atEnd.Describe()));
  EXPECT_TRUE(Check(ServiceLineCount() == serviceLines, "no stand-in line after start-up",
                    "the last one: " + Service().Lines().back()));
}

}  // namespace
}  // namespace e2e
