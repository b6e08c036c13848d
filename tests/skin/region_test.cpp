// BuildRegionFromBitmap: window shapes from pictures with a key colour.

#include <gtest/gtest.h>

#include <vector>

#include "skin/BuildRegionFromBitmap.h"

namespace {

using platform::Argb;
using platform::Bitmap;
using platform::MakeArgb;
using platform::MakeColorRef;

constexpr Argb kWhite = 0xFFFFFFFF;
constexpr Argb kInk = 0xFF203040;
const platform::ColorRef kWhiteKey = MakeColorRef(255, 255, 255);

// Every pixel is covered by exactly one rectangle of the region when it is
// not of the key colour, and by none otherwise.
void ExpectCoverage(const platform::Region& region, const Bitmap& bitmap) {
  std::vector<int> count(static_cast<std::size_t>(bitmap.Width() * bitmap.Height()), 0);
  for (const platform::Rect& r : region.Rects()) {
    ASSERT_TRUE(bitmap.Bounds().Contains(r));
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) ++count[static_cast<std::size_t>(y * bitmap.Width() + x)];
  }
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const int expected = bitmap.GetPixel(x, y) != kWhite ? 1 : 0;
      ASSERT_EQ(count[static_cast<std::size_t>(y * bitmap.Width() + x)], expected) << x << "," << y;
    }
  }
}

TEST(RegionFromBitmapTest, NoBitmapGivesNoRegion) {
  EXPECT_FALSE(BuildRegionFromBitmap(nullptr, kWhiteKey, 0).has_value());
  const Bitmap empty;
  EXPECT_FALSE(BuildRegionFromBitmap(&empty, kWhiteKey, 0).has_value());
}

TEST(RegionFromBitmapTest, AllKeyColorGivesEmptyRegion) {
  const Bitmap white(40, 30, kWhite);
  const auto region = BuildRegionFromBitmap(&white, kWhiteKey, 0);
  ASSERT_TRUE(region.has_value());
  EXPECT_TRUE(region->IsEmpty());
}

TEST(RegionFromBitmapTest, NoKeyColorCoversEverything) {
  const Bitmap ink(37, 23, kInk);
  const auto region = BuildRegionFromBitmap(&ink, kWhiteKey, 0);
  ASSERT_TRUE(region.has_value());
  ExpectCoverage(*region, ink);
  EXPECT_EQ(region->Bounds(), ink.Bounds());
}

TEST(RegionFromBitmapTest, ShapeWithHolesAndRunsAtBothEdges) {
  Bitmap shape(9, 5, kInk);
  for (int y = 0; y < 5; ++y) shape.SetPixel(4, y, kWhite);  // a column cut
  shape.SetPixel(0, 0, kWhite);
  shape.SetPixel(8, 4, kWhite);
  shape.SetPixel(2, 2, kWhite);
  shape.SetPixel(3, 2, kWhite);  // two transparent pixels side by side
  const auto region = BuildRegionFromBitmap(&shape, kWhiteKey, 0);
  ASSERT_TRUE(region.has_value());
  ExpectCoverage(*region, shape);
  EXPECT_FALSE(region->Contains({4, 3}));
  EXPECT_TRUE(region->Contains({5, 3}));
}

TEST(RegionFromBitmapTest, ManyMoreRunsThanOneBatch) {
  // Alternate pixels: 100 or 101 runs a row, 4522 in all, over two merges
  // and a rest, with merges falling inside rows.
  Bitmap checker(201, 45, kInk);
  for (int y = 0; y < checker.Height(); ++y)
    for (int x = 0; x < checker.Width(); ++x)
      if ((x + y) % 2 == 0) checker.SetPixel(x, y, kWhite);
  const auto region = BuildRegionFromBitmap(&checker, kWhiteKey, 0);
  ASSERT_TRUE(region.has_value());
  ExpectCoverage(*region, checker);
}

TEST(RegionFromBitmapTest, ToleranceRange) {
  struct Case {
    platform::ColorRef key;
    platform::ColorRef tolerance;
    Argb pixel;
    bool transparent;
  };
  const Case cases[] = {
      {MakeColorRef(250, 250, 250), MakeColorRef(5, 5, 5), MakeArgb(255, 255, 255, 255), true},
      {MakeColorRef(250, 250, 250), MakeColorRef(5, 5, 5), MakeArgb(255, 249, 255, 255), false},
      {MakeColorRef(250, 250, 250), MakeColorRef(5, 0, 5), MakeArgb(255, 252, 251, 250), false},
      {MakeColorRef(255, 255, 255), MakeColorRef(10, 10, 10), MakeArgb(255, 255, 255, 255), true},
      {MakeColorRef(255, 255, 255), MakeColorRef(10, 10, 10), MakeArgb(255, 9, 9, 9), false},  // no wrap
      {MakeColorRef(10, 20, 30), 0, MakeArgb(255, 10, 20, 30), true},   // red is the low byte
      {MakeColorRef(10, 20, 30), 0, MakeArgb(255, 30, 20, 10), false},
      {0, 0, 0, true},  // a fully transparent pixel stores black
  };
  for (const Case& c : cases) {
    Bitmap one(3, 1, kInk);
    one.SetPixel(1, 0, c.pixel);
    const auto region = BuildRegionFromBitmap(&one, c.key, c.tolerance);
    ASSERT_TRUE(region.has_value());
    EXPECT_EQ(region->Contains({1, 0}), !c.transparent) << std::hex << c.pixel;
  }
}

}  // namespace
