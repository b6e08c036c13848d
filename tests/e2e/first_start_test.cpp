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
  EXPECT_EQ(after.Width(), before.Width());
  EXPECT_EQ(after.Height(), before.Height());
  ASSERT_TRUE(WaitForPage(Page::kHome)) << "the moved window is drawn at its new place";

  // Enter and Escape, typed into the window, never close it.
  ASSERT_TRUE(X().Xdotool({"windowfocus", "--sync", WindowId()})) << X().Error();
  const std::optional<std::string> focus = X().Xdotool({"getwindowfocus"});
  ASSERT_EQ(focus.value_or(""), WindowId() + "\n") << "the keys would go to another window";
  ASSERT_TRUE(X().Xdotool({"key", "--delay", "50", "Return", "Escape"})) << X().Error();
  ASSERT_TRUE(WaitForPage(Page::kHome));
  ASSERT_TRUE(Program().Running()) << "Enter or Escape ended the program";

  ASSERT_TRUE(Click(layout::kClose));
  const std::optional<int> code = Program().WaitExit(kStepTimeout);
  ASSERT_TRUE(code.has_value()) << "the close button did not end the program within " << kStepTimeout.count() << " s";
  EXPECT_EQ(*code, 0);
  EXPECT_TRUE(X().FindWindows(std::string("^") + kWindowTitle + "$").empty());

  // Give a late write or message time to show before judging.
  std::this_thread::sleep_for(300ms);
  const FileState atEnd = FileState::Of(SettingsPath());
  EXPECT_TRUE(atEnd == afterStart) << "Mouse.ini after start-up: " << afterStart.Describe()
                               << "; at the end: " << atEnd.Describe();
  EXPECT_EQ(ServiceLineCount(), serviceLines) << "the stand-in got a message after start-up: "
                                              << Service().Lines().back();
}

}  // namespace
}  // namespace e2e
