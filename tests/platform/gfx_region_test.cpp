// Rectangles, bitmaps' own operations and regions.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Region.h"

using namespace platform;

TEST(GfxGeometry, RectOperationsUseExclusiveEdges) {
  const Rect a{0, 0, 10, 5};
  EXPECT_EQ(a.Width(), 10);
  EXPECT_TRUE(a.Contains(Point{9, 4}));
  EXPECT_FALSE(a.Contains(Point{10, 4}));
  EXPECT_FALSE(a.Contains(Point{9, 5}));
  EXPECT_EQ(a.Intersect({5, 2, 20, 20}), (Rect{5, 2, 10, 5}));
  EXPECT_TRUE(a.Intersect({10, 0, 20, 5}).IsEmpty());  // touching is not overlapping
  EXPECT_EQ(a.Union({20, 20, 21, 21}), (Rect{0, 0, 21, 21}));
  EXPECT_EQ(a.Union(Rect{}), a);  // an empty operand does not stretch the union
  EXPECT_EQ(Rect{}.Union({3, 3, 4, 4}), (Rect{3, 3, 4, 4}));
  EXPECT_EQ(a.Offset(-1, 2), (Rect{-1, 2, 9, 7}));
  EXPECT_TRUE((Rect{5, 5, 2, 9}).IsEmpty());  // inverted
}

TEST(GfxBitmap, CloneAndLimits) {
  Bitmap b(4, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) b.SetPixel(x, y, MakeArgb(255, uint8_t(x), uint8_t(y), 0));
  Bitmap part = b.Clone({1, 1, 3, 3});
  ASSERT_EQ(part.GetSize(), (Size{2, 2}));
  EXPECT_EQ(part.GetPixel(0, 0), b.GetPixel(1, 1));
  EXPECT_EQ(part.GetPixel(1, 1), b.GetPixel(2, 2));
  EXPECT_EQ(b.Clone({3, 2, 10, 10}).GetSize(), (Size{1, 1}));  // clipped to the picture
  EXPECT_TRUE(b.Clone({4, 0, 8, 3}).IsEmpty());                // outside
  EXPECT_TRUE(b.Clone({-5, -5, 0, 0}).IsEmpty());
  EXPECT_EQ(b.GetPixel(-1, 0), 0u);
  b.SetPixel(99, 0, 0xFFFFFFFF);  // ignored, no write outside
  EXPECT_TRUE(Bitmap(0, 5).IsEmpty());
  EXPECT_TRUE(Bitmap(-3, 5).IsEmpty());
  EXPECT_TRUE(Bitmap(Bitmap::kMaxSide + 1, 1).IsEmpty());
  EXPECT_TRUE(Bitmap(10000, 10000).IsEmpty());  // over the pixel total
  EXPECT_FALSE(Bitmap(Bitmap::kMaxSide, 1).IsEmpty());
}

TEST(GfxRegion, UnionContainsAndBounds) {
  Region r;
  EXPECT_TRUE(r.IsEmpty());
  EXPECT_TRUE(r.Bounds().IsEmpty());
  EXPECT_FALSE(r.Contains({0, 0}));
  r.Union(Rect{0, 0, 10, 10});
  r.Union(Rect{5, 5, 15, 15});  // overlapping
  r.Union(Rect{30, 0, 31, 1});
  r.Union(Rect{2, 2, 1, 1});    // empty: ignored
  EXPECT_EQ(r.Bounds(), (Rect{0, 0, 31, 15}));
  EXPECT_EQ(r.Area(), 100 + 100 - 25 + 1);  // the overlap is counted once
  for (Point p : {Point{0, 0}, Point{14, 14}, Point{9, 12}, Point{30, 0}}) EXPECT_TRUE(r.Contains(p));
  for (Point p : {Point{12, 2}, Point{2, 12}, Point{15, 15}, Point{31, 0}, Point{20, 0}})
    EXPECT_FALSE(r.Contains(p));
  // Rectangles of the list never overlap.
  const auto& rs = r.Rects();
  for (size_t i = 0; i < rs.size(); ++i)
    for (size_t j = i + 1; j < rs.size(); ++j) EXPECT_TRUE(rs[i].Intersect(rs[j]).IsEmpty());

  Region other(Rect{100, 100, 102, 102});
  other.Union(r);
  EXPECT_EQ(other.Area(), r.Area() + 4);
  EXPECT_EQ(r.Offset(1, 1).Bounds(), (Rect{1, 1, 32, 16}));
  EXPECT_EQ(r.Intersect({0, 0, 10, 10}).Area(), 100);
}

TEST(GfxRegion, RowByRowShapeMergesIntoFewRectangles) {
  // A shape built from one-pixel-high runs, as a window shape from a
  // picture is: a 200-row disc.
  Region r;
  long long area = 0;
  for (int y = 0; y < 200; ++y) {
    const int half = int(std::sqrt(100.0 * 100.0 - (y - 99.5) * (y - 99.5)));
    r.Union(Rect{100 - half, y, 100 + half, y + 1});
    area += 2 * half;
  }
  EXPECT_EQ(r.Area(), area);
  EXPECT_LT(r.Rects().size(), 200u);  // equal spans of consecutive rows merge
  EXPECT_TRUE(r.Contains({100, 100}));
  EXPECT_FALSE(r.Contains({1, 1}));
}

TEST(GfxRegion, MatchesPixelByPixelUnionOfRandomRectangles) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> pos(0, 50), len(1, 15);
  for (int round = 0; round < 5; ++round) {
    std::vector<Rect> added;
    Region r;
    for (int i = 0; i < 60; ++i) {
      Rect a = Rect::FromXYWH(pos(rng), pos(rng), len(rng), len(rng));
      added.push_back(a);
      r.Union(a);
    }
    long long pixels = 0;
    for (int y = 0; y < 70; ++y)
      for (int x = 0; x < 70; ++x) {
        bool in = false;
        for (const Rect& a : added) in = in || a.Contains(Point{x, y});
        pixels += in;
        ASSERT_EQ(r.Contains({x, y}), in) << x << "," << y;
      }
    EXPECT_EQ(r.Area(), pixels);  // no pixel is covered twice
  }
}

TEST(GfxRegion, ManyRunsPerRowAllKept) {
  // 400 rows of 200 one-pixel runs with gaps: 80000 rectangles.
  Region r;
  for (int y = 0; y < 400; ++y)
    for (int x = y % 2; x < 400; x += 2) r.Union(Rect{x, y, x + 1, y + 1});
  EXPECT_EQ(r.Area(), 400LL * 200);
  EXPECT_EQ(r.Bounds(), (Rect{0, 0, 400, 400}));
  EXPECT_TRUE(r.Contains({0, 0}));
  EXPECT_FALSE(r.Contains({1, 0}));
  EXPECT_FALSE(r.Contains({0, 1}));
  EXPECT_TRUE(r.Contains({399, 399}));
}
