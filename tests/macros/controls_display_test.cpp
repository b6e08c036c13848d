// The macro display: the wrap rule, the marker pictures and the row
// highlight, checked on a display painted in a window.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "macros/controls/DisplayLayout.h"
#include "macros/controls/MacroDisplay.h"
#include "macros/controls/MacroPictures.h"
#include "platform/gfx/Canvas.h"
#include "platform/headless/Headless.h"
#include "platform/stdctl/StdLook.h"
#include "tests/controls/controls_support.h"

using controlstest::HasPixelNear;
using controlstest::Opaque;
using controlstest::Owner;
using platform::ColorRef;
using platform::MakeColorRef;
using platform::Rect;

namespace {

// ---- the wrap rule -----------------------------------------------------------------

struct WrapCase {
  const char* name;
  const char* text;
  int width;
  std::vector<int> rows;  // row of each character
  std::vector<int> xs;    // x of each character
  std::vector<int> rowEnds;
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class DisplayWrap : public ::testing::TestWithParam<WrapCase> {};

// Every character 10 wide, "i" 4 wide.
int TestWidth(char32_t ch) { return ch == U'i' ? 4 : 10; }

TEST_P(DisplayWrap, WrapsBeforeACharacterThatReachesTheRightEdge) {
  const WrapCase& c = GetParam();
  macros::DisplayLayout layout = macros::LayOutDisplayText(c.text, c.width, TestWidth);
  std::vector<int> rows, xs;
  for (const macros::DisplayCell& cell : layout.cells) {
    rows.push_back(cell.row);
    xs.push_back(cell.x);
  }
  EXPECT_EQ(rows, c.rows);
  EXPECT_EQ(xs, c.xs);
  EXPECT_EQ(layout.rowEnds, c.rowEnds);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DisplayWrap,
    ::testing::Values(
        WrapCase{"Empty", "", 50, {}, {}, {}},
        WrapCase{"FitsOnOneRow", "abc", 50, {0, 0, 0}, {2, 12, 22}, {32}},
        // 32 + 10 reaches 42 exactly: that already wraps.
        WrapCase{"ReachingTheEdgeWraps", "abcd", 42, {0, 0, 0, 1}, {2, 12, 22, 2}, {32, 12}},
        WrapCase{"OneShortOfTheEdgeStays", "abcd", 43, {0, 0, 0, 0}, {2, 12, 22, 32}, {42}},
        WrapCase{"NarrowCharacterStillFits", "abci", 37, {0, 0, 0, 0}, {2, 12, 22, 32}, {36}},
        // A character wider than the control leaves its row empty.
        WrapCase{"TooWideCharacter", "a", 8, {1}, {2}, {-1, 12}},
        // Each code point is one character.
        WrapCase{"Utf8", "\xc3\x84\xc3\x96", 50, {0, 0}, {2, 12}, {22}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- painting ---------------------------------------------------------------------------

constexpr ColorRef kWhite = MakeColorRef(255, 255, 255);
constexpr ColorRef kGreen = CMacroDisplay::kHighlight;
constexpr ColorRef kMarkerInk = MakeColorRef(25, 70, 170);
constexpr Rect kDisplayRect{20, 20, 120, 220};  // in the owner

class DisplayPaint : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display.Create(&owner, kDisplayRect));
    const platform::Font font = platform::stdctl::StdLook::DefaultFont();
    h_ = std::max(platform::Canvas::MeasureText(font, "A").cy,
                  macros::MacroPicture(macros::kPictureCaretMarker)->Height());
  }
  // Row i of the display in owner coordinates.
  Rect Row(int i) const {
    const int top = kDisplayRect.top + i * (h_ + 2);
    return {kDisplayRect.left, top, kDisplayRect.right, top + h_ + 2};
  }
  bool Has(const Rect& r, ColorRef c, int tolerance = 0) {
    return HasPixelNear(h, owner.m_hWnd, r, c, tolerance);
  }

  platform::Headless h;
  Owner owner;
  CMacroDisplay display;
  int h_ = 0;
};

TEST_F(DisplayPaint, LongTextWrapsAndOnlySixRowsAreHighlighted) {
  // Enough letters for well over eight rows of a 100-pixel display.
  display.SetDisplayText(std::string(80, 'W'));
  display.SetRowHighlight(true);
  h.Pump();
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(Has(Row(i), MakeColorRef(0, 0, 0), 60)) << "text on row " << i;
    EXPECT_EQ(Has(Row(i), kGreen), i < 6) << "highlight of row " << i;
  }
  // Nothing is drawn past the right edge: the row ends before it.
  EXPECT_FALSE(Has({kDisplayRect.right - 1, kDisplayRect.top, kDisplayRect.right, Row(5).bottom},
                   kGreen));
}

TEST_F(DisplayPaint, HighlightCoversTheUsedPartOfTheRowOnly) {
  display.SetDisplayText("Q ");
  display.SetRowHighlight(true);
  h.Pump();
  const platform::Font font = platform::stdctl::StdLook::DefaultFont();
  const int end = 2 + platform::Canvas::MeasureText(font, "Q").cx +
                  platform::Canvas::MeasureText(font, " ").cx;
  const int y = kDisplayRect.top + 1 + h_ / 2;
  EXPECT_EQ(h.Pixel(owner.m_hWnd, kDisplayRect.left + 1, y), Opaque(kGreen));
  EXPECT_EQ(h.Pixel(owner.m_hWnd, kDisplayRect.left + end, y), Opaque(kGreen));
  EXPECT_EQ(h.Pixel(owner.m_hWnd, kDisplayRect.left + end + 1, y), Opaque(kWhite));
  EXPECT_EQ(h.Pixel(owner.m_hWnd, kDisplayRect.left + 0, y), Opaque(kWhite));
  EXPECT_EQ(h.Pixel(owner.m_hWnd, kDisplayRect.left + 1, kDisplayRect.top), Opaque(kWhite));

  display.SetRowHighlight(false);
  h.Pump();
  EXPECT_FALSE(Has(kDisplayRect, kGreen));
  EXPECT_TRUE(Has(kDisplayRect, MakeColorRef(0, 0, 0), 60));
}

TEST_F(DisplayPaint, MarkersAreDrawnAsPicturesBelowTheRowTop) {
  display.SetDisplayText("^|");
  h.Pump();
  EXPECT_FALSE(Has(kDisplayRect, MakeColorRef(0, 0, 0), 60)) << "no glyph drawn for the markers";
  const int caretW = macros::MacroPicture(macros::kPictureCaretMarker)->Width();
  const Rect caret = Rect::FromXYWH(kDisplayRect.left + 2, kDisplayRect.top + 2, caretW, 9);
  const Rect bar = Rect::FromXYWH(caret.right, kDisplayRect.top + 2, 5, 9);
  EXPECT_TRUE(Has(caret, kMarkerInk));
  EXPECT_TRUE(Has(bar, kMarkerInk));
  EXPECT_FALSE(Has({kDisplayRect.left, kDisplayRect.top, kDisplayRect.right, kDisplayRect.top + 2},
                   kMarkerInk));
}

}  // namespace
