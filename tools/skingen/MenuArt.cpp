#include "tools/skingen/MenuArt.h"

#include "tools/skingen/Palette.h"
#include "tools/skingen/SkinPainter.h"

namespace skingen {

using platform::Rect;
namespace pal = palette;

const std::vector<MenuArt::Picture>& MenuArt::Pictures() {
  using S = Style;
  static const std::vector<Picture> kPictures = {
      {"button_menu1_normal.png", S::Normal, kMainWidth, 13, false, 6, 11},
      {"button_menu1_over.png", S::Over, kMainWidth, 13, false, 6, 11},
      {"button_menu1_down.png", S::Down, kMainWidth, 13, false, 6, 11},
      {"menu_normal.png", S::Normal, kMainWidth, 20, true},
      {"menu_over.png", S::Over, kMainWidth, 20, true},
      {"menu_down.png", S::Down, kMainWidth, 20, true},
      {"1menu_normal.png", S::Normal, kSmallWidth, 4},
      {"1menu_over.png", S::Over, kSmallWidth, 6},
      {"1menu_down.png", S::Down, kSmallWidth, 6},
      {"2menu_normal.png", S::Normal, kSmallWidth, 6},
      {"3menu_normal.png", S::Normal, kSmallWidth, 4},
      {"4menu_normal.png", S::Normal, kSmallWidth, 3},
      {"12menu_normal.png", S::Over, kSmallWidth, 4},
      {"13menu_normal.png", S::Down, kSmallWidth, 4},
      {"14menu_normal.png", S::Disabled, kSmallWidth, 4},
  };
  return kPictures;
}

platform::Bitmap MenuArt::Render(const Picture& pic) {
  const int height = pic.bands * kBand + (pic.extraRow ? 1 : 0);
  platform::Bitmap bmp(pic.width, height, platform::MakeArgb(255, 0, 0, 0));
  SkinPainter p(bmp);
  const Rgba edge = pic.style == Style::Disabled ? Rgba{48, 48, 54} : Rgba{78, 78, 88};

  // The body and the outer edge, the same under every look.
  p.FillRoundRect(bmp.Bounds(), 0, {27, 27, 31}, {19, 19, 22});
  if (pic.style == Style::Disabled) p.FillRoundRect(bmp.Bounds(), 0, {14, 14, 16, 150}, {14, 14, 16, 150});

  for (int i = 0; i < pic.bands; ++i) {
    const Rect band{0, i * kBand, pic.width, (i + 1) * kBand};
    switch (pic.style) {
      case Style::Normal:
      case Style::Disabled:
        if (i > 0) p.FadedLine(8, pic.width - 8, band.top, WithAlpha(pal::kWhite, 20));
        break;
      case Style::Over:
        // Hover: a lit face and the accent bar, no frame.
        p.FillRoundRect(band.Inflate(-2, -2), 3, pal::kLitTop, pal::kLitBottom);
        p.FillRoundRect({3, band.top + 5, 6, band.bottom - 5}, 1.5, pal::kAccentBright, pal::kAccent);
        break;
      case Style::Down:
        // Pressed: a deeper face held in a bright frame.
        p.FillRoundRect(band.Inflate(-2, -2), 3, {26, 8, 6}, {62, 16, 10});
        p.StrokeRoundRect(band.Inflate(-2, -2), 3, 1, pal::kAccentBright);
        p.FillRoundRect({3, band.top + 4, 7, band.bottom - 4}, 1.5, pal::kAccentBright,
                        pal::kAccentBright);
        break;
    }
    if (i >= pic.chevronFrom && i <= pic.chevronTo) {
      const double cx = pic.width - 13, cy = band.top + kBand / 2.0;
      const Rgba c = pic.style == Style::Normal ? pal::kIdleMark : pal::kAccentBright;
      p.DrawSegment({cx - 2, cy - 4}, {cx + 2, cy}, 1.6, c);
      p.DrawSegment({cx + 2, cy}, {cx - 2, cy + 4}, 1.6, c);
    }
  }
  p.GetCanvas().FrameRect(bmp.Bounds(), platform::MakeColorRef(edge.r, edge.g, edge.b));
  return bmp;
}

}  // namespace skingen
