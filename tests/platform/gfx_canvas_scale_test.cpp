// A canvas drawing at a device scale: rectangles cover their device pixels
// and meet without gaps, pictures are stretched, text is rendered at the
// device size (sharp), and clip and pixel reads map back.

#include <gtest/gtest.h>

#include "platform/gfx/Canvas.h"

using namespace platform;

namespace {

constexpr Argb kWhite = 0xFFFFFFFF;
const ColorRef kRed = MakeColorRef(255, 0, 0);
const ColorRef kBlue = MakeColorRef(0, 0, 255);

Rect CoveredBy(const Bitmap& b, Argb p) {
  Rect r;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.GetPixel(x, y) == p) r = r.Union(Rect::FromXYWH(x, y, 1, 1));
  return r;
}

TEST(GfxCanvasScale, RectanglesCoverTheirDevicePixelsAndMeet) {
  struct Case {
    double factor;
    Rect red, blue;  // device pixels of the two fills
  };
  const Case cases[] = {
      {2.0, {6, 4, 12, 10}, {12, 4, 18, 10}},
      {1.5, {5, 3, 9, 8}, {9, 3, 14, 8}},  // 4.5 -> 5 (rounded), 13.5 -> 14
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    Bitmap b(30, 30, kWhite);
    Canvas canvas(b, PixelScale{c.factor});
    canvas.Translate(1, 1);
    canvas.FillRect({2, 1, 5, 4}, kRed);
    canvas.FillRect({5, 1, 8, 4}, kBlue);
    EXPECT_EQ(CoveredBy(b, ArgbFromColorRef(kRed)), c.red);
    EXPECT_EQ(CoveredBy(b, ArgbFromColorRef(kBlue)), c.blue);
  }
}

TEST(GfxCanvasScale, ClipPixelsAndPicturesMapBack) {
  Bitmap b(40, 40, kWhite);
  Canvas canvas(b, PixelScale{2.0});
  canvas.Translate(3, 3);
  canvas.ClipRect({0, 0, 5, 5});
  EXPECT_EQ(canvas.ClipBounds(), (Rect{0, 0, 5, 5}));
  canvas.FillRect({-10, -10, 50, 50}, kRed);  // clipped to device (6, 6)-(16, 16)
  EXPECT_EQ(CoveredBy(b, ArgbFromColorRef(kRed)), (Rect{6, 6, 16, 16}));
  EXPECT_EQ(canvas.GetPixel(4, 4), ArgbFromColorRef(kRed));
  canvas.SetPixel(1, 1, 0xFF00FF00);
  EXPECT_EQ(CoveredBy(b, 0xFF00FF00), (Rect{8, 8, 10, 10}));

  // A 2 x 1 picture drawn unscaled in layer pixels covers 4 x 2 device pixels.
  Bitmap picture(2, 1, 0xFF0000FF);
  canvas.DrawImageUnscaled(picture, 2, 3);
  EXPECT_EQ(CoveredBy(b, 0xFF0000FF), (Rect{10, 12, 14, 14}));
}

// Text at scale 2 is what a font of twice the height draws at the doubled
// position: rendered at the device size, not a doubled small rendering.
TEST(GfxCanvasScale, TextIsRenderedAtTheDeviceSize) {
  const Font font{"", 15, 400};
  Font big = font;
  big.height = 30;
  Bitmap scaled(240, 80, kWhite), reference(240, 80, kWhite);
  {
    Canvas c(scaled, PixelScale{2.0});
    c.DrawText(font, "Save As", 5, 4, MakeColorRef(0, 0, 0));
    c.DrawTextInRect(font, "Open", {5, 20, 100, 38}, kTextLeft | kTextSingleLine, MakeColorRef(0, 0, 0));
  }
  {
    Canvas c(reference);
    c.DrawText(big, "Save As", 10, 8, MakeColorRef(0, 0, 0));
    c.DrawTextInRect(big, "Open", {10, 40, 200, 76}, kTextLeft | kTextSingleLine, MakeColorRef(0, 0, 0));
  }
  int inked = 0, mismatched = 0, blocky = 0, blocks = 0;
  for (int y = 0; y < scaled.Height(); ++y)
    for (int x = 0; x < scaled.Width(); ++x) {
      inked += scaled.GetPixel(x, y) != kWhite;
      mismatched += scaled.GetPixel(x, y) != reference.GetPixel(x, y);
    }
  // An enlarged rendering would fill every 2 x 2 block with one colour.
  for (int y = 0; y + 1 < scaled.Height(); y += 2)
    for (int x = 0; x + 1 < scaled.Width(); x += 2) {
      const Argb p = scaled.GetPixel(x, y);
      if (p == kWhite && scaled.GetPixel(x + 1, y + 1) == kWhite) continue;
      ++blocks;
      blocky += p == scaled.GetPixel(x + 1, y) && p == scaled.GetPixel(x, y + 1) &&
                p == scaled.GetPixel(x + 1, y + 1);
    }
  EXPECT_GT(inked, 200);
  EXPECT_EQ(mismatched, 0);
  EXPECT_LT(blocky * 2, blocks) << "most inked blocks should not be flat";
}

}  // namespace
