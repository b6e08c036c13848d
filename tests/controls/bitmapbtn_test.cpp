// CBitmapBtn as a user meets it: which state image and caption colour each
// state shows, the hover look and the moves passed on to the parent, clicks
// of push and toggle buttons, and redrawing only on a real check or caption
// change.

#include <gtest/gtest.h>

#include <functional>

#include "controls/BitmapBtn.h"
#include "controls_support.h"

using controlstest::Centre;
using controlstest::HasPixelNear;
using controlstest::Opaque;
using controlstest::Owner;
using controlstest::ScreenPoint;
using controlstest::Solid;
using platform::MakeColorRef;
using platform::Point;
using platform::Rect;

namespace {

constexpr Rect kButtonRect = Rect::FromXYWH(40, 30, 120, 40);
constexpr platform::Size kWindowSize{400, 300};

// Colours of the four screen pictures, none of them a caption colour.
constexpr platform::ColorRef kNormalPic = MakeColorRef(0, 0, 160);
constexpr platform::ColorRef kOverPic = MakeColorRef(0, 140, 0);
constexpr platform::ColorRef kDownPic = MakeColorRef(150, 150, 0);
constexpr platform::ColorRef kDisabledPic = MakeColorRef(0, 120, 120);

struct Pictures {
  platform::Bitmap normal = Solid(kWindowSize, kNormalPic);
  platform::Bitmap over = Solid(kWindowSize, kOverPic);
  platform::Bitmap down = Solid(kWindowSize, kDownPic);
  platform::Bitmap disabled = Solid(kWindowSize, kDisabledPic);
};

void MakeButton(CBitmapBtn& b, Owner& owner, const Pictures& p, const char* caption = "HHHH") {
  ASSERT_TRUE(b.Create(&owner, kButtonRect));
  b.SetStateImages(kButtonRect.left, kButtonRect.top, kButtonRect.Width(), kButtonRect.Height(),
                   &p.normal, &p.over, &p.down, &p.disabled);
  b.SetCaption(caption, 0, 1);
  b.SetFontHeight(18);
}

platform::Point Away() { return {Owner::kOrigin.x + 300, Owner::kOrigin.y + 250}; }

platform::Argb CornerPixel(platform::Headless& h, const Owner& owner) {
  return h.Pixel(owner.m_hWnd, kButtonRect.left + 2, kButtonRect.top + 2);
}

TEST(BitmapBtnLook, EachStateShowsItsImageAndCaptionColor) {
  enum class Do { kNothing, kHover, kHoverInactive, kPress };
  struct Case {
    const char* name;
    bool toggle, checked, enabled;
    Do action;
    platform::ColorRef picture, caption;
  };
  const Case cases[] = {
      {"push, idle", false, false, true, Do::kNothing, kNormalPic, CBitmapBtn::kNormalColor},
      {"push, hovered", false, false, true, Do::kHover, kOverPic, CBitmapBtn::kOverColor},
      {"push, hovered while the program is inactive", false, false, true, Do::kHoverInactive,
       kNormalPic, CBitmapBtn::kNormalColor},
      {"push, pressed", false, false, true, Do::kPress, kDownPic, CBitmapBtn::kDownColor},
      {"push, checked", false, true, true, Do::kNothing, kDownPic, CBitmapBtn::kDownColor},
      {"push, checked and hovered", false, true, true, Do::kHover, kDownPic, CBitmapBtn::kDownColor},
      {"push, disabled", false, false, false, Do::kNothing, kDisabledPic, CBitmapBtn::kDisabledColor},
      {"push, checked and disabled", false, true, false, Do::kNothing, kDownPic,
       CBitmapBtn::kDownColor},
      {"toggle, hovered", true, false, true, Do::kHover, kNormalPic, CBitmapBtn::kNormalColor},
      {"toggle, pressed", true, false, true, Do::kPress, kNormalPic, CBitmapBtn::kNormalColor},
      {"toggle, checked", true, true, true, Do::kNothing, kDownPic, CBitmapBtn::kDownColor},
      {"toggle, checked and disabled", true, true, false, Do::kNothing, kDisabledPic,
       CBitmapBtn::kDisabledColor},
      {"toggle, disabled", true, false, false, Do::kNothing, kDisabledPic,
       CBitmapBtn::kDisabledColor},
  };
  const Pictures pictures;
  for (const Case& c : cases) {
    platform::Headless h;
    Owner owner(kWindowSize);
    CBitmapBtn button;
    MakeButton(button, owner, pictures);
    button.SetToggleMode(c.toggle);
    button.SetCheck(c.checked ? 1 : 0);
    button.EnableWindow(c.enabled);
    h.MoveMouse(Away());
    h.Pump();
    const Point centre = ScreenPoint(owner, Centre(kButtonRect));
    if (c.action == Do::kHoverInactive) h.DeactivateFromDesktop();
    if (c.action == Do::kHover || c.action == Do::kHoverInactive) h.MoveMouse(centre);
    if (c.action == Do::kPress) h.Press(centre);
    h.Pump();
    EXPECT_EQ(CornerPixel(h, owner), Opaque(c.picture)) << c.name;
    EXPECT_TRUE(HasPixelNear(h, owner.m_hWnd, kButtonRect, c.caption)) << c.name;
  }
}

TEST(BitmapBtnLook, StateImagesAreThePicturesUnderTheButton) {
  platform::Headless h;
  Owner owner(kWindowSize);
  // Every pixel of the source tells where it came from.
  platform::Bitmap source(kWindowSize.cx, kWindowSize.cy);
  for (int y = 0; y < source.Height(); ++y)
    for (int x = 0; x < source.Width(); ++x)
      source.SetPixel(x, y, platform::MakeArgb(255, uint8_t(x), uint8_t(y), 0));
  CBitmapBtn button;
  ASSERT_TRUE(button.Create(&owner, kButtonRect));
  button.SetStateImages(kButtonRect.left, kButtonRect.top, kButtonRect.Width(), kButtonRect.Height(),
                        &source, nullptr, nullptr, nullptr);
  h.Pump();
  for (Point p : {Point{0, 0}, Point{7, 11}, Point{kButtonRect.Width() - 1, kButtonRect.Height() - 1}})
    EXPECT_EQ(h.Pixel(owner.m_hWnd, kButtonRect.left + p.x, kButtonRect.top + p.y),
              source.GetPixel(kButtonRect.left + p.x, kButtonRect.top + p.y));
}

TEST(BitmapBtnLook, EmptyImagesDrawOnlyTheCaption) {
  platform::Headless h;
  Owner owner(kWindowSize);
  const Pictures pictures;
  CBitmapBtn button;
  ASSERT_TRUE(button.Create(&owner, kButtonRect));
  button.SetStateImages(kButtonRect.left, kButtonRect.top, kButtonRect.Width(), kButtonRect.Height(),
                        nullptr, &pictures.over, &pictures.down, nullptr);
  button.SetCaption("HHHH", 0, 1);
  button.SetFontHeight(18);
  h.Pump();
  EXPECT_EQ(CornerPixel(h, owner), Opaque(Owner::kFill));
  EXPECT_TRUE(HasPixelNear(h, owner.m_hWnd, kButtonRect, CBitmapBtn::kNormalColor));
}

class BitmapBtnInput : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeButton(button, owner, pictures);
    h.MoveMouse(Away());
    h.Pump();
    owner.ClearRecords();
  }
  Point ButtonCentre() const { return ScreenPoint(owner, Centre(kButtonRect)); }
  platform::Argb Look() { return CornerPixel(h, owner); }

  platform::Headless h;
  Owner owner{kWindowSize};
  Pictures pictures;
  CBitmapBtn button;
};

TEST_F(BitmapBtnInput, HoverLookFollowsThePointerAndMovesArePassedOnInScreenCoordinates) {
  const Point over = ButtonCentre();
  h.MoveMouse(over);
  h.Pump();
  EXPECT_EQ(Look(), Opaque(kOverPic));
  EXPECT_EQ(::GetCapture(), button.m_hWnd);
  ASSERT_EQ(owner.mouseMoves.size(), 1u);
  EXPECT_EQ(PointFromLParam(owner.mouseMoves[0].lParam), over);

  // Leaving onto the parent ends the hover look and lets the capture go;
  // that move is passed on too.
  const Point outside = ScreenPoint(owner, {kButtonRect.left - 10, kButtonRect.top});
  h.MoveMouse(outside);
  h.Pump();
  EXPECT_EQ(Look(), Opaque(kNormalPic));
  EXPECT_EQ(::GetCapture(), nullptr);
  ASSERT_EQ(owner.mouseMoves.size(), 2u);
  EXPECT_EQ(PointFromLParam(owner.mouseMoves[1].lParam), outside);
}

TEST_F(BitmapBtnInput, LeavingOffEveryWindowEndsTheHoverLook) {
  h.MoveMouse(ButtonCentre());
  h.Pump();
  ASSERT_EQ(Look(), Opaque(kOverPic));
  h.MoveMouse({5, 5});  // the bare desktop
  h.Pump();
  EXPECT_EQ(Look(), Opaque(kNormalPic));
  EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(BitmapBtnInput, DragStartedOutsideShowsNoHoverAndPassesNothingOn) {
  const Point outside = ScreenPoint(owner, {kButtonRect.left - 10, kButtonRect.top + 5});
  h.MoveMouse(outside);
  h.Press(outside);
  h.Pump();
  owner.ClearRecords();
  h.MoveMouse(ButtonCentre());
  h.Pump();
  h.MoveMouse(ScreenPoint(owner, {kButtonRect.left + 5, kButtonRect.top + 5}));
  h.Pump();
  EXPECT_EQ(Look(), Opaque(kNormalPic));
  EXPECT_TRUE(owner.mouseMoves.empty());
  h.Release(ButtonCentre());
  h.Pump();
  EXPECT_TRUE(owner.commands.empty()) << "a release without a press on the button is no click";
}

TEST_F(BitmapBtnInput, PushButtonReportsOneClickAndKeepsItsHoverLook) {
  h.Click(ButtonCentre());
  h.Pump();
  const controlstest::Command click{0, BN_CLICKED, button.m_hWnd};
  ASSERT_EQ(owner.commands.size(), 1u);
  EXPECT_EQ(owner.commands[0], click);
  EXPECT_EQ(button.GetCheck(), 0);
  EXPECT_EQ(Look(), Opaque(kOverPic));
}

// The release of a click frees the capture, so the button sees no move
// when the pointer next lands somewhere else in one jump.
TEST_F(BitmapBtnInput, AfterAClickAJumpOffTheButtonEndsTheHoverLook) {
  const struct {
    const char* name;
    Point to;
  } cases[] = {
      {"onto the parent", ScreenPoint(owner, {kButtonRect.right + 50, kButtonRect.bottom + 50})},
      {"onto the bare desktop", {5, 5}},
  };
  for (const auto& c : cases) {
    h.MoveMouse(ButtonCentre());
    h.Click(ButtonCentre());
    h.Pump();
    ASSERT_EQ(Look(), Opaque(kOverPic)) << c.name;
    h.MoveMouse(c.to);
    h.Pump();
    EXPECT_EQ(Look(), Opaque(kNormalPic)) << c.name;
    // Back on the button the hover look returns.
    h.MoveMouse(ButtonCentre());
    h.Pump();
    EXPECT_EQ(Look(), Opaque(kOverPic)) << c.name;
    h.MoveMouse(Away());
    h.Pump();
    h.Advance(1000);  // the next click is no double click
  }
}

TEST_F(BitmapBtnInput, ToggleClickedTwiceIsUncheckedAgainAfterTwoClicks) {
  button.SetToggleMode(true);
  h.Click(ButtonCentre());
  h.Pump();
  EXPECT_EQ(button.GetCheck(), 1);
  EXPECT_EQ(Look(), Opaque(kDownPic));
  h.Advance(1000);  // not a double click
  h.Click(ButtonCentre());
  h.Pump();
  EXPECT_EQ(button.GetCheck(), 0);
  EXPECT_EQ(Look(), Opaque(kNormalPic));
  const controlstest::Command click{0, BN_CLICKED, button.m_hWnd};
  EXPECT_EQ(owner.commands, (std::vector<controlstest::Command>{click, click}));
}

TEST_F(BitmapBtnInput, SetCheckRedrawsOnlyWhenTheValueChanges) {
  const int before = h.Native(owner.m_hWnd)->presents;
  button.SetCheck(0);
  h.Pump();
  EXPECT_EQ(h.Native(owner.m_hWnd)->presents, before);
  button.SetCheck(1);
  h.Pump();
  EXPECT_GT(h.Native(owner.m_hWnd)->presents, before);
  EXPECT_EQ(Look(), Opaque(kDownPic));
  EXPECT_EQ(button.SendMessage(BM_GETCHECK), 1);
}

// Setting the caption shown marks nothing; any change of what the caption
// looks like is repainted.
TEST_F(BitmapBtnInput, CaptionRedrawsOnlyWhenItsLookChanges) {
  struct Step {
    const char* what;
    std::function<void(CBitmapBtn&)> change;
    bool repaints;
  };
  const Step steps[] = {
      {"same text", [](CBitmapBtn& b) { b.SetCaption("HHHH", 0, 1); }, false},
      {"same height", [](CBitmapBtn& b) { b.SetFontHeight(18); }, false},
      {"new text", [](CBitmapBtn& b) { b.SetCaption("II", 0, 1); }, true},
      {"new offset", [](CBitmapBtn& b) { b.SetCaption("II", 5, 1); }, true},
      {"new orientation", [](CBitmapBtn& b) { b.SetCaption("II", 5, 2); }, true},
      {"new height", [](CBitmapBtn& b) { b.SetFontHeight(12); }, true},
      {"a caption box", [](CBitmapBtn& b) { b.SetCaptionBox(0, 0, 60, 20); }, true},
      {"the same box", [](CBitmapBtn& b) { b.SetCaptionBox(0, 0, 60, 20); }, false},
  };
  for (const Step& s : steps) {
    const int before = h.Native(owner.m_hWnd)->presents;
    s.change(button);
    h.Pump();
    EXPECT_EQ(h.Native(owner.m_hWnd)->presents > before, s.repaints) << s.what;
  }
}

TEST_F(BitmapBtnInput, ChangedCaptionIsWhatTheScreenShows) {
  button.SetCaption("", 0, 1);
  h.Pump();
  EXPECT_FALSE(HasPixelNear(h, owner.m_hWnd, kButtonRect, CBitmapBtn::kNormalColor));
  button.SetCaption("HHHH", 0, 1);
  h.Pump();
  EXPECT_TRUE(HasPixelNear(h, owner.m_hWnd, kButtonRect, CBitmapBtn::kNormalColor));
}

TEST_F(BitmapBtnInput, LosingTheFocusEndsTheHoverLook) {
  button.SetFocus();
  h.MoveMouse(ButtonCentre());
  h.Pump();
  ASSERT_EQ(Look(), Opaque(kOverPic));
  owner.SetFocus();
  h.Pump();
  EXPECT_EQ(Look(), Opaque(kNormalPic));
}

TEST_F(BitmapBtnInput, CaptureTakenByAnotherWindowStaysWithIt) {
  h.MoveMouse(ButtonCentre());
  h.Pump();
  ASSERT_EQ(::GetCapture(), button.m_hWnd);
  owner.SetCapture();
  h.Pump();
  EXPECT_EQ(::GetCapture(), owner.m_hWnd);
}

}  // namespace
