#include "tools/skingen/SliderArt.h"

#include "tools/skingen/Palette.h"
#include "tools/skingen/SkinPainter.h"

namespace skingen {

namespace pal = palette;

std::vector<SliderArt::Thumb> SliderArt::Build() {
  std::vector<Thumb> out;
  out.push_back({"arrow1.png", Knob(kDpiThumbWidth, 14)});
  out.push_back({"arrow2.png", Knob(kWideThumbWidth, 18)});
  out.push_back({"arrow3.png", Knob(kDpiThumbWidth, 15)});
  out.push_back({"bar3.png", Pointer(kPointerWidth, 7, true)});
  out.push_back({"bar4.png", Pointer(kPointerWidth, 7, false)});
  return out;
}

platform::Bitmap SliderArt::Knob(int width, int height) {
  platform::Bitmap bmp(width, height, 0);
  SkinPainter p(bmp);
  const platform::Rect body{1, 0, width - 1, height};
  p.FillRoundRect(body, 3, {10, 10, 12}, {10, 10, 12});
  p.FillRoundRect(body.Inflate(-1, -1), 2.5, {240, 240, 245}, {150, 150, 162});
  // Red grip line down the middle.
  const int cx = width / 2;
  p.FillRoundRect({cx - 1, 3, cx + 1, height - 3}, 1, pal::kAccentBright, pal::kAccent);
  return bmp;
}

platform::Bitmap SliderArt::Pointer(int width, int height, bool down) {
  platform::Bitmap bmp(width, height, 0);
  SkinPainter p(bmp);
  const double w = width, h = height;
  std::vector<PointF> shape;
  if (down)
    shape = {{0, 0}, {w, 0}, {w, h * 0.45}, {w / 2, h}, {0, h * 0.45}};
  else
    shape = {{0, h}, {w, h}, {w, h * 0.55}, {w / 2, 0}, {0, h * 0.55}};
  p.FillPolygon(shape, pal::kAccent);
  // A bright rim on the flat side.
  const int rim = down ? 0 : height - 1;
  for (int x = 1; x < width - 1; ++x) p.Blend(x, rim, pal::kAccentBright, 1.0);
  return bmp;
}

}  // namespace skingen
