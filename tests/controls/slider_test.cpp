// The picture slider as a user meets it: the thumb placed by SetPos,
// dragged with reports while moving and on release, clicks on the track
// reporting twice, the fill left of the thumb, and the disabled thumb.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "controls/PngHSliderBar.h"
#include "controls/SliderReports.h"
#include "controls_support.h"
#include "platform/gfx/ImageCodec.h"
#include "tests/support/TempFolder.h"

using controls::kSliderValueDragging;
using controls::kSliderValueSet;
using controlstest::Opaque;
using controlstest::Owner;
using controlstest::Solid;
using platform::MakeColorRef;
using platform::Point;
using platform::Rect;

namespace {

constexpr UINT kSliderId = 10009;
// 210 x 10 in the owner; with the 10 pixel thumb and values 1 to 11 each
// value is 20 pixels of travel.
constexpr Rect kTrackRect{50, 100, 260, 110};
constexpr platform::Size kThumbSize{10, 10};
constexpr platform::ColorRef kTrackPic = MakeColorRef(128, 128, 128);
constexpr platform::ColorRef kFillPic = MakeColorRef(0, 160, 0);
constexpr platform::ColorRef kThumbPic = MakeColorRef(220, 0, 0);
constexpr platform::ColorRef kDisabledThumbPic = MakeColorRef(0, 0, 220);

struct Report {
  UINT message;
  int value;
  UINT id;
  friend bool operator==(const Report&, const Report&) = default;
};

class SliderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new testsupport::TempFolder("controls-slider");
    ASSERT_TRUE(platform::SavePng(Solid(kThumbSize, kThumbPic), ThumbPath()));
    ASSERT_TRUE(platform::SavePng(Solid(kThumbSize, kDisabledThumbPic), DisabledThumbPath()));
  }
  static void TearDownTestSuite() {
    delete dir_;
  }
  static std::string ThumbPath() { return *dir_ / "thumb.png"; }
  static std::string DisabledThumbPath() { return *dir_ / "thumb_off.png"; }

  void SetUp() override {
    ASSERT_TRUE(slider.Create(ThumbPath(), DisabledThumbPath(), kTrackRect, &owner, kSliderId));
    slider.SetTrackImage(kTrackRect.left, kTrackRect.top, kTrackRect.Width(), kTrackRect.Height(),
                         trackPicture);
    slider.SetRange(1, 11);
    slider.SetPos(6);
    h.MoveMouse({5, 5});
    h.Pump();
    owner.ClearRecords();
  }

  std::vector<Report> Reports() const {
    std::vector<Report> out;
    for (const MSG& m : owner.privateMessages) {
      controls::SliderReport r = controls::UnpackSliderReport(m.wParam, m.lParam);
      out.push_back({m.message, r.value, r.sliderId});
    }
    return out;
  }
  // Screen point at track x (track coordinates), mid-height.
  Point OnTrack(int x) const {
    return {Owner::kOrigin.x + kTrackRect.left + x, Owner::kOrigin.y + kTrackRect.top + 5};
  }
  platform::Argb TrackPixel(int x) { return h.Pixel(owner.m_hWnd, kTrackRect.left + x, kTrackRect.top + 5); }
  // Left edge of the thumb as drawn, from the pixels; -1 when not found.
  int DrawnThumbLeft(platform::ColorRef thumb = kThumbPic) {
    for (int x = 0; x < kTrackRect.Width(); ++x)
      if (TrackPixel(x) == Opaque(thumb)) return x;
    return -1;
  }

  static testsupport::TempFolder* dir_;
  platform::Headless h;
  Owner owner;
  platform::Bitmap trackPicture = Solid({400, 300}, kTrackPic);
  CPngHSliderBar slider;
};

testsupport::TempFolder* SliderTest::dir_ = nullptr;

TEST_F(SliderTest, SetPosPlacesTheThumbAndAValueOutsideTheRangeMeansTheMinimum) {
  struct Case {
    int value, left;
  };
  for (Case c : {Case{6, 100}, Case{11, 200}, Case{1, 0}, Case{12, 0}, Case{0, 0}}) {
    slider.SetPos(6);
    h.Pump();
    slider.SetPos(c.value);
    h.Pump();
    EXPECT_EQ(DrawnThumbLeft(), c.left) << "value " << c.value;
    EXPECT_EQ(TrackPixel(c.left == 0 ? 150 : 20), Opaque(kTrackPic)) << "value " << c.value;
  }
  EXPECT_TRUE(owner.privateMessages.empty()) << "SetPos reports nothing";
}

TEST_F(SliderTest, DraggingReportsThePreviousPositionWhileMovingAndTheEndOnRelease) {
  h.Press(OnTrack(105));
  h.MoveMouse(OnTrack(150));  // thumb 100 -> 145
  h.Pump();
  h.MoveMouse(OnTrack(180));  // 145 -> 175
  h.Pump();
  EXPECT_EQ(DrawnThumbLeft(), 175);
  h.Release(OnTrack(180));
  h.Pump();
  // The release comes with a move to the same point, which reports where
  // the thumb already was.
  const std::vector<Report> expected{{kSliderValueDragging, 6, kSliderId},
                                     {kSliderValueDragging, 8, kSliderId},
                                     {kSliderValueDragging, 9, kSliderId},
                                     {kSliderValueSet, 9, kSliderId}};
  EXPECT_EQ(Reports(), expected);
  EXPECT_EQ(::GetCapture(), nullptr);
}

// The pages answer every report with SetPos of the reported value, as the
// owner of a DPI slider does; a drag in one quick move must still end where
// the pointer let go.
TEST_F(SliderTest, OwnerFollowingTheDragReportsDoesNotPullTheThumbBack) {
  owner.onPrivate = [&](const MSG& m) {
    slider.SetPos(controls::UnpackSliderReport(m.wParam, m.lParam).value);
  };
  h.Press(OnTrack(105));
  h.MoveMouse(OnTrack(165));  // thumb 100 -> 160, one move
  h.Pump();
  EXPECT_EQ(DrawnThumbLeft(), 160);
  h.Release(OnTrack(165));
  h.Pump();
  ASSERT_FALSE(owner.privateMessages.empty());
  EXPECT_EQ(Reports().back(), (Report{kSliderValueSet, 9, kSliderId}));
  EXPECT_EQ(DrawnThumbLeft(), 160) << "after release the owner's SetPos places the thumb again";
}

TEST_F(SliderTest, DraggingPastEitherEndKeepsTheThumbOnTheTrackAndReportsTheEndValue) {
  struct Case {
    int to, left, value;
  };
  for (Case c : {Case{600, 200, 11}, Case{-400, 0, 1}}) {
    slider.SetPos(6);
    h.Pump();
    owner.ClearRecords();
    h.Press(OnTrack(105));
    h.MoveMouse(OnTrack(c.to));
    h.Pump();
    // Vertical movement is ignored.
    h.MoveMouse({OnTrack(c.to).x, OnTrack(c.to).y + 40});
    h.Pump();
    EXPECT_EQ(DrawnThumbLeft(), c.left) << "to " << c.to;
    h.Release(OnTrack(c.to));
    h.Pump();
    ASSERT_FALSE(owner.privateMessages.empty());
    EXPECT_EQ(Reports().back(), (Report{kSliderValueSet, c.value, kSliderId})) << "to " << c.to;
  }
}

TEST_F(SliderTest, ClickOnTheTrackMovesTheThumbAndReportsOnPressAndRelease) {
  struct Case {
    int x, value, left;
  };
  // Left of the first half step: the minimum; right of the last: the maximum.
  // Most releases land on the thumb that just moved under the pointer; at
  // 31 the thumb stops short of it and the track takes the release.
  for (Case c : {Case{5, 1, 0}, Case{31, 2, 20}, Case{60, 4, 60}, Case{208, 11, 200}}) {
    slider.SetPos(6);
    h.Pump();
    owner.ClearRecords();
    h.Click(OnTrack(c.x));
    h.Pump();
    const Report report{kSliderValueSet, c.value, kSliderId};
    EXPECT_EQ(Reports(), (std::vector<Report>{report, report})) << "x " << c.x;
    EXPECT_EQ(DrawnThumbLeft(), c.left) << "x " << c.x;
  }
}

TEST_F(SliderTest, FillPictureShowsLeftOfTheThumbAndFollowsTheDrag) {
  const platform::Bitmap fill = Solid({400, 300}, kFillPic);
  slider.SetTrackImages(kTrackRect.left, kTrackRect.top, kTrackRect.Width(), kTrackRect.Height(),
                        trackPicture, fill);
  h.Pump();
  EXPECT_EQ(TrackPixel(50), Opaque(kFillPic));
  EXPECT_EQ(TrackPixel(150), Opaque(kTrackPic));
  h.Press(OnTrack(105));
  h.MoveMouse(OnTrack(150));
  h.Pump();
  EXPECT_EQ(TrackPixel(130), Opaque(kFillPic));
  EXPECT_EQ(TrackPixel(160), Opaque(kTrackPic));
  h.Release(OnTrack(150));
  h.Pump();
}

TEST_F(SliderTest, DisabledSliderDrawsTheDisabledThumbAndIgnoresClicks) {
  slider.EnableWindow(false);
  h.Pump();
  EXPECT_EQ(DrawnThumbLeft(kDisabledThumbPic), 100);
  EXPECT_EQ(DrawnThumbLeft(kThumbPic), -1);
  h.Click(OnTrack(20));
  h.Click(OnTrack(105));
  h.Pump();
  EXPECT_TRUE(owner.privateMessages.empty());
  slider.EnableWindow(true);
  h.Pump();
  EXPECT_EQ(DrawnThumbLeft(kThumbPic), 100);
}

TEST_F(SliderTest, DisabledSliderWithoutADisabledPictureKeepsItsThumbPicture) {
  slider.DestroyWindow();
  CPngHSliderBar plain;
  ASSERT_TRUE(plain.Create(ThumbPath(), "", kTrackRect, &owner, kSliderId));
  plain.SetRange(1, 11);
  plain.SetPos(6);
  plain.EnableWindow(false);
  h.Pump();
  EXPECT_EQ(DrawnThumbLeft(kThumbPic), 100);
}

TEST_F(SliderTest, DragWhoseCaptureWasTakenEndsWithoutFollowingTheMouse) {
  h.Press(OnTrack(105));
  h.Pump();
  owner.SetCapture();  // another window takes the mouse
  h.Release(OnTrack(105));
  h.Pump();
  ::ReleaseCapture();
  owner.ClearRecords();
  h.MoveMouse(OnTrack(106));
  h.MoveMouse(OnTrack(150));
  h.Pump();
  EXPECT_EQ(DrawnThumbLeft(), 100);
  EXPECT_TRUE(owner.privateMessages.empty());
}

}  // namespace
