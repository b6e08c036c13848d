// Text: UTF-8 decoding, measuring, placement (horizontal and turned),
// layout in a rectangle, face matching and fallback, the glyph cache bound.

#include <gtest/gtest.h>

#include <string>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/FontCache.h"
#include "platform/gfx/TextLayout.h"
#include "platform/gfx/Utf8.h"

using namespace platform;

namespace {

const ColorRef kWhiteRef = MakeColorRef(255, 255, 255);
constexpr Argb kBlack = 0xFF000000;

Font Sans(int height = 14) {
  Font f;
  f.height = height;
  return f;
}

// Bounding box of pixels differing from the background.
Rect InkBox(const Bitmap& b, Argb background = kBlack) {
  Rect r;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.GetPixel(x, y) != background) r = r.Union(Rect::FromXYWH(x, y, 1, 1));
  return r;
}

Bitmap Draw(Size size, const Font& f, const std::string& text, Point at) {
  Bitmap b(size.cx, size.cy, kBlack);
  Canvas c(b);
  c.DrawText(f, text, at.x, at.y, kWhiteRef);
  return b;
}

}  // namespace

TEST(GfxTextUtf8, DecodesAndReplacesEachBadSequence) {
  struct Case {
    const char* name;
    std::string in;
    std::u32string out;
  };
  const Case cases[] = {
      {"ascii", "Ab", U"Ab"},
      {"two to four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u00E9\u20AC\U0001F600"},
      {"lone continuation", "a\x80z", U"a\uFFFDz"},
      {"bad lead bytes", "\xC0\xAF\xFF", U"\uFFFD\uFFFD\uFFFD"},
      {"cut sequence then ascii", "\xE2\x82z", U"\uFFFDz"},
      {"cut at the end", "x\xF0\x9F\x98", U"x\uFFFD"},
      {"overlong three-byte", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"largest", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.in), c.out) << c.name;
}

TEST(GfxTextMeasure, CellHeightAndWidthGrowth) {
  for (int h : {12, 14, 18, 30}) {
    SCOPED_TRACE(h);
    const Size one = Canvas::MeasureText(Sans(h), "M");
    const Size many = Canvas::MeasureText(Sans(h), "MMMM");
    EXPECT_EQ(one.cy, h);  // positive height is the cell height
    EXPECT_GT(one.cx, 0);
    EXPECT_EQ(many.cx, 4 * one.cx);
    EXPECT_EQ(Canvas::MeasureText(Sans(h), "").cx, 0);
    EXPECT_EQ(Canvas::MeasureText(Sans(h), "").cy, h);
  }
  Font bold = Sans(16);
  bold.weight = 700;
  EXPECT_GT(Canvas::MeasureText(bold, "Brontel mouse").cx,
            Canvas::MeasureText(Sans(16), "Brontel mouse").cx);
  Font em = Sans(-16);  // negative: character height, the cell is taller
  EXPECT_GT(Canvas::MeasureText(em, "x").cy, 16);
}

TEST(GfxTextDraw, InkStaysInTheCellAndUsesTheColor) {
  const Font f = Sans(18);
  const Size s = Canvas::MeasureText(f, "Hxg");
  Bitmap b = Draw({60, 40}, f, "Hxg", {10, 5});
  const Rect ink = InkBox(b);
  ASSERT_FALSE(ink.IsEmpty());
  EXPECT_TRUE(Rect::FromXYWH(9, 5, s.cx + 2, s.cy).Contains(ink)) << ink.left << "," << ink.top
                                                                  << "," << ink.right << ","
                                                                  << ink.bottom;
  // Anti-aliased: full white inside strokes, grey at edges, no other hue.
  int full = 0, partial = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      Argb p = b.GetPixel(x, y);
      ASSERT_EQ(ArgbR(p), ArgbB(p));
      full += p == 0xFFFFFFFF;
      partial += p != 0xFFFFFFFF && p != kBlack;
    }
  EXPECT_GT(full, 0);
  EXPECT_GT(partial, 0);
  // Clipped by the canvas like any drawing.
  Bitmap c(60, 40, kBlack);
  Canvas cc(c);
  cc.ClipRect({0, 0, 14, 40});
  cc.DrawText(f, "Hxg", 10, 5, kWhiteRef);
  EXPECT_LE(InkBox(c).right, 14);
}

TEST(GfxTextDraw, TurnedTextIsTheHorizontalOneRotated) {
  const Font flat = Sans(16);
  const std::string text = "Brontel 2";
  const Size s = Canvas::MeasureText(flat, text);
  // Horizontal at the cell's top-left; a margin keeps overhangs inside.
  const int m = 4;
  Bitmap h = Draw({s.cx + 2 * m, s.cy + 2 * m}, flat, text, {m, m});
  Font up = flat;
  up.orientation = 900;  // reference point: bottom-left of the turned cell
  Bitmap u = Draw({s.cy + 2 * m, s.cx + 2 * m}, up, text, {m, m + s.cx});
  Font down = flat;
  down.orientation = 2700;  // reference point: top-right
  Bitmap d = Draw({s.cy + 2 * m, s.cx + 2 * m}, down, text, {m + s.cy, m});
  const int W = h.Width(), H = h.Height();
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      ASSERT_EQ(u.GetPixel(y, W - 1 - x), h.GetPixel(x, y)) << x << "," << y;
      ASSERT_EQ(d.GetPixel(H - 1 - y, x), h.GetPixel(x, y)) << x << "," << y;
    }
  const Rect ink = InkBox(u);
  EXPECT_GT(ink.Height(), ink.Width());
}

TEST(GfxTextDraw, ButtonCaptionFormulasCentreTheText) {
  // x = w/2 - cx/2, y = h/2 - cy/2 (horizontal); x = w/2 - cy/2, y = h/2 + cx/2
  // (900); x = w/2 + cy/2, y = h/2 - cx/2 (2700).
  const int w = 60, h = 120;
  for (int o : {0, 900, 2700}) {
    SCOPED_TRACE(o);
    Font f = Sans(14);
    f.orientation = o;
    const Size s = Canvas::MeasureText(f, "DPI STAGE");
    Point at{w / 2 - s.cx / 2, h / 2 - s.cy / 2};
    if (o == 900) at = {w / 2 - s.cy / 2, h / 2 + s.cx / 2};
    if (o == 2700) at = {w / 2 + s.cy / 2, h / 2 - s.cx / 2};
    const Rect ink = InkBox(Draw({w, h}, f, "DPI STAGE", at));
    ASSERT_FALSE(ink.IsEmpty());
    // Centre of the ink within a few pixels of the box centre.
    EXPECT_NEAR((ink.left + ink.right) / 2.0, w / 2.0, o == 0 ? 2.5 : 3.5);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, h / 2.0, o == 0 ? 3.5 : 2.5);
    if (o != 0) {
      EXPECT_GT(ink.Height(), ink.Width());
    }
  }
}

TEST(GfxTextRect, AlignmentAndVerticalCentre) {
  const Font f = Sans(14);
  const Rect box{10, 10, 110, 50};
  for (unsigned align : {kTextLeft, kTextCenter, kTextRight}) {
    Bitmap b(120, 60, kBlack);
    Canvas c(b);
    const int height = c.DrawTextInRect(f, "OK", box, align | kTextVCenter | kTextSingleLine, kWhiteRef);
    EXPECT_EQ(height, 14);
    const Rect ink = InkBox(b);
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 30, 3);
    if (align == kTextLeft) {
      EXPECT_LE(ink.left, box.left + 2);
    } else if (align == kTextCenter) {
      EXPECT_NEAR((ink.left + ink.right) / 2.0, 60, 2);
    } else {
      EXPECT_GE(ink.right, box.right - 2);
    }
    EXPECT_TRUE(box.Contains(ink));
  }
}

TEST(GfxTextRect, EllipsisShortensToFit) {
  const Font f = Sans(14);
  const std::string longText = "A caption far too long for its little box";
  const Rect box{0, 0, 80, 20};
  Bitmap b(200, 20, kBlack);
  Canvas c(b);
  c.DrawTextInRect(f, longText, box, kTextSingleLine | kTextEndEllipsis | kTextNoClip, kWhiteRef);
  EXPECT_LE(InkBox(b).right, box.right + 1);  // fits even without clipping

  const auto lines = TextLayout::Lines(f, DecodeUtf8(longText), 80, 20, kTextSingleLine | kTextEndEllipsis);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_LE(lines[0].width, 80);
  EXPECT_TRUE(lines[0].text.ends_with(U"..."));
  EXPECT_LT(lines[0].text.size(), longText.size());
  // Short text is left alone; a box narrower than "..." keeps what fits.
  EXPECT_EQ(TextLayout::Lines(f, U"OK", 80, 20, kTextEndEllipsis)[0].text, U"OK");
  EXPECT_LE(TextLayout::Ellipsize(f, U"Wide text", 4, false).width, 4);
  // Wrapped lines beyond the box's height end the last kept line with "...".
  const auto wrapped = TextLayout::Lines(f, DecodeUtf8(longText), 80, 30, kTextWordBreak | kTextEndEllipsis);
  ASSERT_EQ(wrapped.size(), 2u);
  EXPECT_TRUE(wrapped[1].text.ends_with(U"..."));
  EXPECT_LE(wrapped[1].width, 80);
}

TEST(GfxTextRect, WordBreakWrapsAtBlanksAndCutsLongWords) {
  const Font f = Sans(14);
  const std::u32string text = U"one two three four five six";
  const auto lines = TextLayout::Lines(f, text, 60, 1000, kTextWordBreak);
  ASSERT_GT(lines.size(), 1u);
  std::u32string joined;
  for (const TextLine& l : lines) {
    EXPECT_LE(l.width, 60);
    EXPECT_FALSE(l.text.empty());
    EXPECT_NE(l.text.front(), U' ');
    EXPECT_NE(l.text.back(), U' ');
    joined += (joined.empty() ? U"" : U" ") + l.text;
  }
  EXPECT_EQ(joined, text);  // broken only at blanks

  const auto cut = TextLayout::Lines(f, U"Supercalifragilistic", 40, 1000, kTextWordBreak);
  ASSERT_GT(cut.size(), 1u);
  std::u32string again;
  for (const TextLine& l : cut) {
    EXPECT_LE(l.width, 40);
    again += l.text;
  }
  EXPECT_EQ(again, U"Supercalifragilistic");

  // Explicit line breaks, and a single-line box that ignores them.
  EXPECT_EQ(TextLayout::Lines(f, U"a\r\nb\nc", 200, 1000, 0).size(), 3u);
  EXPECT_EQ(TextLayout::Lines(f, U"a\r\nb\nc", 200, 1000, kTextSingleLine).size(), 1u);
  const Size one = Canvas::MeasureTextInRect(f, "one two three four five six", 1000, kTextWordBreak);
  const Size many = Canvas::MeasureTextInRect(f, "one two three four five six", 60, kTextWordBreak);
  EXPECT_EQ(one.cy, 14);
  EXPECT_EQ(many.cy, 14 * int(lines.size()));
}

TEST(GfxTextRect, SeveralLinesStartAtTheTopEvenWithVerticalCentre) {
  const Font f = Sans(14);
  const Rect box{0, 0, 60, 100};
  Bitmap b(60, 100, kBlack);
  Canvas c(b);
  const int h = c.DrawTextInRect(f, "one two three", box, kTextCenter | kTextVCenter | kTextWordBreak, kWhiteRef);
  EXPECT_EQ(h, 28);  // two lines
  const Rect ink = InkBox(b);
  EXPECT_LT(ink.top, 6);
  EXPECT_LE(ink.bottom, 30);
  Bitmap s(60, 100, kBlack);
  Canvas cs(s);
  cs.DrawTextInRect(f, "one", box, kTextBottom | kTextSingleLine, kWhiteRef);
  EXPECT_GT(InkBox(s).top, 80);
}

TEST(GfxTextRect, ClipsToTheBoxUnlessNoClip) {
  const Font f = Sans(14);
  for (bool noClip : {false, true}) {
    Bitmap b(200, 30, kBlack);
    Canvas c(b);
    c.DrawTextInRect(f, "Wide text beyond the box", {0, 0, 40, 30}, kTextVCenter | kTextSingleLine | (noClip ? kTextNoClip : 0u),
                     kWhiteRef);
    if (noClip)
      EXPECT_GT(InkBox(b).right, 60);
    else
      EXPECT_LE(InkBox(b).right, 40);
  }
}

TEST(GfxTextFaces, MatchingSubstitutionAndFallback) {
  Font arial = Sans(14);
  arial.faceName = "Arial";
  EXPECT_NE(FontCache::Instance().PrimaryFile(arial).find("LiberationSans"), std::string::npos);
  Font missing = Sans(14);
  missing.faceName = "No Such Face Anywhere";
  EXPECT_FALSE(FontCache::Instance().PrimaryFile(missing).empty());
  for (const Font& f : {Sans(14), arial, missing})
    EXPECT_FALSE(InkBox(Draw({80, 20}, f, "Text", {2, 2})).IsEmpty()) << f.faceName;

  // U+2230 is not in Liberation Sans; another face supplies it.
  EXPECT_TRUE(FontCache::Instance().HasGlyph(arial, U'\u2230'));
  EXPECT_GT(Canvas::MeasureText(arial, "\xE2\x88\xB0").cx, 0);
  EXPECT_FALSE(InkBox(Draw({40, 20}, arial, "\xE2\x88\xB0", {2, 2})).IsEmpty());

  // Invalid UTF-8 draws replacement glyphs (or boxes), never nothing.
  EXPECT_FALSE(InkBox(Draw({80, 20}, Sans(14), "\xFF\xC0\x80", {2, 2})).IsEmpty());
  Font italic = Sans(14);
  italic.italic = true;
  italic.underline = true;
  EXPECT_FALSE(InkBox(Draw({80, 20}, italic, "Slant", {2, 2})).IsEmpty());
}

TEST(GfxTextFaces, GlyphCacheAndLineMaskStayBounded) {
  FontCache& fc = FontCache::Instance();
  std::u32string ascii;
  for (char32_t ch = 0x21; ch < 0x7F; ++ch) ascii += ch;
  // 94 glyphs at each of 60 sizes: more than the bound.
  for (int h = 6; h < 66; ++h) {
    fc.Render(Sans(h), ascii);
    ASSERT_LE(fc.CachedGlyphs(), FontCache::kMaxGlyphs + ascii.size());
  }
  // A huge text renders no mask wider than any window can be.
  const TextMask huge = fc.Render(Sans(14), std::u32string(200000, U'W'));
  EXPECT_LE(huge.width, 16384 + 64);
  EXPECT_GT(huge.width, 10000);
  // Still draws correctly after the cache started again.
  EXPECT_EQ(Canvas::MeasureText(Sans(14), "MMMM").cx, 4 * Canvas::MeasureText(Sans(14), "M").cx);
}
