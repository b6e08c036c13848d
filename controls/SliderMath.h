#pragma once
// The arithmetic of the picture sliders: where the thumb sits for a value,
// and which value a thumb position or a click on the track stands for.
// Division truncates towards zero, as the slider always did; intermediate
// products are 64-bit so no range or width can overflow. A range of one
// value, or a track with no room for the thumb to move, has nowhere to go:
// the thumb stays at the left and every position means the minimum.

namespace controls {

struct SliderGeometry {
  int left = 0;        // L: track's left x
  int right = 0;       // R: track's right x
  int thumbWidth = 0;  // W
  int min = 0;
  int max = 10;
};

// Left edge of the thumb for `value`; a value outside min..max counts as min.
int ThumbLeftForValue(const SliderGeometry& g, int value);

// The value a thumb whose left edge is at x stands for, rounded up past half
// a step and kept inside min..max.
int ValueForThumbLeft(const SliderGeometry& g, int x);

// The value a click at x stands for on a track spanning trackLeft to
// trackRight (all in the owner's coordinates), kept inside min..max.
int ValueForTrackClick(int x, int trackLeft, int trackRight, int min, int max);

}  // namespace controls
