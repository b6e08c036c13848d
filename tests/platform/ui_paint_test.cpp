// Generated painting: composition of children over their parent's picture,
// clipping, painting only when idle, dirty areas, z-order.

#include <gtest/gtest.h>

#include "platform/gfx/ImageCodec.h"
#include "tests/platform/os_test_support.h"

#include "tests/platform/ui_test_support.h"

using platform::ArgbFromColorRef;
using platform::Canvas;
using platform::ColorRef;
using platform::MakeColorRef;
using platform::Rect;
using uitest::Log;
using uitest::Only;
using uitest::R;
using uitest::RecordingWnd;

namespace {

constexpr ColorRef kRed = MakeColorRef(255, 0, 0);
constexpr ColorRef kBlue = MakeColorRef(0, 0, 255);
constexpr ColorRef kGreen = MakeColorRef(0, 255, 0);
constexpr ColorRef kWhite = MakeColorRef(255, 255, 255);

class PaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The parent's picture: red left half, blue right half.
    parent.onPaint = [this](Canvas& c) {
      ++parentPaints;
      lastParentClip = c.ClipBounds();
      c.FillRect(R(0, 0, 50, 60), kRed);
      c.FillRect(R(50, 0, 50, 60), kBlue);
    };
    ASSERT_TRUE(parent.CreateEx(0, "", WS_POPUP | WS_VISIBLE, R(200, 100, 100, 60), nullptr));
  }
  platform::Argb At(int x, int y) { return h.Pixel(parent.m_hWnd, x, y); }

  platform::Headless h;
  RecordingWnd parent;
  int parentPaints = 0;
  Rect lastParentClip;
};

TEST_F(PaintTest, TransparentChildShowsItsParentsPictureAndLeavesNoTrace) {
  // A label without background drawing a 4 x 4 mark at a movable spot.
  RecordingWnd label;
  int markX = 2;
  label.onPaint = [&](Canvas& c) { c.FillRect(R(markX, 2, 4, 4), kGreen); };
  ASSERT_TRUE(label.Create(&parent, R(40, 20, 20, 10), WS_CHILD | WS_VISIBLE));
  h.Pump();
  EXPECT_EQ(At(43, 23), ArgbFromColorRef(kGreen));  // the mark
  EXPECT_EQ(At(41, 21), ArgbFromColorRef(kRed));    // around it: the parent
  EXPECT_EQ(At(58, 28), ArgbFromColorRef(kBlue));

  // Moving the mark and invalidating only the label repaints the parent
  // under it, so the old mark is gone.
  markX = 12;
  label.Invalidate();
  h.Pump();
  EXPECT_EQ(At(43, 23), ArgbFromColorRef(kRed));
  EXPECT_EQ(At(53, 23), ArgbFromColorRef(kGreen));
  EXPECT_EQ(lastParentClip, R(40, 20, 20, 10));  // only the label's area
}

TEST_F(PaintTest, PaintingWaitsUntilTheQueueIsEmptyAndHappensOnce) {
  h.Pump();
  int before = parentPaints;
  parent.Invalidate();
  parent.PostMessage(WM_USER + 1);
  parent.Invalidate();
  parent.PostMessage(WM_USER + 2);
  EXPECT_EQ(parentPaints, before);
  Log().clear();
  h.Pump();
  EXPECT_EQ(parentPaints, before + 1);
  std::vector<UINT> order;
  for (auto& r : Log()) {
    if (r.message == WM_USER + 1 || r.message == WM_USER + 2 || r.message == WM_PAINT) {
      order.push_back(r.message);
    }
  }
  EXPECT_EQ(order, (std::vector<UINT>{WM_USER + 1, WM_USER + 2, WM_PAINT}));
}

TEST_F(PaintTest, WindowMarkingItselfDirtyWhilePaintingDoesNotHoldTheLoop) {
  parent.onPaint = [&](Canvas&) {
    ++parentPaints;
    parent.Invalidate();
  };
  parent.Invalidate();
  parent.PostMessage(WM_USER + 3);
  h.Pump();  // returns
  EXPECT_EQ(Only(WM_USER + 3).size(), 1u);
  EXPECT_GE(parentPaints, 1);
  EXPECT_LE(parentPaints, 3);
}

TEST_F(PaintTest, UpdateWindowPaintsAtOnce) {
  h.Pump();
  int presents = h.Native(parent.m_hWnd)->presents;
  parent.InvalidateRect(nullptr);
  parent.UpdateWindow();
  EXPECT_EQ(h.Native(parent.m_hWnd)->presents, presents + 1);
  parent.UpdateWindow();  // nothing dirty: nothing to do
  EXPECT_EQ(h.Native(parent.m_hWnd)->presents, presents + 1);
}

TEST_F(PaintTest, ChildrenAreClippedToThemselvesAndTheirParents) {
  RecordingWnd panel, inner;
  // The panel fills itself white; the inner child tries to fill far beyond
  // its own rectangle, which also pokes out of the panel.
  panel.onPaint = [](Canvas& c) { c.FillRect(R(0, 0, 1000, 1000), kWhite); };
  inner.onPaint = [](Canvas& c) { c.FillRect(R(-100, -100, 1000, 1000), kGreen); };
  ASSERT_TRUE(panel.Create(&parent, R(10, 10, 30, 30), WS_CHILD | WS_VISIBLE));
  ASSERT_TRUE(inner.Create(&panel, R(20, 20, 40, 40), WS_CHILD | WS_VISIBLE));
  h.Pump();
  EXPECT_EQ(At(35, 35), ArgbFromColorRef(kGreen));  // inside both
  EXPECT_EQ(At(25, 25), ArgbFromColorRef(kWhite));  // panel, outside inner
  EXPECT_EQ(At(45, 35), ArgbFromColorRef(kRed));    // inner's rect but outside the panel
  EXPECT_EQ(At(5, 5), ArgbFromColorRef(kRed));
}

TEST_F(PaintTest, HiddenChildIsNotPaintedAndLaterSiblingsDrawOnTop) {
  RecordingWnd first, second;
  first.onPaint = [](Canvas& c) { c.FillRect(R(0, 0, 20, 20), kGreen); };
  second.onPaint = [](Canvas& c) { c.FillRect(R(0, 0, 20, 20), kWhite); };
  ASSERT_TRUE(first.Create(&parent, R(10, 10, 20, 20), WS_CHILD | WS_VISIBLE));
  ASSERT_TRUE(second.Create(&parent, R(20, 20, 20, 20), WS_CHILD | WS_VISIBLE));
  h.Pump();
  EXPECT_EQ(At(25, 25), ArgbFromColorRef(kWhite));  // overlap: the later one
  second.SetWindowPos(HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  h.Pump();
  EXPECT_EQ(At(25, 25), ArgbFromColorRef(kGreen));
  first.ShowWindow(SW_HIDE);
  h.Pump();
  EXPECT_EQ(At(15, 15), ArgbFromColorRef(kRed));
  EXPECT_EQ(At(25, 25), ArgbFromColorRef(kWhite));
}

TEST_F(PaintTest, TopLevelBackgroundIsErasedUnlessTheWindowSaysOtherwise) {
  RecordingWnd plain;
  ASSERT_TRUE(plain.CreateEx(0, "", WS_POPUP | WS_VISIBLE, R(0, 0, 10, 10), nullptr));
  plain.SetBackgroundColor(kBlue);
  h.Pump();
  EXPECT_EQ(h.Pixel(plain.m_hWnd, 5, 5), ArgbFromColorRef(kBlue));
  EXPECT_EQ(Only(WM_ERASEBKGND, plain.m_hWnd).size(), Only(WM_PAINT, plain.m_hWnd).size());
}

TEST_F(PaintTest, ResizingATopLevelWindowGivesItANewCanvas) {
  h.Pump();
  parent.MoveWindow(200, 100, 120, 70);
  h.Pump();
  EXPECT_EQ(h.Pixels(parent.m_hWnd).GetSize(), (platform::Size{120, 70}));
  EXPECT_EQ(h.Native(parent.m_hWnd)->rect, R(200, 100, 120, 70));
  EXPECT_EQ(At(10, 10), ArgbFromColorRef(kRed));
}

TEST_F(PaintTest, SavedPictureOfAWindowHasItsPixels) {
  h.Pump();
  ostest::TempFolder dir;
  ASSERT_TRUE(h.SavePng(parent.m_hWnd, dir / "window.png"));
  platform::Bitmap back = platform::LoadImageFile(dir / "window.png");
  EXPECT_EQ(back, h.Pixels(parent.m_hWnd));
  EXPECT_EQ(back.GetPixel(60, 10), ArgbFromColorRef(kBlue));
}

}  // namespace
