// The window system's ownership: each owner starts from nothing, only one
// lives at a time, and the layer without one stops rather than working on
// state nobody owns.

#include <gtest/gtest.h>

#include <thread>

#include "platform/ui/MessageQueue.h"
#include "platform/ui/TimerTable.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/WindowTree.h"
#include "tests/platform/ui_test_support.h"

using uitest::R;
using uitest::RecordingWnd;

namespace {

TEST(WindowSystem, EachHeadlessStartsWithNothingOfTheOneBefore) {
  {
    platform::Headless h;
    RecordingWnd w;
    ASSERT_TRUE(w.CreateEx(0, "", WS_POPUP | WS_VISIBLE, R(10, 10, 100, 80), nullptr));
    h.Pump();
    h.MoveMouse({50, 40});
    h.KeyDown(VK_SHIFT);
    w.SetTimer(1, 100);
    EXPECT_TRUE(w.PostMessage(WM_USER + 1, 0, 0));
    PostQuitMessage(3);
    // Left as they are: the key held, the messages queued, the window open.
  }
  platform::Headless h;
  platform::Point cursor{-1, -1};
  ASSERT_TRUE(GetCursorPos(&cursor));
  EXPECT_EQ(cursor.x, 0);
  EXPECT_EQ(cursor.y, 0);
  EXPECT_GE(GetKeyState(VK_SHIFT), 0) << "Shift still held";
  EXPECT_EQ(platform::MessageQueue::Get().Size(), 0u);
  EXPECT_TRUE(platform::TimerTable::Get().Empty());
  EXPECT_TRUE(platform::WindowTree::Get().ZOrder().empty());
  EXPECT_EQ(GetFocus(), nullptr);
  h.Pump();
  EXPECT_FALSE(h.QuitReceived());
}

TEST(WindowSystem, HandleOfAnEarlierOnesWindowNamesNoWindowOfTheNext) {
  HWND earlier = nullptr;
  {
    platform::Headless h;
    RecordingWnd w;
    ASSERT_TRUE(w.CreateEx(0, "", WS_POPUP | WS_VISIBLE, R(10, 10, 100, 80), nullptr));
    earlier = w.m_hWnd;
  }
  platform::Headless h;
  RecordingWnd w;
  ASSERT_TRUE(w.CreateEx(0, "", WS_POPUP | WS_VISIBLE, R(10, 10, 100, 80), nullptr));
  EXPECT_NE(w.m_hWnd, earlier);
  EXPECT_FALSE(IsWindow(earlier));
}

TEST(WindowSystem, PostFromAnotherThreadWithoutOneIsRefused) {
  bool posted = true;
  std::thread other(
      [&] { posted = PostMessage(reinterpret_cast<HWND>(std::uintptr_t{0x100000001}), WM_USER, 0, 0); });
  other.join();
  EXPECT_FALSE(posted);
}

using WindowSystemDeathTest = ::testing::Test;

TEST_F(WindowSystemDeathTest, UseWithoutOneStopsWithAMessage) {
  EXPECT_DEATH(platform::WindowTree::Get(), "no window system");
}

TEST_F(WindowSystemDeathTest, SecondOneWhileOneLivesStopsWithAMessage) {
  platform::Headless h;
  EXPECT_DEATH(platform::WindowSystem second(nullptr), "a second window system");
}

}  // namespace
