#pragma once
// Anti-aliased shapes for the skin art, drawn straight into a Bitmap: the
// platform canvas draws hard-edged fills, lines, gradients and text; the
// rounded panels, rings, glows and glyphs of the skin need soft edges, which
// this painter computes from signed distances per pixel.
//
// Coordinates are target pixels. A Rect covers [left, right) x [top, bottom)
// as everywhere in the platform layer; shapes use real-valued positions
// where pixel centres sit at x + 0.5.

#include <string_view>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "tools/skingen/Palette.h"

namespace skingen {

struct PointF {
  double x = 0;
  double y = 0;
};

class SkinPainter {
 public:
  explicit SkinPainter(platform::Bitmap& target);

  platform::Bitmap& Target() { return target_; }
  platform::Canvas& GetCanvas() { return canvas_; }

  // Source-over blend of a straight colour, its alpha scaled by coverage
  // (0..1), into the premultiplied target pixel. Outside: ignored.
  void Blend(int x, int y, Rgba c, double coverage = 1.0);

  // Body of a window: vertical gradient, a faint fixed grain and diagonal
  // brushing, the same at every pixel position on every picture so pieces
  // cut from different screens match.
  void FillBody(const platform::Rect& r);

  // Rounded rectangle with a vertical gradient from top to bottom colour.
  void FillRoundRect(const platform::Rect& r, double radius, Rgba top, Rgba bottom);
  // Outline of the given width, inside the rounded rectangle's edge.
  void StrokeRoundRect(const platform::Rect& r, double radius, double width, Rgba c);
  // Halo outside the rounded rectangle, fading out over `spread` pixels.
  void GlowRoundRect(const platform::Rect& r, double radius, double spread, Rgba c);

  void FillCircle(PointF centre, double radius, Rgba c);
  void StrokeCircle(PointF centre, double radius, double width, Rgba c);
  void GlowCircle(PointF centre, double radius, double spread, Rgba c);

  // Line with round ends.
  void DrawSegment(PointF a, PointF b, double width, Rgba c);
  // Filled polygon (any winding), edges smoothed by 4 x 4 sampling.
  void FillPolygon(const std::vector<PointF>& points, Rgba c);

  // Horizontal line that fades out towards both ends.
  void FadedLine(int x0, int x1, int y, Rgba c);

  // Text through the platform canvas in an opaque colour (alpha is not
  // used); (x, y) is the top-left of the cell.
  void Text(const platform::Font& font, std::string_view utf8, int x, int y, Rgba c);
  // Text with extra blank pixels between letters; returns its width.
  int SpacedText(const platform::Font& font, std::string_view utf8, int x, int y, int spacing,
                 Rgba c);
  static int SpacedTextWidth(const platform::Font& font, std::string_view utf8, int spacing);
  // Text centred in r on one line.
  void CentredText(const platform::Font& font, std::string_view utf8, const platform::Rect& r,
                   Rgba c);

 private:
  // Blends c into every pixel of the box by the coverage that the shape's
  // signed distance d(x, y) (negative inside) gives at the pixel centre.
  template <typename Distance>
  void Cover(double left, double top, double right, double bottom, Distance d, Rgba c);

  platform::Bitmap& target_;
  platform::Canvas canvas_;
};

}  // namespace skingen
