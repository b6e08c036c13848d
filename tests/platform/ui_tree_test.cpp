// The window tree: handles, destruction order and ownership, relations and
// coordinates, titles reachable by other processes, window shapes.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/os/Endpoint.h"
#include "platform/ui/MessageQueue.h"
#include "tests/platform/os_test_support.h"
#include "tests/platform/ui_test_support.h"

using platform::Point;
using uitest::Log;
using uitest::Only;
using uitest::R;
using uitest::RecordingWnd;

namespace {

class TreeTest : public ::testing::Test {
 protected:
  platform::Headless h;
};

TEST_F(TreeTest, HandleOfADestroyedWindowFindsNothingEvenWhenItsSlotIsReused) {
  RecordingWnd a;
  ASSERT_TRUE(a.CreateEx(0, "", WS_POPUP, R(0, 0, 10, 10), nullptr));
  HWND old = a.m_hWnd;
  EXPECT_EQ(CWnd::FromHandle(old), &a);
  a.DestroyWindow();
  EXPECT_EQ(a.m_hWnd, nullptr);
  RecordingWnd b;
  ASSERT_TRUE(b.CreateEx(0, "", WS_POPUP, R(0, 0, 10, 10), nullptr));
  EXPECT_NE(b.m_hWnd, old);
  EXPECT_EQ(CWnd::FromHandle(old), nullptr);
  EXPECT_FALSE(IsWindow(old));
  EXPECT_EQ(::SendMessage(old, WM_USER), 0);
  // The object can make a new window of its own again.
  EXPECT_TRUE(a.CreateEx(0, "", WS_POPUP, R(0, 0, 10, 10), nullptr));
}

TEST_F(TreeTest, DestroyingAWindowDestroysItsChildrenFirst) {
  RecordingWnd top, child, grandchild, sibling;
  ASSERT_TRUE(top.CreateEx(0, "", WS_POPUP, R(0, 0, 100, 100), nullptr));
  ASSERT_TRUE(child.Create(&top, R(0, 0, 50, 50), WS_CHILD));
  ASSERT_TRUE(grandchild.Create(&child, R(0, 0, 10, 10), WS_CHILD));
  ASSERT_TRUE(sibling.Create(&top, R(50, 50, 10, 10), WS_CHILD));
  std::vector<HWND> expected{grandchild.m_hWnd, child.m_hWnd, sibling.m_hWnd, top.m_hWnd};
  Log().clear();
  top.DestroyWindow();
  std::vector<HWND> order;
  for (auto& r : Only(WM_DESTROY)) order.push_back(r.hwnd);
  EXPECT_EQ(order, expected);
  // The objects stay with their owner, without windows.
  EXPECT_FALSE(child.IsWindow());
  EXPECT_EQ(grandchild.m_hWnd, nullptr);
}

TEST_F(TreeTest, WindowsOwnedByAWindowGoWithIt) {
  RecordingWnd owner, popup;
  ASSERT_TRUE(owner.CreateEx(0, "", WS_POPUP, R(0, 0, 100, 100), nullptr));
  ASSERT_TRUE(popup.CreateEx(0, "", WS_POPUP, R(0, 0, 10, 10), &owner));
  EXPECT_EQ(popup.GetOwner(), &owner);
  owner.DestroyWindow();
  EXPECT_FALSE(popup.IsWindow());
  EXPECT_EQ(h.Native(popup.m_hWnd), nullptr);
}

TEST_F(TreeTest, SelfDeletingAndMemberOwnedChildrenBothWork) {
  struct SelfDeleting : RecordingWnd {
    bool* gone;
    explicit SelfDeleting(bool* g) : gone(g) {}
    void PostNcDestroy() override {
      *gone = true;
      delete this;
    }
  };
  struct Panel : RecordingWnd {
    RecordingWnd member;                 // owned as a member
    std::unique_ptr<RecordingWnd> held;  // owned through a pointer
    int OnCreate() override {
      member.Create(this, R(0, 0, 5, 5), WS_CHILD | WS_VISIBLE);
      held = std::make_unique<RecordingWnd>();
      held->Create(this, R(5, 5, 5, 5), WS_CHILD | WS_VISIBLE);
      return RecordingWnd::OnCreate();
    }
  };
  bool gone = false;
  {
    Panel panel;
    ASSERT_TRUE(panel.CreateEx(0, "", WS_POPUP | WS_VISIBLE, R(0, 0, 50, 50), nullptr));
    auto* heap = new SelfDeleting(&gone);
    ASSERT_TRUE(heap->Create(&panel, R(10, 10, 5, 5), WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(panel.GetChildren().size(), 3u);
    h.Pump();
    // Destroying the panel's object destroys its window and every child's;
    // the heap child deletes itself, the members go with the panel.
  }
  EXPECT_TRUE(gone);
  EXPECT_TRUE(GetTopLevelWindows().empty());
}

TEST_F(TreeTest, FailedCreationLeavesNoWindow) {
  struct Refuser : RecordingWnd {
    int OnCreate() override { return -1; }
  } r;
  EXPECT_FALSE(r.CreateEx(0, "", WS_POPUP | WS_VISIBLE, R(0, 0, 10, 10), nullptr));
  EXPECT_EQ(r.m_hWnd, nullptr);
  EXPECT_TRUE(GetTopLevelWindows().empty());
  RecordingWnd orphan;
  EXPECT_FALSE(orphan.Create(nullptr, R(0, 0, 5, 5), WS_CHILD));  // a child needs a parent
}

TEST_F(TreeTest, CoordinatesRelationsAndLookups) {
  RecordingWnd top, child, inner;
  ASSERT_TRUE(top.CreateEx(0, "Top title", WS_POPUP | WS_VISIBLE, R(100, 50, 200, 200), nullptr));
  ASSERT_TRUE(child.Create(&top, R(10, 20, 100, 100), WS_CHILD | WS_VISIBLE, "", 0x1012));
  ASSERT_TRUE(inner.Create(&child, R(5, 5, 10, 10), WS_CHILD | WS_VISIBLE));
  Point p{1, 2};
  inner.ClientToScreen(&p);
  EXPECT_EQ(p, (Point{116, 77}));
  child.ScreenToClient(&p);
  EXPECT_EQ(p, (Point{6, 7}));
  EXPECT_EQ(inner.GetWindowRect(), R(115, 75, 10, 10));
  EXPECT_EQ(inner.GetClientRect(), R(0, 0, 10, 10));
  EXPECT_EQ(inner.GetTopLevelParent(), &top);
  EXPECT_EQ(inner.GetParent(), &child);
  EXPECT_EQ(top.GetDlgItem(0x1012), &child);
  EXPECT_EQ(top.GetDlgItem(0x1013), nullptr);
  EXPECT_EQ(FindWindow("Top title"), top.m_hWnd);
  EXPECT_EQ(FindWindow("Other"), nullptr);
  child.MoveWindow(30, 40, 100, 100);
  EXPECT_EQ(inner.GetWindowRect(), R(135, 95, 10, 10));
}

TEST_F(TreeTest, ActivationPassesToTheOwnerWhenTheActiveWindowGoes) {
  RecordingWnd owner, popup;
  ASSERT_TRUE(owner.CreateEx(0, "", WS_POPUP | WS_VISIBLE, R(0, 0, 100, 100), nullptr));
  ASSERT_TRUE(popup.CreateEx(0, "", WS_POPUP | WS_VISIBLE, R(10, 10, 10, 10), &owner));
  EXPECT_EQ(GetActiveWindow(), popup.m_hWnd);
  EXPECT_EQ(GetFocus(), popup.m_hWnd);
  popup.DestroyWindow();
  EXPECT_EQ(GetActiveWindow(), owner.m_hWnd);
  EXPECT_EQ(GetFocus(), owner.m_hWnd);
}

TEST_F(TreeTest, ShapedWindowLetsClicksOutsideItsShapeThrough) {
  RecordingWnd below, shaped;
  ASSERT_TRUE(below.CreateEx(0, "", WS_POPUP | WS_VISIBLE, R(0, 0, 100, 100), nullptr));
  ASSERT_TRUE(shaped.CreateEx(0, "", WS_POPUP | WS_VISIBLE, R(0, 0, 100, 100), nullptr));
  platform::Region shape(R(0, 0, 50, 100));
  shaped.SetWindowRgn(&shape);
  ASSERT_NE(h.Native(shaped.m_hWnd)->shape, std::nullopt);
  EXPECT_EQ(h.Native(shaped.m_hWnd)->shape->Bounds(), R(0, 0, 50, 100));
  EXPECT_EQ(WindowFromPoint({25, 50}), shaped.m_hWnd);
  EXPECT_EQ(WindowFromPoint({75, 50}), below.m_hWnd);
  shaped.SetWindowRgn(nullptr);
  EXPECT_EQ(h.Native(shaped.m_hWnd)->shape, std::nullopt);
  EXPECT_EQ(WindowFromPoint({75, 50}), shaped.m_hWnd);
}

// ---- titles reachable by other processes ---------------------------------------

class TitleTest : public TreeTest {
 protected:
  ostest::TempFolder runtime;
  ostest::EnvGuard env{"XDG_RUNTIME_DIR", runtime.path()};
};

TEST_F(TitleTest, DatagramToATitledWindowArrivesAsAPostedMessage) {
  RecordingWnd w;
  ASSERT_TRUE(w.CreateEx(0, "", WS_POPUP, R(0, 0, 10, 10), nullptr));
  EXPECT_FALSE(platform::os::PostToTitle("Brontel test window", 0x505, 1, 2));
  w.SetWindowText("Brontel test window");
  Log().clear();
  ASSERT_TRUE(platform::os::PostToTitle("Brontel test window", 0x505, 3, -4));
  ASSERT_TRUE(platform::os::PostToTitle("Brontel test window", WM_CLOSE, 0, 0));
  ASSERT_TRUE(platform::os::PostToTitle("Brontel test window", 0x4C8, 5, 6));
  h.Pump();
  auto got = Only(0x505);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].hwnd, w.m_hWnd);
  EXPECT_EQ(got[0].wParam, 3u);
  EXPECT_EQ(got[0].lParam, -4);
  EXPECT_EQ(Only(0x4C8).size(), 1u);
  // System messages are not taken from other processes.
  EXPECT_TRUE(Only(WM_CLOSE).empty());
  EXPECT_TRUE(w.IsWindow());
}

TEST_F(TitleTest, WindowNarrowsWhatOtherProcessesMayPost) {
  struct OnlyServiceReports : RecordingWnd {
    bool AcceptsRemoteMessage(UINT message) const override { return message == 0x505; }
  } w;
  ASSERT_TRUE(w.CreateEx(0, "Brontel test window", WS_POPUP, R(0, 0, 10, 10), nullptr));
  Log().clear();
  for (UINT m : {0x517u, 0x505u, WM_USER, 0x3403u})
    ASSERT_TRUE(platform::os::PostToTitle("Brontel test window", m, 1, 2));
  h.Pump();
  EXPECT_EQ(Only(0x505).size(), 1u);
  EXPECT_TRUE(Only(0x517).empty());
  EXPECT_TRUE(Only(WM_USER).empty());
  EXPECT_TRUE(Only(0x3403).empty());
  // A message of the window's own is still posted locally as before.
  ::PostMessage(w.m_hWnd, 0x517, 0, 0);
  h.Pump();
  EXPECT_EQ(Only(0x517).size(), 1u);
}

TEST_F(TitleTest, DatagramsWaitBehindInputAndEnterTheQueueOneAtATime) {
  RecordingWnd w;
  ASSERT_TRUE(w.CreateEx(0, "Brontel test window", WS_POPUP | WS_VISIBLE, R(0, 0, 50, 50), nullptr));
  h.Pump();
  constexpr int kSent = 8;
  for (int i = 0; i < kSent; ++i) ASSERT_TRUE(platform::os::PostToTitle("Brontel test window", 0x505, i, 0));
  h.Click({10, 10});
  Log().clear();
  std::size_t longest = 0;
  MSG msg;
  while (::PeekMessage(&msg)) {
    if (msg.message == 0x505) longest = std::max(longest, platform::MessageQueue::Get().Size());
    ::DispatchMessage(&msg);
  }
  // The click that came after the datagrams is handled before any of them,
  // and a flood cannot queue more than the one message being taken.
  std::vector<UINT> order;
  for (const uitest::Received& r : Log())
    if (r.message == WM_LBUTTONUP || r.message == 0x505) order.push_back(r.message);
  ASSERT_EQ(order.size(), std::size_t(kSent + 1));
  EXPECT_EQ(order.front(), UINT(WM_LBUTTONUP));
  EXPECT_EQ(longest, 0u);
  const auto got = Only(0x505);
  for (int i = 0; i < kSent; ++i) EXPECT_EQ(got[i].wParam, WPARAM(i));
}

TEST_F(TitleTest, EndpointGoesWithTheTitleOrTheWindow) {
  RecordingWnd w;
  ASSERT_TRUE(w.CreateEx(0, "Brontel first title", WS_POPUP, R(0, 0, 10, 10), nullptr));
  EXPECT_TRUE(platform::os::PostToTitle("Brontel first title", WM_USER, 0, 0));
  w.SetWindowText("Brontel second title");
  EXPECT_FALSE(platform::os::PostToTitle("Brontel first title", WM_USER, 0, 0));
  EXPECT_TRUE(platform::os::PostToTitle("Brontel second title", WM_USER, 0, 0));
  w.SetWindowText("");
  EXPECT_FALSE(platform::os::PostToTitle("Brontel second title", WM_USER, 0, 0));
  w.SetWindowText("Brontel third title");
  w.DestroyWindow();
  EXPECT_FALSE(platform::os::PostToTitle("Brontel third title", WM_USER, 0, 0));
  // A child's text is no address.
  RecordingWnd top, child;
  ASSERT_TRUE(top.CreateEx(0, "", WS_POPUP, R(0, 0, 10, 10), nullptr));
  ASSERT_TRUE(child.Create(&top, R(0, 0, 5, 5), WS_CHILD, "Brontel child text"));
  EXPECT_FALSE(platform::os::PostToTitle("Brontel child text", WM_USER, 0, 0));
}

}  // namespace
