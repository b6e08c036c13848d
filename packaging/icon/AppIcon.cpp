#include "packaging/icon/AppIcon.h"

#include <algorithm>
#include <cmath>

#include "tools/skingen/Palette.h"
#include "tools/skingen/SkinPainter.h"

namespace packaging {

using platform::Rect;
using skingen::PointF;
using skingen::Rgba;
namespace pal = skingen::palette;

namespace {

// Rectangle of w x h centred on c, in whole pixels.
Rect Around(PointF c, double w, double h) {
  return {int(std::lround(c.x - w / 2)), int(std::lround(c.y - h / 2)),
          int(std::lround(c.x + w / 2)), int(std::lround(c.y + h / 2))};
}

}  // namespace

platform::Bitmap AppIcon::Draw(int size) {
  if (size < 16) return {};
  platform::Bitmap icon(size, size);
  skingen::SkinPainter p(icon);
  const double s = size / 256.0;  // the proportions below are for 256 pixels
  // Line widths stay at least one pixel, or the small icon loses them.
  const auto line = [s](double w) { return std::max(1.0, w * s); };

  // Tile, with a margin for its faint red halo.
  const int margin = int(std::lround(12 * s));
  const Rect tile{margin, margin, size - margin, size - margin};
  const double tileRadius = 44 * s;
  p.GlowRoundRect(tile, tileRadius, 10 * s, skingen::WithAlpha(pal::kAccent, 50));
  p.FillRoundRect(tile, tileRadius, pal::kPanelTop, pal::kBodyBottom);
  p.StrokeRoundRect(tile, tileRadius, line(3), pal::kPanelEdge);

  // Mouse body, seen from above.
  const PointF c{size / 2.0, size / 2.0};
  const double w = 112 * s;
  const double h = 172 * s;
  const Rect body = Around(c, w, h);
  p.GlowRoundRect(body, w / 2, 14 * s, skingen::WithAlpha(pal::kAccent, 70));
  p.FillRoundRect(body, w / 2, {58, 58, 66}, {20, 20, 23});
  p.StrokeRoundRect(body, w / 2, line(3), {110, 110, 122});

  // Split between the two main buttons and the edge of the palm rest.
  const Rgba groove{8, 8, 9};
  const double top = body.top;
  const double split = top + h * 0.38;
  p.DrawSegment({c.x, top + line(3)}, {c.x, split}, line(4), groove);
  p.DrawSegment({body.left + w * 0.05, split + h * 0.03}, {c.x, split}, line(4), groove);
  p.DrawSegment({c.x, split}, {body.right - w * 0.05, split + h * 0.03}, line(4), groove);

  // Wheel, edged in red.
  const Rect wheel = Around({c.x, top + h * 0.19}, w * 0.18, h * 0.17);
  p.FillRoundRect(wheel, w * 0.09, {18, 18, 20}, {44, 44, 50});
  p.StrokeRoundRect(wheel, w * 0.09, line(3), pal::kAccent);

  // Logo chevron on the palm, glowing.
  const double ly = top + h * 0.66;
  const double k = w * 0.2;
  p.GlowCircle({c.x, ly}, k * 0.5, k * 1.1, skingen::WithAlpha(pal::kAccent, 90));
  p.FillPolygon({{c.x - k, ly - k * 0.6}, {c.x, ly + k * 0.7}, {c.x + k, ly - k * 0.6},
                 {c.x, ly - k * 0.05}},
                pal::kAccentBright);
  return icon;
}

}  // namespace packaging
