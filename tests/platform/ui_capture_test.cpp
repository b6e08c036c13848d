// The end of a mouse capture: the window then under the pointer gets one
// move at once, so its hover look does not wait for the pointer to move.

#include <gtest/gtest.h>

#include "tests/platform/ui_test_support.h"

using platform::Point;
using uitest::Log;
using uitest::Only;
using uitest::R;
using uitest::RecordingWnd;

namespace {

// Takes the capture while the pointer is over it and lets it go when a
// move (seen through the capture) is outside, as the program's buttons do.
class HoverWnd : public RecordingWnd {
 public:
  bool hover = false;

 protected:
  void OnMouseMove(UINT, Point point) override {
    if (GetClientRect().Contains(point)) {
      hover = true;
      if (::GetCapture() != m_hWnd) SetCapture();
    } else {
      hover = false;
      if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    }
  }
};

// Two sibling hover windows side by side in one top-level window at
// (100, 100): `first` at (10, 10) and `second` at (70, 10), 50 x 30 each.
class CaptureEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(top.CreateEx(0, "", WS_POPUP | WS_VISIBLE, R(100, 100, 200, 100), nullptr));
    ASSERT_TRUE(first.Create(&top, R(10, 10, 50, 30), WS_CHILD | WS_VISIBLE));
    ASSERT_TRUE(second.Create(&top, R(70, 10, 50, 30), WS_CHILD | WS_VISIBLE));
    h.Pump();
    h.MoveMouse({120, 120});  // over `first`, which takes the capture
    h.Pump();
    ASSERT_TRUE(first.hover);
    ASSERT_EQ(GetCapture(), first.m_hWnd);
    Log().clear();
  }

  platform::Headless h;
  RecordingWnd top;
  HoverWnd first, second;
};

TEST_F(CaptureEndTest, WindowUnderThePointerShowsHoverWhenTheCaptureEnds) {
  h.MoveMouse({185, 125});  // one jump onto `second`
  h.Pump();
  EXPECT_FALSE(first.hover);
  EXPECT_TRUE(second.hover);
  EXPECT_EQ(GetCapture(), second.m_hWnd);
  auto moves = Only(WM_MOUSEMOVE, second.m_hWnd);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(PointFromLParam(moves[0].lParam), (Point{15, 15}));
  EXPECT_EQ(moves[0].wParam, 0u);
}

TEST_F(CaptureEndTest, MoveCarriesTheButtonsHeldThen) {
  h.Press({120, 120}, platform::MouseButton::Right);
  h.MoveMouse({185, 125});
  h.Pump();
  auto moves = Only(WM_MOUSEMOVE, second.m_hWnd);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].wParam & (MK_LBUTTON | MK_RBUTTON), UINT(MK_RBUTTON));
}

TEST_F(CaptureEndTest, NoMoveWhenNoCaptureEndedOrNoWindowIsUnderThePointer) {
  // Handing the capture on is not an end.
  second.SetCapture();
  h.Pump();
  EXPECT_TRUE(Only(WM_MOUSEMOVE).empty());
  // Outside every window of ours the move has no one to go to: only the
  // capture's own move arrives.
  h.MoveMouse({900, 700});
  h.Pump();
  EXPECT_EQ(GetCapture(), nullptr);
  auto moves = Only(WM_MOUSEMOVE);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].hwnd, second.m_hWnd);
  // Releasing without a capture ends nothing (the pointer over `top`,
  // between the two, would get a move).
  h.MoveMouse({165, 150});
  h.Pump();
  ASSERT_EQ(GetCapture(), nullptr);
  Log().clear();
  ReleaseCapture();
  h.Pump();
  EXPECT_TRUE(Only(WM_MOUSEMOVE).empty());
}

// The target is found when the loop gets to the move: a dialog that a click
// opens disables its owner after the click's release freed the capture, and
// the disabled window then under the pointer must not take the capture.
TEST_F(CaptureEndTest, WindowDisabledBeforeTheMoveIsHandledGetsNone) {
  ReleaseCapture();
  top.EnableWindow(false);
  h.Pump();
  EXPECT_TRUE(Only(WM_MOUSEMOVE).empty());
  EXPECT_FALSE(second.hover);
  EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
