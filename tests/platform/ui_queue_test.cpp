// The message queue and loop: posting, sending, other threads, timers on
// the virtual clock, pre-translation and private messages.

#include <gtest/gtest.h>

#include <thread>

#include "tests/platform/ui_test_support.h"

using uitest::Log;
using uitest::Only;
using uitest::R;
using uitest::RecordingWnd;

namespace {

class QueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.CreateEx(0, "", WS_POPUP | WS_VISIBLE, R(10, 10, 100, 80), nullptr));
    h.Pump();
    Log().clear();
  }
  platform::Headless h;
  RecordingWnd w;
};

TEST_F(QueueTest, PostedMessagesArriveInOrderAndOnlyWhenTheLoopRuns) {
  for (UINT i = 0; i < 5; ++i) EXPECT_TRUE(w.PostMessage(WM_USER + 7, i, -LPARAM(i)));
  EXPECT_TRUE(Only(WM_USER + 7).empty());
  h.Pump();
  auto got = Only(WM_USER + 7);
  ASSERT_EQ(got.size(), 5u);
  for (UINT i = 0; i < 5; ++i) {
    EXPECT_EQ(got[i].wParam, i);
    EXPECT_EQ(got[i].lParam, -LPARAM(i));
  }
}

TEST_F(QueueTest, SentMessageIsHandledAtOnceWithItsResult) {
  w.onMessage = [](UINT m, WPARAM wp, LPARAM) { return m == WM_USER + 1 && wp == 42; };
  w.PostMessage(WM_USER + 2);
  EXPECT_EQ(w.SendMessage(WM_USER + 1, 42), 0);
  ASSERT_EQ(Log().size(), 1u);  // the posted one still waits
  EXPECT_EQ(Log()[0].message, WM_USER + 1u);
}

TEST_F(QueueTest, PostToStaleHandleOrWithPointerIsRefused) {
  RecordingWnd gone;
  ASSERT_TRUE(gone.CreateEx(0, "", WS_POPUP, R(0, 0, 10, 10), nullptr));
  HWND stale = gone.m_hWnd;
  gone.DestroyWindow();
  EXPECT_FALSE(::PostMessage(stale, WM_USER));
  EXPECT_EQ(CWnd::FromHandle(stale), nullptr);
  EXPECT_FALSE(::PostMessage(w.m_hWnd, WM_PAINT, 1234));
  EXPECT_FALSE(::PostMessage(w.m_hWnd, WM_CTLCOLORSTATIC, 1234));
  EXPECT_FALSE(::PostMessage(nullptr, WM_USER));
}

TEST_F(QueueTest, PostFromAnotherThreadWakesABlockedLoop) {
  std::thread poster([hw = w.m_hWnd] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::PostMessage(hw, WM_USER + 0x8D2, 1, 2);
  });
  MSG msg;
  // Nothing else is queued: GetMessage must block until the thread posts.
  ASSERT_TRUE(::GetMessage(&msg));
  poster.join();
  EXPECT_EQ(msg.hwnd, w.m_hWnd);
  EXPECT_EQ(msg.message, WM_USER + 0x8D2u);
  EXPECT_EQ(msg.wParam, 1u);
  EXPECT_EQ(msg.lParam, 2);
}

TEST_F(QueueTest, PrivateMessagesReachDefWindowProc) {
  struct Catcher : CWnd {
    std::vector<UINT> seen;
    LRESULT DefWindowProc(UINT m, WPARAM wp, LPARAM lp) override {
      if (m >= WM_USER) seen.push_back(m);
      return CWnd::DefWindowProc(m, wp, lp);
    }
  } c;
  ASSERT_TRUE(c.CreateEx(0, "", WS_POPUP, R(0, 0, 10, 10), nullptr));
  for (UINT m : {0x446u, 0x501u, 0x8D2u, 0x3414u}) c.PostMessage(m);
  h.Pump();
  EXPECT_EQ(c.seen, (std::vector<UINT>{0x446, 0x501, 0x8D2, 0x3414}));
}

TEST_F(QueueTest, PreTranslateOfTargetAndAncestorsRunsFirstAndCanSwallow) {
  RecordingWnd child;
  ASSERT_TRUE(child.Create(&w, R(0, 0, 20, 20), WS_CHILD | WS_VISIBLE));
  std::vector<std::string> order;
  child.onPreTranslate = [&](MSG*) { order.push_back("child"); return false; };
  w.onPreTranslate = [&](MSG* m) {
    order.push_back("parent");
    return m->message == WM_USER + 1;  // swallow this one
  };
  child.PostMessage(WM_USER + 1);
  child.PostMessage(WM_USER + 2);
  h.Pump();
  EXPECT_EQ(order, (std::vector<std::string>{"child", "parent", "child", "parent"}));
  EXPECT_TRUE(Only(WM_USER + 1).empty());
  EXPECT_EQ(Only(WM_USER + 2, child.m_hWnd).size(), 1u);
}

// ---- timers -------------------------------------------------------------------

TEST_F(QueueTest, TimerFiresOncePerPeriodOnTheVirtualClock) {
  w.SetTimer(7, 100);
  h.RunFor(99);
  EXPECT_TRUE(Only(WM_TIMER).empty());
  h.RunFor(1);
  ASSERT_EQ(Only(WM_TIMER).size(), 1u);
  EXPECT_EQ(Only(WM_TIMER)[0].wParam, 7u);
  h.RunFor(350);
  EXPECT_EQ(Only(WM_TIMER).size(), 4u);  // 100, 200, 300, 400
}

TEST_F(QueueTest, TimerDoesNotPileUpAfterALongDelay) {
  w.SetTimer(1, 10);
  h.Advance(10'000);
  h.Pump();
  EXPECT_EQ(Only(WM_TIMER).size(), 1u);
  // The next tick is counted from when the late one fired.
  h.Advance(9);
  h.Pump();
  EXPECT_EQ(Only(WM_TIMER).size(), 1u);
  h.Advance(1);
  h.Pump();
  EXPECT_EQ(Only(WM_TIMER).size(), 2u);
}

TEST_F(QueueTest, SettingATimerAgainReplacesItsPeriod) {
  w.SetTimer(3, 50);
  h.RunFor(40);
  w.SetTimer(3, 200);  // restarts: next at 40 + 200
  h.RunFor(199);
  EXPECT_TRUE(Only(WM_TIMER).empty());
  h.RunFor(1);
  EXPECT_EQ(Only(WM_TIMER).size(), 1u);
}

TEST_F(QueueTest, KilledTimerStopsEvenWithItsMessageQueued) {
  int ticks = 0;
  RecordingWnd other;
  ASSERT_TRUE(other.CreateEx(0, "", WS_POPUP, R(0, 0, 10, 10), nullptr));
  // Both timers fall due in the same pass; the first handler kills the
  // second timer, whose WM_TIMER is already queued.
  w.onMessage = [&](UINT m, WPARAM, LPARAM) {
    if (m == WM_TIMER) {
      ++ticks;
      other.KillTimer(2);
    }
    return false;
  };
  w.SetTimer(1, 10);
  other.SetTimer(2, 10);
  h.RunFor(10);
  EXPECT_EQ(ticks, 1);
  EXPECT_TRUE(Only(WM_TIMER, other.m_hWnd).empty());
  EXPECT_TRUE(w.KillTimer(1));
  EXPECT_FALSE(w.KillTimer(1));
  h.RunFor(100);
  EXPECT_EQ(ticks, 1);
}

TEST_F(QueueTest, TimersOfADestroyedWindowGo) {
  RecordingWnd t;
  ASSERT_TRUE(t.CreateEx(0, "", WS_POPUP, R(0, 0, 10, 10), nullptr));
  t.SetTimer(5, 10);
  t.DestroyWindow();
  h.RunFor(100);
  EXPECT_TRUE(Only(WM_TIMER).empty());
}

TEST_F(QueueTest, QuitEndsGetMessage) {
  PostQuitMessage(3);
  MSG msg;
  EXPECT_FALSE(::GetMessage(&msg));
  EXPECT_EQ(msg.wParam, 3u);
}

}  // namespace
