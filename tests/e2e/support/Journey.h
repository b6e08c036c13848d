#pragma once
// The fixture of every journey: a private X server, a fresh configuration
// and runtime folder (mode 0700) with an empty data folder, the built
// program folder, and helpers that act as a user would (click, drag, park
// the mouse) and wait, each for a bounded time, for what should follow (a
// window, a page, a line of the device-service stand-in, a value in
// Mouse.ini). A step or check that fails says what it expected and what it
// found and saves a screenshot in the test's working folder, printing its
// path: every wait, action and check goes through Failure() for that.
// Every child process is ended in TearDown, also after a failure.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "tests/e2e/support/PageLook.h"
#include "tests/e2e/support/WindowLayout.h"
#include "tests/e2e/support/XServer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace e2e {

using namespace std::chrono_literals;

inline constexpr char kWindowTitle[] = "Brontel gaming mouse";
// Generous: the machine may be busy building while the journeys run.
inline constexpr auto kStepTimeout = 10s;

class Journey : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Folders and files of this journey.
  static std::string ProgramDir();
  const std::string& DataDir() const { return dataDir_; }
  std::string SettingsPath() const { return dataDir_ + "Mouse.ini"; }
  std::string MacroPath(const std::string& name) const { return dataDir_ + "Macro/" + name + ".macro"; }
  // An empty folder of the journey's own, outside the data folder, for
  // files the user keeps elsewhere (exported macros); ends with "/".
  const std::string& ScratchDir() const { return scratchDir_; }

  // The stand-in, running with its command input and output kept.
  ::testing::AssertionResult StartService();
  ChildProcess& Service() { return service_; }
  // Lines the stand-in has printed so far.
  size_t ServiceLineCount() { return service_.Lines().size(); }
  // Waits for a stand-in line from index `from` on that starts with
  // `prefix` and contains every one of `parts`; its index in *index.
  ::testing::AssertionResult WaitForServiceLine(const std::string& prefix,
                                                const std::vector<std::string>& parts, size_t from,
                                                size_t* index = nullptr);

  // Starts a small window manager (openbox) on the journey's X server and
  // waits until it manages the screen; without it windows are bare.
  ::testing::AssertionResult StartWindowManager();

  // Starts the program and waits for its window; the window's id is kept.
  // `extraEnv` adds to or replaces its environment. With
  // `closedErrorOutput` its standard error is a pipe nobody reads.
  ::testing::AssertionResult StartProgram(
      const std::vector<std::pair<std::string, std::string>>& extraEnv = {}, bool closedErrorOutput = false);
  ChildProcess& Program() { return program_; }
  // Starts another copy of the program (for the single-instance journey).
  ::testing::AssertionResult StartSecondProgram(ChildProcess& child);
  std::string ProgramErrorLog() const;

  // The main window's X id.
  const std::string& WindowId() const { return windowId_; }
  // The window on the screen, as xdotool reports it.
  ::testing::AssertionResult GetWindowRect(platform::Rect* rect);

  // The program's shown windows other than the main window (popup menus,
  // sub-menus, dialogs), in the order X lists them.
  struct Popup {
    std::string id;
    platform::Rect rect;  // on the screen
  };
  std::vector<Popup> Popups();
  std::vector<platform::Rect> PopupRects();
  // Waits until the program shows `count` such windows; their rectangles in *rects.
  ::testing::AssertionResult WaitForPopups(size_t count, std::vector<platform::Rect>* rects = nullptr);
  // Waits until exactly one such window shows (a dialog) and it is none of
  // `closing` (menus that close as the dialog opens), gives it the keyboard
  // focus and returns it in *dialog.
  ::testing::AssertionResult WaitForDialog(Popup* dialog, const std::vector<platform::Rect>& closing = {});
  // Left click, and two clicks in quick succession (a double click), at a
  // screen point.
  ::testing::AssertionResult ClickScreen(platform::Point screenPoint);
  ::testing::AssertionResult DoubleClickScreen(platform::Point screenPoint);
  // xdotool with `args` (keys, typing ...); `what` names the action for a failure.
  ::testing::AssertionResult Xdo(const std::vector<std::string>& args, const std::string& what);

  // Left click at the centre of a rectangle or at a point, in window pixels.
  ::testing::AssertionResult Click(const platform::Rect& control);
  ::testing::AssertionResult ClickAt(platform::Point windowPoint);
  ::testing::AssertionResult DoubleClickAt(platform::Point windowPoint);
  // Clicks `control` and waits until `watched` (window pixels) looks
  // different: `change` says what that shows (a button enabled ...).
  ::testing::AssertionResult ClickAndWatch(const platform::Rect& control, const platform::Rect& watched,
                                           const std::string& change);
  // Moves the pointer to a point in window pixels.
  ::testing::AssertionResult MoveTo(platform::Point windowPoint);
  // Presses the left button at `from` (window pixels), moves by `by` in
  // `steps` equal moves, releases.
  ::testing::AssertionResult Drag(platform::Point from, platform::Point by, int steps);
  // Moves the pointer off the window, so no control shows its hover look.
  ::testing::AssertionResult ParkMouse();

  // The window's pixels now (empty on failure; *why says what went wrong).
  platform::Bitmap WindowPixels(std::string* why = nullptr);
  // The window's pixels once two pictures in a row agree (a repaint that
  // was under way has ended); the failure says what was seen.
  ::testing::AssertionResult SettledWindowPixels(platform::Bitmap* pixels);

  // Waits until the window shows `page` (its background matches best).
  ::testing::AssertionResult WaitForPage(layout::Page page);

  // Waits until `key` of `[section]` in Mouse.ini is `value`.
  ::testing::AssertionResult WaitForSetting(const std::string& section, const std::string& key,
                                            const std::string& value);

  // Waits until the block value `key` of `[section]` in the INI file at
  // `path` holds exactly `expected`; a failure lists the differing bytes in
  // groups of `group` (3 for macro entries).
  ::testing::AssertionResult WaitForBlock(const std::string& path, const std::string& section,
                                          const std::string& key, const std::vector<std::uint8_t>& expected,
                                          size_t group = 1);
  // The block value now; nothing when the file, the key or a valid block is missing.
  static std::optional<std::vector<std::uint8_t>> ReadBlock(const std::string& path,
                                                            const std::string& section,
                                                            const std::string& key);

  // A check of what the journey sees: passes when `ok`, otherwise fails
  // like a failed step. CheckEqual prints both values.
  ::testing::AssertionResult Check(bool ok, const std::string& expected, const std::string& found);
  template <class T>
  ::testing::AssertionResult CheckEqual(const std::string& what, const T& found, const T& expected) {
    if (found == expected) return ::testing::AssertionSuccess();
    return Failure(what + " = " + ::testing::PrintToString(expected), ::testing::PrintToString(found));
  }

  // Polls `check` until it is true or kStepTimeout passes; `found` tells
  // what was there instead.
  ::testing::AssertionResult WaitUntil(const std::string& expected, const std::function<bool()>& check,
                                       const std::function<std::string()>& found);

  // A failed step: saves a screenshot named after the test and the step and
  // returns the failure with what was expected, what was found and where
  // the screenshot is.
  ::testing::AssertionResult Failure(const std::string& expected, const std::string& found);

  XServer& X() { return x_; }
  // Called in a journey's constructor: its X server gets this screen.
  void UseScreen(const XServer::Screen& screen) { screen_ = screen; }

 private:
  XServer::Screen screen_;
  std::string workDir_;                          // the test's working folder (screenshots, logs)
  std::optional<testsupport::TempFolder> root_;  // temporary root of the journey's folders
  std::string configDir_;
  std::string runtimeDir_;
  std::string dataDir_;
  std::string scratchDir_;
  XServer x_;
  ChildProcess windowManager_;
  ChildProcess service_;
  ChildProcess program_;
  std::string windowId_;
  std::unique_ptr<PageLook> pageLook_;
  int shots_ = 0;
};

}  // namespace e2e

// Printers for failure messages.
namespace platform {
inline void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
}  // namespace platform
