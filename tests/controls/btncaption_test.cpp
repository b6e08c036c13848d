// Where a bitmap button writes its caption: centred horizontally or turned
// upwards or downwards, at an x offset, or inside a single-line or wrapped
// caption box.

#include <gtest/gtest.h>

#include <cstdlib>

#include "controls/BitmapBtn.h"
#include "controls/CaptionLayout.h"
#include "controls_support.h"

using controlstest::InkBounds;
using controlstest::InkCount;
using controlstest::Owner;
using platform::Point;
using platform::Rect;
using platform::Size;

namespace {

TEST(CaptionLayout, CentringHalvesEachSizeOnItsOwn) {
  struct Case {
    int w, h;
    Size text;
    int orientation;
    Point expected;
  };
  const Case cases[] = {
      // (w - cx) / 2 would give 1 here; each size is halved on its own.
      {4, 4, {1, 1}, 1, {2, 2}},
      {41, 101, {31, 17}, 1, {5, 42}},
      {41, 101, {31, 17}, 0, {5, 42}},
      {41, 101, {31, 17}, 7, {5, 42}},
      {41, 101, {31, 17}, 2, {12, 65}},
      {41, 101, {31, 17}, 3, {28, 35}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(controls::CaptionOrigin(c.w, c.h, c.text, c.orientation), c.expected)
        << "orientation " << c.orientation << ", " << c.w << " x " << c.h;
  EXPECT_EQ(controls::CaptionEscapement(2), 900);
  EXPECT_EQ(controls::CaptionEscapement(3), 2700);
  EXPECT_EQ(controls::CaptionEscapement(1), 0);
}

class BtnCaption : public ::testing::Test {
 protected:
  // A button without pictures, so only its caption differs from the owner.
  void Make(const Rect& rect, const char* caption, int xOffset, int orientation) {
    rect_ = rect;
    ASSERT_TRUE(button_.Create(&owner_, rect));
    button_.SetFontHeight(16);
    button_.SetCaption(caption, xOffset, orientation);
    h_.Pump();
  }
  Rect Ink() { return InkBounds(h_, owner_.m_hWnd, rect_, Owner::kFill); }
  // Ink position inside the button: left/right and top/bottom margins.
  int Left() { return Ink().left - rect_.left; }
  int Right() { return rect_.right - Ink().right; }
  int Top() { return Ink().top - rect_.top; }
  int Bottom() { return rect_.bottom - Ink().bottom; }

  platform::Headless h_;
  Owner owner_;
  CBitmapBtn button_;
  Rect rect_;
};

TEST_F(BtnCaption, HorizontalCaptionIsCentred) {
  Make(Rect::FromXYWH(20, 20, 200, 40), "WWW...", 0, 1);
  const Rect ink = Ink();
  ASSERT_FALSE(ink.IsEmpty());
  EXPECT_GT(ink.Width(), ink.Height());
  EXPECT_LE(std::abs(Left() - Right()), 3);
  EXPECT_LE(std::abs(Top() - Bottom()), 5);
}

TEST_F(BtnCaption, TurnedCaptionsReadUpwardsOrDownwardsCentred) {
  struct Case {
    int orientation;
    bool startsAtBottom;
  };
  for (Case c : {Case{2, true}, Case{3, false}}) {
    SCOPED_TRACE(c.orientation);
    platform::Headless& h = h_;
    Owner owner;
    CBitmapBtn button;
    const Rect rect = Rect::FromXYWH(20, 20, 40, 160);
    ASSERT_TRUE(button.Create(&owner, rect));
    button.SetFontHeight(16);
    button.SetCaption("WWW...", 0, c.orientation);
    h.Pump();
    const Rect ink = InkBounds(h, owner.m_hWnd, rect, Owner::kFill);
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_GT(ink.Height(), 2 * ink.Width());
    EXPECT_LE(std::abs((ink.top - rect.top) - (rect.bottom - ink.bottom)), 3);
    EXPECT_LE(std::abs((ink.left - rect.left) - (rect.right - ink.right)), 4);
    // The wide letters come first: the start of the reading direction holds
    // much more ink than its end.
    const int band = 12;
    const Rect top{rect.left, ink.top, rect.right, ink.top + band};
    const Rect bottom{rect.left, ink.bottom - band, rect.right, ink.bottom};
    const int atTop = InkCount(h, owner.m_hWnd, top, Owner::kFill);
    const int atBottom = InkCount(h, owner.m_hWnd, bottom, Owner::kFill);
    if (c.startsAtBottom)
      EXPECT_GT(atBottom, 2 * atTop);
    else
      EXPECT_GT(atTop, 2 * atBottom);
  }
}

TEST_F(BtnCaption, XOffsetIsTheCaptionsLeftEdge) {
  Make(Rect::FromXYWH(20, 20, 200, 30), "Option", 26, 1);
  ASSERT_FALSE(Ink().IsEmpty());
  EXPECT_GE(Left(), 26);
  EXPECT_LE(Left(), 29);
}

TEST_F(BtnCaption, SingleLineBoxCentresOneLineInTheBox) {
  Make(Rect::FromXYWH(20, 20, 180, 72), "Two words", 0, 1);
  button_.SetCaptionBox(0, 48, 180, 72);  // the bottom band of the button
  button_.Invalidate();
  h_.Pump();
  const Rect ink = Ink();
  ASSERT_FALSE(ink.IsEmpty());
  EXPECT_GE(ink.top - rect_.top, 48);
  EXPECT_LT(ink.Height(), 16);
  EXPECT_LE(std::abs(Left() - Right()), 3);
  EXPECT_LE(std::abs((ink.top - rect_.top - 48) - (rect_.bottom - ink.bottom)), 5);
}

TEST_F(BtnCaption, WrappedBoxBreaksWordsAndCentresEachLine) {
  Make(Rect::FromXYWH(20, 20, 70, 64), "Stage 8000", 0, 1);
  button_.SetWrappedCaptionBox(0, 15, 70, 49);
  button_.Invalidate();
  h_.Pump();
  const Rect ink = Ink();
  ASSERT_FALSE(ink.IsEmpty());
  EXPECT_GE(Top(), 15) << "several lines start at the top of the box";
  EXPECT_GT(ink.Height(), 24) << "two lines";
  EXPECT_LE(std::abs(Left() - Right()), 3);
  // The second line ("8000") is narrower than the first and centred too.
  const Rect second{rect_.left, ink.bottom - 8, rect_.right, ink.bottom};
  const Rect secondInk = InkBounds(h_, owner_.m_hWnd, second, Owner::kFill);
  EXPECT_LT(secondInk.Width(), ink.Width());
  EXPECT_LE(std::abs((secondInk.left - rect_.left) - (rect_.right - secondInk.right)), 3);
}

}  // namespace
