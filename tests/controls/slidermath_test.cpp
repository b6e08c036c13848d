// The slider's arithmetic: thumb positions of values and values of thumb
// positions and track clicks, with truncating division, the rounding past
// half a step, clamping, and ranges or tracks with no room to move.

#include <gtest/gtest.h>

#include "controls/SliderMath.h"

using controls::SliderGeometry;
using controls::ThumbLeftForValue;
using controls::ValueForThumbLeft;
using controls::ValueForTrackClick;

namespace {

// A 210 pixel track with a 10 pixel thumb and values 1 to 11: 20 pixels of
// travel per value, steps of 21 pixels for the rounding.
constexpr SliderGeometry kTrack{0, 210, 10, 1, 11};

TEST(SliderMath, ThumbLeftOfAValue) {
  struct Case {
    SliderGeometry g;
    int value, left;
  };
  const Case cases[] = {
      {kTrack, 1, 0},   {kTrack, 6, 100}, {kTrack, 11, 200},
      {kTrack, 12, 0},  // above the maximum: the minimum's place
      {kTrack, 0, 0},   // below the minimum
      {{0, 210, 10, 1, 13}, 2, 16},     // 200 / 12 truncated
      {{5, 215, 10, 10, 200}, 105, 105},  // left edge of the track added
  };
  for (const Case& c : cases)
    EXPECT_EQ(ThumbLeftForValue(c.g, c.value), c.left) << "value " << c.value;
}

TEST(SliderMath, ValueOfAThumbPosition) {
  struct Case {
    int x, value;
  };
  const Case cases[] = {
      {0, 1},   {100, 6}, {145, 8}, {175, 9}, {200, 11},
      {31, 2},  // 10 pixels past the step before: not rounded up
      {32, 3},  // 11 pixels past it: rounded up
      {-40, 1}, {400, 11},
  };
  for (const Case& c : cases) EXPECT_EQ(ValueForThumbLeft(kTrack, c.x), c.value) << "x " << c.x;
}

TEST(SliderMath, ValueOfATrackClick) {
  struct Case {
    int x, value;
  };
  // The track spans 50 to 260 in its owner: steps of 21 pixels.
  const Case cases[] = {
      {50, 1}, {55, 1}, {81, 2}, {82, 3}, {110, 4}, {258, 11}, {259, 11},
  };
  for (const Case& c : cases) EXPECT_EQ(ValueForTrackClick(c.x, 50, 260, 1, 11), c.value) << "x " << c.x;
}

TEST(SliderMath, NoRoomToMoveMeansTheMinimum) {
  const SliderGeometry oneValue{0, 210, 10, 5, 5};
  EXPECT_EQ(ThumbLeftForValue(oneValue, 5), 0);
  EXPECT_EQ(ValueForThumbLeft(oneValue, 100), 5);
  EXPECT_EQ(ValueForTrackClick(100, 0, 210, 5, 5), 5);
  const SliderGeometry thumbFillsTrack{0, 20, 20, 1, 11};
  EXPECT_EQ(ValueForThumbLeft(thumbFillsTrack, 0), 1);
  EXPECT_EQ(ValueForTrackClick(30, 30, 30, 1, 11), 1);
}

}  // namespace
