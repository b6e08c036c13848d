// Drawing checked pixel by pixel in small bitmaps.

#include <gtest/gtest.h>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Region.h"

using namespace platform;

namespace {

constexpr Argb kWhite = 0xFFFFFFFF;
constexpr Argb kRed = 0xFFFF0000;    // Argb of MakeColorRef(255, 0, 0)
constexpr Argb kBlue = 0xFF0000FF;   // Argb of MakeColorRef(0, 0, 255)
const ColorRef kRedRef = MakeColorRef(255, 0, 0);
const ColorRef kBlueRef = MakeColorRef(0, 0, 255);

// Rectangle covered by pixels equal to p (empty when none).
Rect CoveredBy(const Bitmap& b, Argb p) {
  Rect r;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.GetPixel(x, y) == p) r = r.Union(Rect::FromXYWH(x, y, 1, 1));
  return r;
}

int Count(const Bitmap& b, Argb p) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) n += b.GetPixel(x, y) == p;
  return n;
}

// 4 x 4 picture: quadrants red, blue (top row), blue, red (bottom row).
Bitmap Quadrants() {
  Bitmap img(4, 4, kRed);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      if ((x < 2) != (y < 2)) img.SetPixel(x, y, kBlue);
  return img;
}

}  // namespace

TEST(GfxCanvasState, ClipAndOriginStackRestoresAndConfinesChildren) {
  Bitmap b(20, 20, kWhite);
  Canvas c(b);
  {
    Canvas::SaveGuard g(c);
    c.Translate(5, 5);
    c.ClipRect({0, 0, 4, 4});
    EXPECT_EQ(c.ClipBounds(), (Rect{0, 0, 4, 4}));
    c.FillRect({-10, -10, 100, 100}, kRedRef);  // child fills "everything"
    {
      Canvas::SaveGuard inner(c);
      c.Translate(2, 2);
      c.ClipRect({0, 0, 10, 10});  // cannot widen the parent's clip
      EXPECT_EQ(c.ClipBounds(), (Rect{0, 0, 2, 2}));
      c.FillRect({0, 0, 10, 10}, kBlueRef);
    }
    EXPECT_EQ(c.Origin(), (Point{5, 5}));
  }
  EXPECT_EQ(c.SaveDepth(), 0);
  EXPECT_EQ(c.Origin(), (Point{0, 0}));
  EXPECT_EQ(CoveredBy(b, kBlue), (Rect{7, 7, 9, 9}));
  EXPECT_EQ(Count(b, kRed) + Count(b, kBlue), 16);
  EXPECT_EQ(CoveredBy(b, kRed).Union(CoveredBy(b, kBlue)), (Rect{5, 5, 9, 9}));
  // After the pops the full target is drawable again.
  c.FillRect({0, 0, 20, 20}, kBlueRef);
  EXPECT_EQ(Count(b, kBlue), 400);
  c.Restore();  // unbalanced restore is harmless
  EXPECT_EQ(c.ClipBounds(), (Rect{0, 0, 20, 20}));
}

TEST(GfxCanvasFill, AlphaBlendAndFrame) {
  Bitmap b(6, 6, kWhite);
  Canvas c(b);
  c.FillRectArgb({0, 0, 6, 3}, 0x80000000);  // half black over white
  EXPECT_EQ(b.GetPixel(0, 0), 0xFF7F7F7Fu);
  c.FillRectArgb({0, 3, 6, 6}, 0x00FF0000);  // fully transparent: no change
  EXPECT_EQ(b.GetPixel(0, 5), kWhite);

  Bitmap t(6, 6, 0);  // transparent target keeps premultiplied pixels
  Canvas ct(t);
  ct.FillRectArgb({0, 0, 6, 6}, 0x80FF0000);
  EXPECT_EQ(t.GetPixel(3, 3), 0x80800000u);

  Bitmap f(6, 5, kWhite);
  Canvas cf(f);
  cf.FrameRect({0, 0, 6, 5}, kRedRef, 1);
  EXPECT_EQ(Count(f, kRed), 2 * 6 + 2 * 3);
  EXPECT_EQ(CoveredBy(f, kWhite), (Rect{1, 1, 5, 4}));
}

TEST(GfxCanvasFill, GradientEndsAreExactColors) {
  Bitmap b(192, 3, 0);
  Canvas c(b);
  c.FillLinearGradient({0, 0, 192, 1}, MakeColorRef(255, 255, 255), MakeColorRef(255, 0, 0),
                       GradientDirection::Horizontal);
  EXPECT_EQ(b.GetPixel(0, 0), kWhite);
  EXPECT_EQ(b.GetPixel(191, 0), kRed);
  // Monotonic in between.
  for (int x = 1; x < 192; ++x) EXPECT_LE(ArgbG(b.GetPixel(x, 0)), ArgbG(b.GetPixel(x - 1, 0)));
  EXPECT_EQ(b.GetPixel(0, 1), 0u);  // one row only

  Bitmap v(2, 11, 0);
  Canvas cv(v);
  cv.FillLinearGradient({0, 0, 2, 11}, MakeColorRef(0, 0, 0), MakeColorRef(0, 200, 0),
                        GradientDirection::Vertical);
  EXPECT_EQ(ArgbG(v.GetPixel(1, 0)), 0);
  EXPECT_EQ(ArgbG(v.GetPixel(1, 5)), 100);
  EXPECT_EQ(ArgbG(v.GetPixel(1, 10)), 200);
  // Clipped part of a gradient keeps the colours of the whole.
  Bitmap h(10, 1, 0);
  Canvas ch(h);
  ch.ClipRect({5, 0, 10, 1});
  ch.FillLinearGradient({0, 0, 10, 1}, 0, MakeColorRef(90, 0, 0), GradientDirection::Horizontal);
  EXPECT_EQ(h.GetPixel(4, 0), 0u);
  EXPECT_EQ(ArgbR(h.GetPixel(5, 0)), 50);
  EXPECT_EQ(ArgbR(h.GetPixel(9, 0)), 90);
}

TEST(GfxCanvasShapes, EllipseInsideOutsideAndRing) {
  Bitmap b(21, 11, kWhite);
  Canvas c(b);
  c.FillEllipse({0, 0, 21, 11}, kRedRef);
  EXPECT_EQ(b.GetPixel(10, 5), kRed);     // centre
  EXPECT_EQ(b.GetPixel(0, 5), kRed);      // ends of the long axis
  EXPECT_EQ(b.GetPixel(20, 5), kRed);
  EXPECT_EQ(b.GetPixel(10, 0), kRed);
  EXPECT_EQ(b.GetPixel(0, 0), kWhite);    // corners outside
  EXPECT_EQ(b.GetPixel(20, 10), kWhite);
  EXPECT_EQ(b.GetPixel(2, 1), kWhite);
  EXPECT_EQ(CoveredBy(b, kRed), (Rect{0, 0, 21, 11}));
  // Symmetric about both axes.
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 21; ++x) ASSERT_EQ(b.GetPixel(x, y), b.GetPixel(20 - x, 10 - y));

  Bitmap r(15, 15, kWhite);
  Canvas cr(r);
  cr.DrawEllipse({0, 0, 15, 15}, kBlueRef, 2);
  EXPECT_EQ(r.GetPixel(7, 7), kWhite);  // hollow
  EXPECT_EQ(r.GetPixel(7, 0), kBlue);
  EXPECT_EQ(r.GetPixel(7, 1), kBlue);
  EXPECT_EQ(r.GetPixel(7, 2), kWhite);
  EXPECT_EQ(r.GetPixel(0, 0), kWhite);

  Bitmap tiny(5, 5, kWhite);  // the colour picker's 5 x 5 marker
  Canvas ctiny(tiny);
  ctiny.DrawEllipse({0, 0, 5, 5}, 0, 2);
  ctiny.DrawEllipse({0, 0, 5, 5}, MakeColorRef(255, 255, 255), 1);
  EXPECT_EQ(tiny.GetPixel(2, 0), kWhite);
  EXPECT_EQ(tiny.GetPixel(2, 1), 0xFF000000u);
}

TEST(GfxCanvasShapes, LinesIncludeBothEnds) {
  Bitmap b(10, 10, kWhite);
  Canvas c(b);
  c.DrawLine({1, 1}, {8, 1}, kRedRef);
  EXPECT_EQ(CoveredBy(b, kRed), (Rect{1, 1, 9, 2}));
  c.DrawLine({0, 9}, {9, 0}, kBlueRef);  // diagonal: one pixel per column
  EXPECT_EQ(Count(b, kBlue), 10);
  EXPECT_EQ(b.GetPixel(0, 9), kBlue);
  EXPECT_EQ(b.GetPixel(9, 0), kBlue);

  Bitmap w(10, 10, kWhite);
  Canvas cw(w);
  cw.DrawLine({5, 2}, {5, 7}, kRedRef, 3);
  EXPECT_EQ(CoveredBy(w, kRed), (Rect{4, 1, 7, 9}));
}

TEST(GfxCanvasImage, UnscaledPartialAndClipped) {
  Bitmap img = Quadrants();
  Bitmap b(8, 8, kWhite);
  Canvas c(b);
  c.DrawImageUnscaled(img, 1, 1, {2, 0, 4, 2});  // the blue top-right quadrant
  EXPECT_EQ(CoveredBy(b, kBlue), (Rect{1, 1, 3, 3}));
  EXPECT_EQ(Count(b, kRed), 0);

  c.ClipRect({0, 0, 6, 6});
  c.DrawImageUnscaled(img, 4, 4);  // only the top-left quadrant is inside the clip
  EXPECT_EQ(CoveredBy(b, kRed), (Rect{4, 4, 6, 6}));
  EXPECT_EQ(b.GetPixel(6, 6), kWhite);

  // A source part hanging over the picture's edge draws only what exists.
  Bitmap e(8, 8, kWhite);
  Canvas ce(e);
  ce.DrawImageUnscaled(img, 0, 0, {2, 2, 6, 6});
  EXPECT_EQ(CoveredBy(e, kRed), (Rect{0, 0, 2, 2}));
  EXPECT_EQ(Count(e, kWhite), 60);
}

TEST(GfxCanvasImage, StretchedWholeAndPartial) {
  Bitmap img = Quadrants();
  Bitmap b(8, 8, kWhite);
  Canvas c(b);
  c.DrawImage(img, {0, 0, 8, 8});  // each quadrant becomes 4 x 4
  EXPECT_EQ(CoveredBy(b.Clone({0, 0, 8, 4}), kBlue), (Rect{4, 0, 8, 4}));
  EXPECT_EQ(Count(b, kBlue), 32);
  EXPECT_EQ(b.GetPixel(3, 3), kRed);
  EXPECT_EQ(b.GetPixel(4, 4), kRed);

  Bitmap p(9, 3, kWhite);
  Canvas cp(p);
  cp.DrawImage(img, {1, 0, 3, 1}, {0, 0, 9, 3});  // red|blue pair, stretched
  EXPECT_EQ(Count(p, kRed) + Count(p, kBlue), 27);
  EXPECT_EQ(p.GetPixel(0, 0), kRed);
  EXPECT_EQ(p.GetPixel(8, 2), kBlue);
  // Pixel centres are mapped: columns 0-3 sample red, 4-8 blue.
  EXPECT_EQ(CoveredBy(p, kRed), (Rect{0, 0, 4, 3}));
  EXPECT_EQ(CoveredBy(p, kBlue), (Rect{4, 0, 9, 3}));

  // Shrinking and smooth scaling keep to the destination.
  Bitmap s(5, 5, kWhite);
  Canvas cs(s);
  cs.SetSmoothScaling(true);
  Bitmap red(16, 16, kRed);
  cs.DrawImage(red, {1, 1, 4, 4});
  EXPECT_EQ(CoveredBy(s, kRed), (Rect{1, 1, 4, 4}));
  EXPECT_EQ(Count(s, kRed), 9);
  // Empty picture or rectangles draw nothing.
  cs.DrawImage(Bitmap(), {0, 0, 5, 5});
  cs.DrawImage(red, {0, 0, 0, 5});
  EXPECT_EQ(Count(s, kRed), 9);
}

TEST(GfxCanvasImage, SmoothScalingInterpolatesBetweenPixels) {
  Bitmap img(2, 1, 0xFF000000);
  img.SetPixel(1, 0, kWhite);
  Bitmap b(8, 1, 0);
  Canvas c(b);
  c.SetSmoothScaling(true);
  c.DrawImage(img, {0, 0, 8, 1});
  EXPECT_EQ(b.GetPixel(0, 0), 0xFF000000u);
  EXPECT_EQ(b.GetPixel(7, 0), kWhite);
  for (int x = 1; x < 8; ++x) EXPECT_GE(ArgbR(b.GetPixel(x, 0)), ArgbR(b.GetPixel(x - 1, 0)));
  EXPECT_GT(ArgbR(b.GetPixel(3, 0)), 0);
  EXPECT_LT(ArgbR(b.GetPixel(3, 0)), 255);
}

TEST(GfxCanvasImage, AlphaPicturesBlendAndCopyDoesNot) {
  Bitmap img(2, 1, Premultiply(0x80000000));  // half-transparent black
  img.SetPixel(1, 0, 0);                         // fully transparent
  Bitmap b(2, 1, kWhite);
  Canvas c(b);
  c.DrawImageUnscaled(img, 0, 0);
  EXPECT_EQ(b.GetPixel(0, 0), 0xFF7F7F7Fu);
  EXPECT_EQ(b.GetPixel(1, 0), kWhite);

  Bitmap o(1, 1, kWhite);
  Canvas co(o);
  co.DrawImage(Bitmap(1, 1, 0xFF000000), {0, 0, 1, 1}, 128);  // opacity
  EXPECT_EQ(o.GetPixel(0, 0), 0xFF7F7F7Fu);

  Bitmap k(2, 1, kWhite);
  Canvas ck(k);
  ck.CopyImage(img, 0, 0, img.Bounds());
  EXPECT_EQ(k.GetPixel(0, 0), img.GetPixel(0, 0));
  EXPECT_EQ(k.GetPixel(1, 0), 0u);
}

TEST(GfxCanvasPixels, GetPixelUsesOriginAndRegionFill) {
  Bitmap b(6, 6, kWhite);
  Canvas c(b);
  c.Translate(2, 3);
  c.SetPixel(1, 1, kRed);
  EXPECT_EQ(b.GetPixel(3, 4), kRed);
  EXPECT_EQ(c.GetPixel(1, 1), kRed);
  EXPECT_EQ(c.GetPixel(-10, 0), 0u);
  Region rg({0, 0, 1, 1});
  rg.Union(Rect{2, 0, 3, 2});
  c.FillRegion(rg, kBlueRef);
  EXPECT_EQ(Count(b, kBlue), 3);
  EXPECT_EQ(b.GetPixel(2, 3), kBlue);
}
