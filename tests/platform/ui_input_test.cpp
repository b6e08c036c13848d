// Input routing: mouse capture, focus and keys, key data, system keys,
// activation, mouse-leave, hit testing, dragging by the caption, wheel.

#include <gtest/gtest.h>

#include "tests/platform/ui_test_support.h"

using platform::Point;
using uitest::Log;
using uitest::Only;
using uitest::R;
using uitest::Received;
using uitest::RecordingWnd;

namespace {

// Window A at (100, 100) 200 x 150 with child B at (10, 10) 50 x 30, and
// window C at (400, 100) 100 x 100.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(a.CreateEx(0, "", WS_POPUP | WS_VISIBLE, R(100, 100, 200, 150), nullptr));
    ASSERT_TRUE(b.Create(&a, R(10, 10, 50, 30), WS_CHILD | WS_VISIBLE));
    ASSERT_TRUE(c.CreateEx(0, "", WS_POPUP | WS_VISIBLE, R(400, 100, 100, 100), nullptr));
    h.Pump();
    Log().clear();
  }
  static Point ClientOf(const uitest::Received& r) { return PointFromLParam(r.lParam); }

  platform::Headless h;
  RecordingWnd a, b, c;
};

TEST_F(InputTest, MouseGoesToTheWindowUnderThePointerInClientCoordinates) {
  h.Click({125, 125});
  h.Pump();
  auto down = Only(WM_LBUTTONDOWN);
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].hwnd, b.m_hWnd);
  EXPECT_EQ(ClientOf(down[0]), (Point{15, 15}));
  EXPECT_EQ(down[0].wParam & MK_LBUTTON, MK_LBUTTON);
  auto up = Only(WM_LBUTTONUP);
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].wParam & MK_LBUTTON, 0u);
}

TEST_F(InputTest, CaptureTakesMouseInputEvenOutsideEveryWindow) {
  b.onMessage = [&](UINT m, WPARAM, LPARAM) {
    if (m == WM_LBUTTONDOWN) b.SetCapture();
    return false;
  };
  h.Press({120, 120});
  h.Pump();
  EXPECT_EQ(GetCapture(), b.m_hWnd);
  EXPECT_LT(GetKeyState(VK_LBUTTON), 0);
  h.MoveMouse({450, 150});  // over C
  h.Release({900, 700});    // over nothing
  h.Pump();
  EXPECT_TRUE(Only(WM_MOUSEMOVE, c.m_hWnd).empty());
  auto moves = Only(WM_MOUSEMOVE, b.m_hWnd);
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(ClientOf(moves.back()), (Point{900 - 110, 700 - 110}));
  auto up = Only(WM_LBUTTONUP);
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].hwnd, b.m_hWnd);
  EXPECT_GE(GetKeyState(VK_LBUTTON), 0);
}

// Events that arrive together are routed one after another, each after the
// messages of the one before: the release of a press that took the capture
// goes to the capturing window even when both came in the same batch.
TEST_F(InputTest, CaptureTakenByAPressRoutesTheReleaseQueuedWithIt) {
  b.onMessage = [&](UINT m, WPARAM, LPARAM) {
    if (m == WM_LBUTTONDOWN) b.SetCapture();
    return false;
  };
  h.Press({120, 120});
  h.MoveMouse({450, 150});  // over C
  h.Release({450, 150});
  h.Pump();
  EXPECT_TRUE(Only(WM_MOUSEMOVE, c.m_hWnd).empty());
  EXPECT_TRUE(Only(WM_LBUTTONUP, c.m_hWnd).empty());
  ASSERT_EQ(Only(WM_LBUTTONUP, b.m_hWnd).size(), 1u);
  EXPECT_FALSE(Only(WM_MOUSEMOVE, b.m_hWnd).empty());
}

TEST_F(InputTest, LosingCaptureIsReportedToTheLoser) {
  b.SetCapture();
  EXPECT_EQ(c.SetCapture(), b.m_hWnd);
  auto lost = Only(WM_CAPTURECHANGED);
  ASSERT_EQ(lost.size(), 1u);
  EXPECT_EQ(lost[0].hwnd, b.m_hWnd);
  EXPECT_EQ(HandleFromLParam(lost[0].lParam), c.m_hWnd);
  ReleaseCapture();
  lost = Only(WM_CAPTURECHANGED);
  ASSERT_EQ(lost.size(), 2u);
  EXPECT_EQ(lost[1].hwnd, c.m_hWnd);
  EXPECT_EQ(lost[1].lParam, 0);
  EXPECT_EQ(GetCapture(), nullptr);
  // Without capture the pointer decides again.
  h.MoveMouse({450, 150});
  h.Pump();
  EXPECT_EQ(Only(WM_MOUSEMOVE).back().hwnd, c.m_hWnd);
}

TEST_F(InputTest, KeysGoToTheFocusWindowElseTheActiveWindow) {
  a.SetActiveWindow();
  h.KeyPress('K');
  h.Pump();
  EXPECT_EQ(Only(WM_KEYDOWN).back().hwnd, a.m_hWnd);  // no focus inside: the active window
  Log().clear();

  b.SetFocus();
  auto set = Only(WM_SETFOCUS, b.m_hWnd);
  ASSERT_EQ(set.size(), 1u);
  h.KeyPress('A');
  h.Pump();
  ASSERT_EQ(Only(WM_KEYDOWN).size(), 1u);
  EXPECT_EQ(Only(WM_KEYDOWN)[0].hwnd, b.m_hWnd);
  EXPECT_EQ(Only(WM_KEYDOWN)[0].wParam, WPARAM('A'));
  ASSERT_EQ(Only(WM_CHAR).size(), 1u);
  EXPECT_EQ(Only(WM_CHAR)[0].wParam, WPARAM('a'));
  EXPECT_EQ(Only(WM_KEYUP, b.m_hWnd).size(), 1u);

  // Focusing a window of another top-level window activates that one.
  c.SetFocus();
  auto kill = Only(WM_KILLFOCUS, b.m_hWnd);
  ASSERT_EQ(kill.size(), 1u);
  EXPECT_EQ(HandleFromWParam(kill[0].wParam), c.m_hWnd);
  EXPECT_EQ(GetActiveWindow(), c.m_hWnd);
  EXPECT_EQ(GetFocus(), c.m_hWnd);
}

TEST_F(InputTest, TypedTextBecomesCharactersWithShiftWhereNeeded) {
  b.SetFocus();
  h.TypeText("aB!\r");
  h.Pump();
  std::vector<WPARAM> chars;
  for (auto& r : Only(WM_CHAR)) chars.push_back(r.wParam);
  EXPECT_EQ(chars, (std::vector<WPARAM>{'a', 'B', '!', '\r'}));
  std::vector<WPARAM> downs;
  for (auto& r : Only(WM_KEYDOWN)) downs.push_back(r.wParam);
  EXPECT_EQ(downs, (std::vector<WPARAM>{'A', VK_SHIFT, 'B', VK_SHIFT, '1', VK_RETURN}));
}

struct KeyDataCase {
  const char* name;
  UINT vk;
  bool down;
  platform::Headless::KeyOptions opts;
  UINT scan;
  bool extended;
  bool previous;
};

TEST_F(InputTest, KeyDataCarriesScanCodeExtendedAndPreviousState) {
  const KeyDataCase cases[] = {
      {"letter", 'A', true, {}, 0x1E, false, false},
      {"arrow is extended", VK_RIGHT, true, {}, 0x4D, true, false},
      {"auto-repeat", 'A', true, {.repeat = true}, 0x1E, false, true},
      {"release", 'A', false, {}, 0x1E, false, true},
      {"given scan code", VK_F1, true, {.scanCode = 0x77, .extended = 1}, 0x77, true, false},
  };
  b.SetFocus();
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    Log().clear();
    if (k.down) {
      h.KeyDown(k.vk, k.opts);
    } else {
      h.KeyUp(k.vk, k.opts);
    }
    h.Pump();
    auto got = Only(k.down ? WM_KEYDOWN : WM_KEYUP);
    ASSERT_EQ(got.size(), 1u);
    KeyData kd = UnpackKeyData(got[0].lParam);
    EXPECT_EQ(kd.scanCode, k.scan);
    EXPECT_EQ(kd.extended, k.extended);
    EXPECT_EQ(kd.previousDown, k.previous);
    EXPECT_EQ(kd.released, !k.down);
    EXPECT_EQ(kd.repeatCount, 1u);
    if (!k.down) h.KeyUp(k.vk);  // keep the key state clean for the next case
    h.KeyUp(k.vk);
    h.Pump();
  }
}

TEST_F(InputTest, AltHeldAndF10ComeAsSystemKeys) {
  struct Case {
    const char* name;
    std::vector<UINT> held;
    UINT vk;
    UINT expected;
    bool altBit;
  };
  const Case cases[] = {
      {"plain key", {}, 'X', WM_KEYDOWN, false},
      {"Alt+X", {VK_MENU}, 'X', WM_SYSKEYDOWN, true},
      {"F10 alone", {}, VK_F10, WM_SYSKEYDOWN, false},
      {"Alt itself", {}, VK_MENU, WM_SYSKEYDOWN, true},
      {"Ctrl+Alt+X (AltGr)", {VK_CONTROL, VK_MENU}, 'X', WM_KEYDOWN, true},
  };
  b.SetFocus();
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    for (UINT m : k.held) h.KeyDown(m);
    h.Pump();
    Log().clear();
    h.KeyDown(k.vk);
    h.Pump();
    std::vector<Received> got;
    for (auto& r : Log()) {
      if (r.message == WM_KEYDOWN || r.message == WM_SYSKEYDOWN) got.push_back(r);
    }
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].message, k.expected);
    EXPECT_EQ(UnpackKeyData(got[0].lParam).altDown, k.altBit);
    h.KeyUp(k.vk);
    for (UINT m : k.held) h.KeyUp(m);
    h.Pump();
  }
}

TEST_F(InputTest, AltF4AsksTheTopLevelWindowToClose) {
  HWND ah = a.m_hWnd;
  b.SetFocus();
  h.KeyDown(VK_MENU);
  h.KeyDown(VK_F4);
  h.Pump();
  EXPECT_EQ(Only(WM_CLOSE, ah).size(), 1u);
  EXPECT_FALSE(a.IsWindow());  // WM_CLOSE's default destroys a plain window
  h.KeyUp(VK_F4);
  h.KeyUp(VK_MENU);
  h.Pump();
}

TEST_F(InputTest, ClickActivatesAndTheDesktopCanTakeActivationAway) {
  a.SetActiveWindow();
  Log().clear();
  h.Click({450, 150});
  h.Pump();
  EXPECT_EQ(GetActiveWindow(), c.m_hWnd);
  auto act = Only(WM_ACTIVATE, c.m_hWnd);
  ASSERT_EQ(act.size(), 1u);
  EXPECT_EQ(LOWORD(act[0].wParam), WA_CLICKACTIVE);
  EXPECT_EQ(LOWORD(Only(WM_ACTIVATE, a.m_hWnd).at(0).wParam), WA_INACTIVE);
  EXPECT_EQ(h.Backend().LastActivated(), c.m_hWnd);

  h.DeactivateFromDesktop();
  h.Pump();
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
  Log().clear();
  h.KeyPress('Q');
  h.Pump();
  EXPECT_TRUE(Only(WM_KEYDOWN).empty());  // nobody to type to

  h.ActivateFromDesktop(a.m_hWnd);
  h.Pump();
  EXPECT_EQ(GetActiveWindow(), a.m_hWnd);
}

TEST_F(InputTest, MouseLeaveComesOnceWhenThePointerLeaves) {
  h.MoveMouse({120, 120});
  h.Pump();
  TRACKMOUSEEVENT tme{TME_LEAVE, b.m_hWnd};
  ASSERT_TRUE(TrackMouseEvent(&tme));
  h.MoveMouse({130, 125});  // still over B
  h.Pump();
  EXPECT_TRUE(Only(WM_MOUSELEAVE).empty());
  h.MoveMouse({200, 200});  // over A's background
  h.MoveMouse({450, 150});
  h.Pump();
  auto leave = Only(WM_MOUSELEAVE);
  ASSERT_EQ(leave.size(), 1u);
  EXPECT_EQ(leave[0].hwnd, b.m_hWnd);
  // Asked while the pointer is elsewhere: at once.
  ASSERT_TRUE(TrackMouseEvent(&tme));
  h.Pump();
  EXPECT_EQ(Only(WM_MOUSELEAVE).size(), 2u);
}

TEST_F(InputTest, WindowFromPointSkipsHiddenWindowsButNotDisabledOnes) {
  EXPECT_EQ(WindowFromPoint({120, 120}), b.m_hWnd);
  b.EnableWindow(false);
  EXPECT_EQ(WindowFromPoint({120, 120}), b.m_hWnd);
  b.ShowWindow(SW_HIDE);
  EXPECT_EQ(WindowFromPoint({120, 120}), a.m_hWnd);
  b.ShowWindow(SW_SHOW);
  // A hidden top-level window lets the one below show through.
  RecordingWnd over;
  ASSERT_TRUE(over.CreateEx(0, "", WS_POPUP | WS_VISIBLE, R(100, 100, 50, 50), nullptr));
  EXPECT_EQ(WindowFromPoint({120, 120}), over.m_hWnd);
  over.ShowWindow(SW_HIDE);
  EXPECT_EQ(WindowFromPoint({120, 120}), b.m_hWnd);
  a.ShowWindow(SW_HIDE);  // hides its child too
  EXPECT_EQ(WindowFromPoint({120, 120}), nullptr);
  EXPECT_FALSE(b.IsWindowVisible());
}

TEST_F(InputTest, DisabledChildPassesClicksToItsParentDisabledTopLevelGetsNone) {
  b.EnableWindow(false);
  h.Click({120, 120});
  h.Pump();
  ASSERT_EQ(Only(WM_LBUTTONDOWN).size(), 1u);
  EXPECT_EQ(Only(WM_LBUTTONDOWN)[0].hwnd, a.m_hWnd);
  EXPECT_EQ(ClientOf(Only(WM_LBUTTONDOWN)[0]), (Point{20, 20}));
  Log().clear();
  a.EnableWindow(false);
  h.Click({250, 200});
  h.Pump();
  EXPECT_TRUE(Only(WM_LBUTTONDOWN).empty());
}

TEST_F(InputTest, CaptionDragMovesTheWindowUntilTheButtonIsReleased) {
  // The way a skinned window moves itself: post the non-client press.
  a.onMessage = [&](UINT m, WPARAM, LPARAM lp) {
    if (m == WM_LBUTTONDOWN) {
      Point p = PointFromLParam(lp);
      a.ClientToScreen(&p);
      a.PostMessage(WM_NCLBUTTONDOWN, WPARAM(HTCAPTION), PointToLParam(p));
    }
    return false;
  };
  h.Press({200, 200});
  h.Pump();
  h.MoveMouse({230, 220});
  h.Pump();
  EXPECT_EQ(a.GetWindowRect(), R(130, 120, 200, 150));
  EXPECT_EQ(h.Native(a.m_hWnd)->rect, R(130, 120, 200, 150));
  EXPECT_FALSE(Only(WM_MOVE, a.m_hWnd).empty());
  h.Release({260, 260});
  h.MoveMouse({300, 300});
  h.Pump();
  EXPECT_EQ(a.GetWindowRect(), R(160, 160, 200, 150));
  EXPECT_TRUE(Only(WM_LBUTTONUP).empty());  // the move took the release
}

TEST_F(InputTest, CaptionDragEndsWhereTheButtonWasReleasedWithoutAMoveThere) {
  a.onMessage = [&](UINT m, WPARAM, LPARAM lp) {
    if (m == WM_LBUTTONDOWN) {
      Point p = PointFromLParam(lp);
      a.ClientToScreen(&p);
      a.PostMessage(WM_NCLBUTTONDOWN, WPARAM(HTCAPTION), PointToLParam(p));
    }
    return false;
  };
  h.Press({200, 200});
  h.Pump();
  h.MoveMouse({240, 225});
  h.Pump();
  // The display reports the release of the next step, but no move to it.
  platform::BackendEvent up;
  up.type = platform::BackendEvent::Type::MouseUp;
  up.screen = {280, 250};
  h.Backend().Inject(up);
  h.Pump();
  EXPECT_EQ(a.GetWindowRect(), R(180, 150, 200, 150));
  EXPECT_EQ(h.Native(a.m_hWnd)->rect, R(180, 150, 200, 150));
}

TEST_F(InputTest, MovesOfADragBegunOutsideTheProgramReachNoWindow) {
  platform::BackendEvent move;
  move.type = platform::BackendEvent::Type::MouseMove;
  move.screen = {120, 120};
  move.heldButtons = MK_LBUTTON;  // pressed on another window
  h.Backend().Inject(move);
  h.Pump();
  EXPECT_TRUE(Only(WM_MOUSEMOVE).empty());
  // Released: the moves are the user's own again.
  move.heldButtons = 0;
  h.Backend().Inject(move);
  h.Pump();
  ASSERT_EQ(Only(WM_MOUSEMOVE).size(), 1u);
  EXPECT_EQ(Only(WM_MOUSEMOVE)[0].hwnd, b.m_hWnd);
  // A button the program saw pressed is no stranger's.
  Log().clear();
  h.Press({125, 125});
  move.screen = {126, 126};
  move.heldButtons = MK_LBUTTON;
  h.Backend().Inject(move);
  h.Pump();
  EXPECT_FALSE(Only(WM_MOUSEMOVE).empty());
  h.Release({126, 126});
  h.Pump();
}

TEST_F(InputTest, WheelNotTakenByAChildReachesItsParent) {
  h.Wheel({120, 120}, -WHEEL_DELTA);
  h.Pump();
  auto wheel = Only(WM_MOUSEWHEEL);
  ASSERT_EQ(wheel.size(), 2u);
  EXPECT_EQ(wheel[0].hwnd, b.m_hWnd);
  EXPECT_EQ(wheel[1].hwnd, a.m_hWnd);
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheel[1].wParam), -WHEEL_DELTA);
  EXPECT_EQ(PointFromLParam(wheel[1].lParam), (Point{120, 120}));  // screen
}

TEST_F(InputTest, SystemCommandsMinimiseAndRestoreThroughTheBackend) {
  b.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);  // from a child: its top-level
  h.Pump();  // the desktop reports that it minimised the window
  EXPECT_TRUE(a.IsIconic());
  EXPECT_TRUE(h.Native(a.m_hWnd)->minimized);
  EXPECT_EQ(WindowFromPoint({120, 120}), nullptr);
  a.SendMessage(WM_SYSCOMMAND, SC_RESTORE);
  EXPECT_FALSE(a.IsIconic());
  EXPECT_FALSE(h.Native(a.m_hWnd)->minimized);
}

TEST_F(InputTest, MinimiseTheDesktopCannotCarryOutLeavesTheWindowTakingInput) {
  h.SetDesktopMinimises(false);  // no window manager
  a.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
  h.Pump();
  EXPECT_FALSE(a.IsIconic());
  EXPECT_EQ(WindowFromPoint({120, 120}), b.m_hWnd);
  h.Click({120, 120});
  h.Pump();
  EXPECT_FALSE(Only(WM_LBUTTONDOWN, b.m_hWnd).empty());
}

TEST_F(InputTest, DesktopMinimisingRestoringAndMovingReachTheTree) {
  using T = platform::BackendEvent::Type;
  auto send = [&](T type, Point p = {}) {
    platform::BackendEvent e;
    e.type = type;
    e.window = a.m_hWnd;
    e.screen = p;
    h.Backend().Inject(e);
    h.Pump();
  };
  send(T::Minimized);
  EXPECT_TRUE(a.IsIconic());
  EXPECT_EQ(Only(WM_SIZE, a.m_hWnd).back().wParam, SIZE_MINIMIZED);
  send(T::Restored);
  EXPECT_FALSE(a.IsIconic());
  send(T::Moved, {140, 160});
  EXPECT_EQ(a.GetWindowRect(), R(140, 160, 200, 150));
  EXPECT_EQ(PointFromLParam(Only(WM_MOVE, a.m_hWnd).back().lParam), (Point{140, 160}));
  EXPECT_EQ(WindowFromPoint({150, 170}), b.m_hWnd);
}

}  // namespace
