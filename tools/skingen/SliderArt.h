#pragma once
// Slider thumbs. A thumb window takes its picture's size and sits inside
// its track, so each picture is as tall as the shortest track that uses it:
//   arrow1.png  DPI and brightness sliders (tracks 14 high)
//   arrow2.png  acceleration and lighting rate sliders (18 and 19 high)
//   arrow3.png  rapid-fire dialog slider (15 high)
//   bar3.png    X level, a pointer above the DPI groove (track 7 high)
//   bar4.png    Y level, a pointer below it (track 7 high)
// The tracks themselves are cut from the page pictures (slider grooves).

#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"

namespace skingen {

class SliderArt {
 public:
  static constexpr int kDpiThumbWidth = 12;
  static constexpr int kWideThumbWidth = 12;
  static constexpr int kPointerWidth = 10;

  struct Thumb {
    std::string file;
    platform::Bitmap picture;
  };
  static std::vector<Thumb> Build();

 private:
  static platform::Bitmap Knob(int width, int height);
  static platform::Bitmap Pointer(int width, int height, bool down);
};

}  // namespace skingen
