// Partial repaint: the list of dirty rectangles of a top-level window, and
// composing only what meets them without leaving stale pixels or drawing
// overlapping windows out of order.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include "platform/ui/DirtyArea.h"
#include "tests/platform/ui_test_support.h"

using platform::ArgbFromColorRef;
using platform::Canvas;
using platform::ColorRef;
using platform::DirtyArea;
using platform::MakeColorRef;
using platform::Rect;
using uitest::R;
using uitest::RecordingWnd;

namespace platform {
void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.left << "," << r.top << " - " << r.right << "," << r.bottom << "}";
}
}  // namespace platform

namespace {

constexpr ColorRef kRed = MakeColorRef(255, 0, 0);
constexpr ColorRef kBlue = MakeColorRef(0, 0, 255);
constexpr ColorRef kGreen = MakeColorRef(0, 255, 0);
constexpr ColorRef kWhite = MakeColorRef(255, 255, 255);

// ---- the dirty list ------------------------------------------------------------

// Every pixel of `added` is covered, and no rectangle lies inside another.
void ExpectSound(const DirtyArea& area, const std::vector<Rect>& added) {
  for (const Rect& a : added)
    for (int y = a.top; y < a.bottom; ++y)
      for (int x = a.left; x < a.right; ++x) {
        bool covered = false;
        for (const Rect& r : area.Rects()) covered = covered || r.Contains(platform::Point{x, y});
        ASSERT_TRUE(covered) << "pixel " << x << "," << y << " lost";
      }
  const std::vector<Rect>& rects = area.Rects();
  for (std::size_t i = 0; i < rects.size(); ++i)
    for (std::size_t j = 0; j < rects.size(); ++j) {
      if (i != j) {
        EXPECT_FALSE(rects[i].Contains(rects[j])) << i << " holds " << j;
      }
    }
}

TEST(DirtyArea, MergesWhatCostsNothingAndKeepsDistantRectanglesApart) {
  struct Case {
    const char* name;
    std::vector<Rect> added;
    std::vector<Rect> expected;
  };
  const Case cases[] = {
      {"empty rectangles are ignored", {R(5, 5, 0, 3), Rect{9, 9, 4, 4}}, {}},
      {"one inside another", {R(0, 0, 20, 20), R(5, 5, 4, 4)}, {R(0, 0, 20, 20)}},
      {"a larger one swallows the smaller", {R(5, 5, 4, 4), R(0, 0, 20, 20)}, {R(0, 0, 20, 20)}},
      {"side by side, same height", {R(0, 0, 10, 10), R(10, 0, 5, 10)}, {R(0, 0, 15, 10)}},
      {"far apart", {R(0, 0, 10, 10), R(100, 100, 10, 10)}, {R(0, 0, 10, 10), R(100, 100, 10, 10)}},
      // The third bridges the first two; merged, the bounding box costs
      // nothing more than the three apart.
      {"a bridge joins two", {R(0, 0, 10, 10), R(20, 0, 10, 10), R(10, 0, 10, 10)}, {R(0, 0, 30, 10)}},
      // An L: the bounding box would paint 400 clean pixels.
      {"overlapping corner stays two", {R(0, 0, 30, 10), R(20, 0, 10, 30)},
       {R(0, 0, 30, 10), R(20, 0, 10, 30)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DirtyArea area;
    for (const Rect& r : c.added) area.Add(r);
    EXPECT_EQ(area.Rects(), c.expected);
    ExpectSound(area, c.added);
  }
}

TEST(DirtyArea, PastTheLimitTheCheapestPairIsMerged) {
  DirtyArea area;
  std::vector<Rect> added;
  // A row of small squares 20 apart, one more than the list holds, and a
  // far one: the far one stays on its own.
  for (int i = 0; i <= int(DirtyArea::kMaxRects) - 1; ++i) added.push_back(R(i * 20, 0, 4, 4));
  added.push_back(R(1000, 1000, 4, 4));
  for (const Rect& r : added) area.Add(r);
  EXPECT_EQ(area.Rects().size(), DirtyArea::kMaxRects);
  EXPECT_NE(std::find(area.Rects().begin(), area.Rects().end(), R(1000, 1000, 4, 4)), area.Rects().end());
  ExpectSound(area, added);
  // Much more than the limit, scattered: still sound and short.
  for (int i = 0; i < 200; ++i) {
    const Rect r = R((i * 37) % 300, (i * 53) % 200, 3 + i % 7, 2 + i % 5);
    added.push_back(r);
    area.Add(r);
  }
  EXPECT_LE(area.Rects().size(), DirtyArea::kMaxRects);
  ExpectSound(area, added);
}

// ---- composing the dirty rectangles ----------------------------------------------

class PartialPaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent.onPaint = [this](Canvas& c) {
      parentClips.push_back(c.ClipBounds());
      c.FillRect(R(0, 0, 100, 60), kRed);
      c.FillRect(R(100, 0, 100, 60), kBlue);
    };
    ASSERT_TRUE(parent.CreateEx(0, "", WS_POPUP | WS_VISIBLE, R(100, 100, 200, 60), nullptr));
  }
  platform::Argb At(int x, int y) { return h.Pixel(parent.m_hWnd, x, y); }
  // Paints everything, then forgets what the parent was asked to paint.
  void Settle() {
    h.Pump();
    parentClips.clear();
  }

  platform::Headless h;
  RecordingWnd parent;
  std::vector<Rect> parentClips;
};

TEST_F(PartialPaintTest, MovedChildLeavesNoTraceAndWhatLiesBetweenIsNotDrawn) {
  RecordingWnd moving, between;
  int betweenPaints = 0;
  moving.onPaint = [](Canvas& c) { c.FillRect(R(0, 0, 10, 10), kGreen); };
  between.onPaint = [&](Canvas& c) {
    ++betweenPaints;
    c.FillRect(R(0, 0, 10, 10), kWhite);
  };
  ASSERT_TRUE(moving.Create(&parent, R(10, 10, 10, 10), WS_CHILD | WS_VISIBLE));
  ASSERT_TRUE(between.Create(&parent, R(90, 10, 10, 10), WS_CHILD | WS_VISIBLE));
  Settle();
  betweenPaints = 0;

  moving.MoveWindow(170, 40, 10, 10);
  h.Pump();
  EXPECT_EQ(At(15, 15), ArgbFromColorRef(kRed));     // where it was: the parent again
  EXPECT_EQ(At(175, 45), ArgbFromColorRef(kGreen));  // where it is
  EXPECT_EQ(At(95, 15), ArgbFromColorRef(kWhite));
  EXPECT_EQ(parentClips, (std::vector<Rect>{R(10, 10, 10, 10), R(170, 40, 10, 10)}));
  EXPECT_EQ(betweenPaints, 0) << "a window outside both rectangles was drawn";
}

TEST_F(PartialPaintTest, HiddenChildLeavesNoTraceAndMarksNothingWhileHidden) {
  RecordingWnd child;
  int childPaints = 0;
  ColorRef color = kGreen;
  child.onPaint = [&](Canvas& c) {
    ++childPaints;
    c.FillRect(R(0, 0, 20, 20), color);
  };
  ASSERT_TRUE(child.Create(&parent, R(90, 20, 20, 20), WS_CHILD | WS_VISIBLE));
  Settle();
  child.ShowWindow(SW_HIDE);
  h.Pump();
  EXPECT_EQ(At(95, 25), ArgbFromColorRef(kRed));
  EXPECT_EQ(At(105, 25), ArgbFromColorRef(kBlue));

  // Invalidating the hidden child paints nothing at all.
  const int presents = h.Native(parent.m_hWnd)->presents;
  childPaints = 0;
  color = kWhite;
  child.Invalidate();
  h.Pump();
  EXPECT_EQ(h.Native(parent.m_hWnd)->presents, presents);
  EXPECT_EQ(childPaints, 0);
  // Shown again, it is drawn with what it shows now.
  child.ShowWindow(SW_SHOWNA);
  h.Pump();
  EXPECT_EQ(At(95, 25), ArgbFromColorRef(kWhite));
}

TEST_F(PartialPaintTest, OverlappingChildrenKeepTheirOrderInsideASmallDirtyRectangle) {
  RecordingWnd lower, upper;
  ColorRef lowerColor = kGreen;
  lower.onPaint = [&](Canvas& c) { c.FillRect(R(0, 0, 40, 40), lowerColor); };
  upper.onPaint = [](Canvas& c) { c.FillRect(R(0, 0, 40, 40), kWhite); };
  ASSERT_TRUE(lower.Create(&parent, R(10, 10, 40, 40), WS_CHILD | WS_VISIBLE));
  ASSERT_TRUE(upper.Create(&parent, R(30, 5, 40, 40), WS_CHILD | WS_VISIBLE));
  Settle();
  // Only a strip of the lower one across the overlap is dirty: the upper
  // one must still be drawn over it there.
  lowerColor = kBlue;
  const Rect strip = R(0, 20, 40, 5);  // lower's coordinates: x 10..50, y 30..35 in the parent
  lower.InvalidateRect(&strip);
  h.Pump();
  EXPECT_EQ(parentClips, std::vector<Rect>{R(10, 30, 40, 5)});
  EXPECT_EQ(At(20, 32), ArgbFromColorRef(kBlue));   // lower alone
  EXPECT_EQ(At(40, 32), ArgbFromColorRef(kWhite));  // overlap: upper on top
  EXPECT_EQ(At(20, 20), ArgbFromColorRef(kGreen));  // outside the strip: not repainted yet
}

TEST_F(PartialPaintTest, OverlappingDirtyRectanglesBlendATranslucentChildOnce) {
  RecordingWnd glass;
  // Half-transparent white over the parent's red.
  glass.onPaint = [](Canvas& c) { c.FillRectArgb(R(0, 0, 60, 40), platform::MakeArgb(128, 255, 255, 255)); };
  ASSERT_TRUE(glass.Create(&parent, R(10, 10, 60, 40), WS_CHILD | WS_VISIBLE));
  Settle();
  const platform::Argb once = At(25, 25);
  ASSERT_NE(once, ArgbFromColorRef(kRed));
  // An L of two rectangles that stay apart in the list and overlap at
  // (20..30, 20..30) in the parent.
  const Rect wide = R(0, 10, 30, 10), tall = R(10, 0, 10, 30);
  glass.InvalidateRect(&wide);
  glass.InvalidateRect(&tall);
  h.Pump();
  ASSERT_EQ(parentClips.size(), 2u);
  EXPECT_EQ(At(25, 25), once) << "the overlap was blended twice";
  EXPECT_EQ(At(15, 25), once);
  EXPECT_EQ(At(25, 15), once);
}

TEST_F(PartialPaintTest, WindowDestroyedWhilePaintingItsFirstRectangleEndsThePaint) {
  RecordingWnd popup;
  int paints = 0;
  bool destroy = false;
  popup.onPaint = [&](Canvas& c) {
    ++paints;
    c.FillRect(R(0, 0, 100, 100), kGreen);
    if (destroy) popup.DestroyWindow();
  };
  ASSERT_TRUE(popup.CreateEx(0, "", WS_POPUP | WS_VISIBLE, R(400, 100, 100, 100), nullptr));
  h.Pump();
  paints = 0;
  destroy = true;
  const Rect a = R(0, 0, 10, 10), b = R(80, 80, 10, 10);
  popup.InvalidateRect(&a);
  popup.InvalidateRect(&b);
  h.Pump();
  EXPECT_EQ(paints, 1);
  EXPECT_FALSE(::IsWindow(popup.m_hWnd));
}

TEST_F(PartialPaintTest, CallsThatChangeNothingPaintNothing) {
  RecordingWnd lower, upper;
  lower.onPaint = [](Canvas& c) { c.FillRect(R(0, 0, 20, 20), kWhite); };
  upper.onPaint = [](Canvas& c) { c.FillRect(R(0, 0, 20, 20), kGreen); };
  ASSERT_TRUE(lower.Create(&parent, R(10, 10, 20, 20), WS_CHILD | WS_VISIBLE));
  ASSERT_TRUE(upper.Create(&parent, R(20, 20, 20, 20), WS_CHILD | WS_VISIBLE));
  upper.SetBackgroundColor(kGreen);
  Settle();
  ASSERT_EQ(At(25, 25), ArgbFromColorRef(kGreen));
  struct Case {
    const char* name;
    std::function<void()> call;
  };
  const Case cases[] = {
      {"style already set", [&] { upper.ModifyStyle(0, WS_VISIBLE); }},
      {"style already clear", [&] { upper.ModifyStyle(WS_DISABLED, 0); }},
      {"already the topmost child", [&] { upper.SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }},
      {"already the lowest child", [&] { lower.SetWindowPos(HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }},
      {"same background", [&] { upper.SetBackgroundColor(kGreen); }},
      {"same place", [&] { upper.MoveWindow(20, 20, 20, 20); }},
      {"same text", [&] { upper.SetWindowText(""); }},
      {"already enabled", [&] { upper.EnableWindow(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int presents = h.Native(parent.m_hWnd)->presents;
    c.call();
    h.Pump();
    EXPECT_EQ(h.Native(parent.m_hWnd)->presents, presents);
    EXPECT_TRUE(parentClips.empty());
    parentClips.clear();
  }
  // A real change still paints: the lower one comes on top in the overlap.
  upper.SetWindowPos(HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  h.Pump();
  EXPECT_EQ(At(25, 25), ArgbFromColorRef(kWhite));
}

}  // namespace
