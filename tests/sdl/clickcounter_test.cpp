// Which press of a mouse button is the second of a double click: only one
// that follows a first press of the same button in the same window, soon
// and close by.

#include <gtest/gtest.h>

#include "platform/sdl/ClickCounter.h"

namespace {

using platform::MouseButton;
using platform::Point;
using platform::sdl::ClickCounter;

HWND Window(std::uintptr_t n) { return reinterpret_cast<HWND>(n); }

TEST(ClickCounter, SecondPressCountsOnlyInTheSameWindowSoonAndCloseBy) {
  struct Press {
    HWND window;
    MouseButton button;
    Point at;
    std::uint32_t time;
  };
  const HWND menu = Window(1), dialog = Window(2);
  const Press first{menu, MouseButton::Left, {100, 100}, 1000};
  const struct {
    const char* name;
    Press second;
    int count;
  } cases[] = {
      {"same window, at once", {menu, MouseButton::Left, {100, 100}, 1100}, 2},
      {"at the edge of the time",
       {menu, MouseButton::Left, {100, 100}, 1000 + ClickCounter::kDoubleClickMs},
       2},
      {"too late", {menu, MouseButton::Left, {100, 100}, 1001 + ClickCounter::kDoubleClickMs}, 1},
      {"within the slop", {menu, MouseButton::Left, {102, 98}, 1100}, 2},
      {"too far", {menu, MouseButton::Left, {103, 100}, 1100}, 1},
      {"another button", {menu, MouseButton::Right, {100, 100}, 1100}, 1},
      // A dialog opened by the first click, under the pointer.
      {"another window", {dialog, MouseButton::Left, {100, 100}, 1100}, 1},
  };
  for (const auto& c : cases) {
    ClickCounter counter;
    EXPECT_EQ(counter.Press(first.window, first.button, first.at, first.time), 1) << c.name;
    EXPECT_EQ(counter.Press(c.second.window, c.second.button, c.second.at, c.second.time), c.count) << c.name;
  }
}

TEST(ClickCounter, PressesAfterADoubleClickStartOver) {
  ClickCounter counter;
  const HWND w = Window(1);
  std::vector<int> counts;
  for (std::uint32_t t : {0u, 100u, 200u, 300u, 400u})
    counts.push_back(counter.Press(w, MouseButton::Left, {5, 5}, t));
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 1, 2, 1}));

  // A first press in a new window is followed by its own double click.
  ClickCounter moved;
  moved.Press(Window(1), MouseButton::Left, {5, 5}, 0);
  EXPECT_EQ(moved.Press(Window(2), MouseButton::Left, {5, 5}, 100), 1);
  EXPECT_EQ(moved.Press(Window(2), MouseButton::Left, {5, 5}, 200), 2);
}

}  // namespace
