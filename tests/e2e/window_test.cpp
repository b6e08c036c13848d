// The main window on a real X server, bare and under a window manager
// (openbox): minimised and restored it still takes every click; the macro
// name list is drawn above it; a drag of its background follows every
// pointer step; a drag that began outside it shows no hover look; a second
// start brings it back to the front; it carries the program's icon and
// class and ends the desktop's startup notice.

#include <thread>

#include "common/ControlRects.h"
#include "tests/e2e/support/Journey.h"
#include "tests/e2e/support/StartupNotices.h"

namespace e2e {
namespace {

using layout::Page;

// Macro page: the button that opens the macro name list.
const platform::Rect kMacroNameButton = app::ControlRect(app::Ctl::kMacroName);
// The name list's background, (30, 30, 30), right of every name.
constexpr platform::Argb kNameListBackground = platform::MakeArgb(255, 30, 30, 30);

class Window : public Journey {
 protected:
  // The program started (with the stand-in) and showing the buttons page.
  ::testing::AssertionResult StartOnButtonsPage() {
    if (auto r = StartService(); !r) return r;
    if (auto r = StartProgram(); !r) return r;
    if (auto r = WaitForPage(Page::kHome); !r) return r;
    if (auto r = Click(layout::Route(Page::kButtons).homeButton); !r) return r;
    return WaitForPage(Page::kButtons);
  }
  // Its own minimise button clicked, and the window gone from the screen.
  ::testing::AssertionResult MinimiseAndSeeItGo() {
    if (auto r = Click(layout::kMinimise); !r) return r;
    return WaitUntil(
        "the window minimised (not mapped)", [&] { return !MainShown(); },
        [] { return std::string("still shown"); });
  }
  // Whether the program's main window is mapped (shown, not minimised).
  bool MainShown() {
    for (const std::string& id : X().VisibleWindowsOf(Program().Pid())) {
      if (id == WindowId()) return true;
    }
    return false;
  }

  // On the buttons page, a click on profile tab 4 selects profile 3: the
  // file says so and the stand-in hears 0x512.
  ::testing::AssertionResult ProfileTabTakesClicks() {
    const size_t from = ServiceLineCount();
    if (auto r = Click(layout::kProfileTabs[3]); !r) return r;
    if (auto r = WaitForSetting("Setting", "Profile", "3"); !r) return r;
    return WaitForServiceLine("recv 0x512 ", {}, from);
  }

  ::testing::AssertionResult CloseEndsTheProgram() {
    if (auto r = Click(layout::kClose); !r) return r;
    const std::optional<int> code = Program().WaitExit(kStepTimeout);
    return Check(code.has_value(), "the program ended by its close button", "still running");
  }

  // Two macros in the library, the name list opened on the macro page, and
  // the screen where it shows: the list, not the main window.
  ::testing::AssertionResult NameListShowsAboveTheMainWindow() {
    if (auto r = Click(layout::Route(Page::kMacro).homeButton); !r) return r;
    if (auto r = WaitForPage(Page::kMacro); !r) return r;
    for (const char* name : {"Macro1", "Macro2"}) {
      // (xdotool's synchronous move waits for a move: the pointer must be
      // elsewhere before each click.)
      if (auto r = ParkMouse(); !r) return r;
      if (auto r = Click(layout::kNewMacro); !r) return r;
      if (auto r = WaitForSetting("MACRO_LIST", name == std::string("Macro1") ? "0" : "1", name); !r)
        return r;
    }
    if (auto r = ParkMouse(); !r) return r;
    if (auto r = Click(kMacroNameButton); !r) return r;
    std::vector<platform::Rect> popups;
    if (auto r = WaitForPopups(1, &popups); !r) return r;
    const platform::Rect list = popups.front();
    if (auto r = CheckEqual("the name list's height (two rows)", list.Height(), 2 * 20 + 2); !r) return r;
    if (auto r = ParkMouse(); !r) return r;  // no row in its hover look
    // The right end of each row holds no text: there the list shows its
    // background, which nothing of the macro page has.
    const platform::Rect rowEnds{list.right - 12, list.top + 2, list.right - 2, list.bottom - 2};
    std::string seen;
    if (auto r = WaitUntil(
            "the name list's background (30, 30, 30) on the screen at its place",
            [&] {
              const platform::Bitmap shown = X().Capture(rowEnds);
              if (shown.IsEmpty()) return false;
              int matching = 0;
              for (int y = 0; y < shown.Height(); ++y)
                for (int x = 0; x < shown.Width(); ++x)
                  matching += shown.GetPixel(x, y) == kNameListBackground;
              seen = std::to_string(matching) + " of " + std::to_string(shown.Width() * shown.Height()) +
                     " pixels of it";
              return matching == shown.Width() * shown.Height();
            },
            [&] { return seen; });
        !r) {
      return r;
    }
    // It takes the choice: the second name becomes the current macro.
    if (auto r = ClickScreen({list.left + 30, list.top + 1 + 20 + 10}); !r) return r;
    return WaitForPopups(0);
  }
};

TEST_F(Window, MinimisedAndRestoredUnderAWindowManagerTakesClicks) {
  ASSERT_TRUE(StartWindowManager());
  ASSERT_TRUE(StartOnButtonsPage());

  ASSERT_TRUE(MinimiseAndSeeItGo());
  // What a task bar click does.
  ASSERT_TRUE(Xdo({"windowactivate", "--sync", WindowId()}, "the window restored"));
  ASSERT_TRUE(WaitUntil(
      "the window shown again", [&] { return MainShown(); }, [] { return std::string("not shown"); }));
  ASSERT_TRUE(WaitForPage(Page::kButtons));
  ASSERT_TRUE(ProfileTabTakesClicks());
  ASSERT_TRUE(CloseEndsTheProgram());
}

TEST_F(Window, MinimiseWithoutAWindowManagerLeavesTheWindowUsable) {
  ASSERT_TRUE(StartOnButtonsPage());
  // Nobody is there to minimise it: it stays shown, and must stay usable.
  ASSERT_TRUE(Click(layout::kMinimise));
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(Check(MainShown(), "the window still shown", "it went"));
  ASSERT_TRUE(ProfileTabTakesClicks());
  ASSERT_TRUE(CloseEndsTheProgram());
}

TEST_F(Window, MacroNameListIsDrawnAboveTheMainWindowUnderAWindowManager) {
  ASSERT_TRUE(StartWindowManager());
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(WaitForPage(Page::kHome));
  ASSERT_TRUE(NameListShowsAboveTheMainWindow());
}

TEST_F(Window, MacroNameListIsDrawnAboveTheMainWindowWithoutAWindowManager) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(WaitForPage(Page::kHome));
  ASSERT_TRUE(NameListShowsAboveTheMainWindow());
}

TEST_F(Window, DragOfTheBackgroundFollowsEveryPointerStep) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(WaitForPage(Page::kHome));
  struct Case {
    platform::Point step;
    int steps;
  };
  // Two equal steps of (40, 25), and twenty small ones.
  for (const Case& c : {Case{{40, 25}, 2}, Case{{3, 2}, 20}}) {
    SCOPED_TRACE(::testing::Message() << c.steps << " steps of " << c.step.x << ", " << c.step.y);
    platform::Rect before, now;
    ASSERT_TRUE(GetWindowRect(&before));
    ASSERT_TRUE(ParkMouse());
    const platform::Point from{before.left + layout::kHomeBackground.x,
                               before.top + layout::kHomeBackground.y};
    ASSERT_TRUE(Xdo({"mousemove", "--sync", std::to_string(from.x), std::to_string(from.y), "mousedown", "1"},
                    "the left button pressed on the background"));
    const auto movedBy = [&](platform::Point by) {
      return WaitUntil(
          "the window moved by (" + std::to_string(by.x) + ", " + std::to_string(by.y) + ")",
          [&] {
            return GetWindowRect(&now) && now.left == before.left + by.x && now.top == before.top + by.y;
          },
          [&] {
            return "moved by (" + std::to_string(now.left - before.left) + ", " +
                   std::to_string(now.top - before.top) + ")";
          });
    };
    for (int i = 1; i <= c.steps; ++i) {
      const platform::Point by{c.step.x * i, c.step.y * i};
      ASSERT_TRUE(Xdo({"mousemove", "--sync", std::to_string(from.x + by.x), std::to_string(from.y + by.y)},
                      "the pointer moved while dragging"));
      // The window follows each step while the button is held.
      ASSERT_TRUE(movedBy(by)) << "step " << i;
    }
    ASSERT_TRUE(Xdo({"mouseup", "1"}, "the left button released"));
    ASSERT_TRUE(movedBy({c.step.x * c.steps, c.step.y * c.steps}));
  }
}

TEST_F(Window, DragBegunOutsideTheWindowShowsNoHoverLook) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(WaitForPage(Page::kHome));
  const platform::Rect button = layout::Route(Page::kButtons).homeButton;
  platform::Rect w;
  ASSERT_TRUE(GetWindowRect(&w));
  const platform::Rect onScreen = button.Offset(w.left, w.top);
  const auto look = [&] { return X().Capture(onScreen); };

  ASSERT_TRUE(ParkMouse());
  platform::Bitmap normal;
  ASSERT_TRUE(SettledWindowPixels(&normal));
  normal = look();
  // The hover look, so the check below could see it.
  ASSERT_TRUE(MoveTo(layout::Centre(button)));
  platform::Bitmap hover;
  ASSERT_TRUE(WaitUntil(
      "the button's hover look", [&] { return !((hover = look()) == normal); },
      [] { return std::string("the normal look"); }));
  ASSERT_TRUE(ParkMouse());
  ASSERT_TRUE(WaitUntil(
      "the normal look again", [&] { return look() == normal; }, [] { return std::string("another look"); }));

  // Pressed on the bare screen, then moved onto the button with the
  // button held.
  ASSERT_TRUE(Xdo({"mousedown", "1"}, "the left button pressed outside the window"));
  const platform::Point centre = layout::Centre(onScreen);
  for (int i = 1; i <= 4; ++i) {
    const platform::Point at{centre.x + (XServer::kScreenWidth - 1 - centre.x) * (4 - i) / 4,
                             centre.y + (XServer::kScreenHeight - 1 - centre.y) * (4 - i) / 4};
    ASSERT_TRUE(Xdo({"mousemove", "--sync", std::to_string(at.x), std::to_string(at.y)}, "the drag moved"));
    std::this_thread::sleep_for(50ms);
  }
  std::this_thread::sleep_for(300ms);
  const platform::Bitmap during = look();
  ASSERT_TRUE(ParkMouse());
  ASSERT_TRUE(Xdo({"mouseup", "1"}, "the left button released outside the window"));
  EXPECT_TRUE(Check(during == normal, "the button's normal look during the drag",
                    during == hover ? "its hover look" : "another look"));
}

TEST_F(Window, SecondStartBringsTheMinimisedWindowBackToTheFront) {
  ASSERT_TRUE(StartWindowManager());
  ASSERT_TRUE(StartOnButtonsPage());
  ASSERT_TRUE(MinimiseAndSeeItGo());

  ChildProcess second;
  ASSERT_TRUE(StartSecondProgram(second));
  const std::optional<int> code = second.WaitExit(kStepTimeout);
  ASSERT_TRUE(Check(code.has_value(), "the second copy ended", "still running"));
  EXPECT_TRUE(CheckEqual("the second copy's exit code", *code, 0));
  ASSERT_TRUE(WaitUntil(
      "the first copy's window shown again", [&] { return MainShown(); },
      [] { return std::string("not shown"); }));
  std::string active;
  ASSERT_TRUE(WaitUntil(
      "the window active (the desktop's focus on it)",
      [&] {
        active = X().Xdotool({"getactivewindow"}).value_or("");
        return active == WindowId() + "\n";
      },
      [&] { return "active: " + active; }));
  EXPECT_TRUE(CheckEqual("windows named \"" + std::string(kWindowTitle) + "\"",
                         X().FindWindows(std::string("^") + kWindowTitle + "$").size(), size_t(1)));
  ASSERT_TRUE(WaitForPage(Page::kButtons));
  ASSERT_TRUE(ProfileTabTakesClicks());
}

TEST_F(Window, CarriesTheProgramsIconAndTheClassOfItsDesktopEntry) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(WaitForPage(Page::kHome));
  std::string why;
  const std::string props =
      RunCommand({"xprop", "-id", WindowId(), "WM_CLASS", "_NET_WM_ICON"}, X().ClientEnvironment(), 10s, &why)
          .value_or(why);
  // The desktop entry's StartupWMClass.
  EXPECT_TRUE(
      Check(props.find("WM_CLASS(STRING) = \"brontel-config\", \"brontel-config\"") != std::string::npos,
            "WM_CLASS brontel-config", props.substr(0, 300)));
  // The 48-pixel icon of the program folder: width and height first.
  EXPECT_TRUE(Check(props.find("_NET_WM_ICON(CARDINAL) = \tIcon (48 x 48):") != std::string::npos,
                    "a 48 x 48 _NET_WM_ICON", props.substr(0, 300)));
}

TEST_F(Window, TellsTheDesktopThatTheStartItAnnouncedHasItsWindow) {
  // A launcher of the desktop entry (StartupNotify) passes the start's id.
  StartupNotices notices;
  ASSERT_TRUE(Check(notices.Listen(X().Display()), "a client on the journey's X server", "none"));
  ASSERT_TRUE(StartProgram({{"DESKTOP_STARTUP_ID", "brontel-journey-1_TIME42"}}));
  const std::optional<std::string> notice = notices.Next(kStepTimeout);
  EXPECT_TRUE(CheckEqual("the notice on the root window", notice.value_or("(none)"),
                         std::string("remove: ID=\"brontel-journey-1_TIME42\"")));
}

}  // namespace
}  // namespace e2e
