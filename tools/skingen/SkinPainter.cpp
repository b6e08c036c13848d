#include "tools/skingen/SkinPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace skingen {

using platform::Rect;

namespace {

double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

uint8_t Lerp(uint8_t a, uint8_t b, double t) {
  return uint8_t(std::lround(a + (int(b) - int(a)) * Clamp01(t)));
}

Rgba Mix(Rgba a, Rgba b, double t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Signed distance from p to the edge of a rounded rectangle.
double RoundRectDistance(double px, double py, const Rect& r, double radius) {
  const double hw = r.Width() / 2.0, hh = r.Height() / 2.0;
  radius = std::min(radius, std::min(hw, hh));
  const double qx = std::fabs(px - (r.left + hw)) - (hw - radius);
  const double qy = std::fabs(py - (r.top + hh)) - (hh - radius);
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - radius;
}

double SegmentDistance(double px, double py, PointF a, PointF b) {
  const double vx = b.x - a.x, vy = b.y - a.y;
  const double len2 = vx * vx + vy * vy;
  double t = len2 > 0 ? ((px - a.x) * vx + (py - a.y) * vy) / len2 : 0;
  t = Clamp01(t);
  const double dx = px - (a.x + t * vx), dy = py - (a.y + t * vy);
  return std::sqrt(dx * dx + dy * dy);
}

// Even-odd point-in-polygon test.
bool Inside(const std::vector<PointF>& pts, double x, double y) {
  bool in = false;
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const PointF& p = pts[i];
    const PointF& q = pts[j];
    if ((p.y > y) != (q.y > y) && x < (q.x - p.x) * (y - p.y) / (q.y - p.y) + p.x) in = !in;
  }
  return in;
}

// Fixed grain: a hash of the pixel position, in -1..1.
double Grain(int x, int y) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (double(h & 0xFFFF) / 32767.5) - 1.0;
}

}  // namespace

SkinPainter::SkinPainter(platform::Bitmap& target) : target_(target), canvas_(target) {}

void SkinPainter::Blend(int x, int y, Rgba c, double coverage) {
  if (x < 0 || y < 0 || x >= target_.Width() || y >= target_.Height()) return;
  const double a = c.a / 255.0 * Clamp01(coverage);
  if (a <= 0) return;
  platform::Argb& d = target_.Row(y)[x];
  auto chan = [a](double src, double dst) {
    return uint8_t(std::lround(std::min(255.0, src * a + dst * (1 - a))));
  };
  d = platform::MakeArgb(chan(255, platform::ArgbA(d)), chan(c.r, platform::ArgbR(d)),
                         chan(c.g, platform::ArgbG(d)), chan(c.b, platform::ArgbB(d)));
}

template <typename Distance>
void SkinPainter::Cover(double left, double top, double right, double bottom, Distance d,
                        Rgba c) {
  const int x0 = std::max(0, int(std::floor(left)));
  const int y0 = std::max(0, int(std::floor(top)));
  const int x1 = std::min(target_.Width(), int(std::ceil(right)));
  const int y1 = std::min(target_.Height(), int(std::ceil(bottom)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const double cov = d(x + 0.5, y + 0.5);
      if (cov > 0) Blend(x, y, c, cov);
    }
}

void SkinPainter::FillBody(const Rect& r) {
  const int h = std::max(1, r.Height() - 1);
  for (int y = std::max(0, r.top); y < std::min(target_.Height(), r.bottom); ++y) {
    const Rgba base = Mix(palette::kBodyTop, palette::kBodyBottom, double(y - r.top) / h);
    for (int x = std::max(0, r.left); x < std::min(target_.Width(), r.right); ++x) {
      // Grain of about two levels, and a fine diagonal brushing every 5 px.
      double v = Grain(x, y) * 1.6 + (((x + y) % 5) == 0 ? 1.5 : 0.0);
      auto ch = [v](uint8_t c) { return uint8_t(std::clamp(int(std::lround(c + v)), 0, 255)); };
      target_.Row(y)[x] = platform::MakeArgb(255, ch(base.r), ch(base.g), ch(base.b));
    }
  }
}

void SkinPainter::FillRoundRect(const Rect& r, double radius, Rgba top, Rgba bottom) {
  if (r.IsEmpty()) return;
  const int h = std::max(1, r.Height() - 1);
  for (int y = std::max(0, r.top); y < std::min(target_.Height(), r.bottom); ++y) {
    const Rgba c = Mix(top, bottom, double(y - r.top) / h);
    for (int x = std::max(0, r.left); x < std::min(target_.Width(), r.right); ++x)
      Blend(x, y, c, 0.5 - RoundRectDistance(x + 0.5, y + 0.5, r, radius));
  }
}

void SkinPainter::StrokeRoundRect(const Rect& r, double radius, double width, Rgba c) {
  if (r.IsEmpty()) return;
  Cover(r.left, r.top, r.right, r.bottom,
        [&](double x, double y) {
          const double d = RoundRectDistance(x, y, r, radius);
          return Clamp01(0.5 - d) - Clamp01(0.5 - (d + width));
        },
        c);
}

void SkinPainter::GlowRoundRect(const Rect& r, double radius, double spread, Rgba c) {
  if (r.IsEmpty() || spread <= 0) return;
  Cover(r.left - spread, r.top - spread, r.right + spread, r.bottom + spread,
        [&](double x, double y) {
          const double d = RoundRectDistance(x, y, r, radius);
          if (d <= 0) return 0.0;
          const double t = 1.0 - d / spread;
          return t > 0 ? t * t : 0.0;
        },
        c);
}

void SkinPainter::FillCircle(PointF o, double radius, Rgba c) {
  Cover(o.x - radius - 1, o.y - radius - 1, o.x + radius + 1, o.y + radius + 1,
        [&](double x, double y) { return Clamp01(radius + 0.5 - std::hypot(x - o.x, y - o.y)); },
        c);
}

void SkinPainter::StrokeCircle(PointF o, double radius, double width, Rgba c) {
  Cover(o.x - radius - 1, o.y - radius - 1, o.x + radius + 1, o.y + radius + 1,
        [&](double x, double y) {
          const double d = std::hypot(x - o.x, y - o.y) - radius;
          return Clamp01(0.5 - d) - Clamp01(0.5 - (d + width));
        },
        c);
}

void SkinPainter::GlowCircle(PointF o, double radius, double spread, Rgba c) {
  const double outer = radius + spread;
  Cover(o.x - outer, o.y - outer, o.x + outer, o.y + outer,
        [&](double x, double y) {
          const double d = std::hypot(x - o.x, y - o.y) - radius;
          if (d <= 0) return 1.0;
          const double t = 1.0 - d / spread;
          return t > 0 ? t * t : 0.0;
        },
        c);
}

void SkinPainter::DrawSegment(PointF a, PointF b, double width, Rgba c) {
  const double h = width / 2 + 1;
  Cover(std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h,
        std::max(a.y, b.y) + h,
        [&](double x, double y) { return Clamp01(width / 2 + 0.5 - SegmentDistance(x, y, a, b)); },
        c);
}

void SkinPainter::FillPolygon(const std::vector<PointF>& pts, Rgba c) {
  if (pts.size() < 3) return;
  double l = pts[0].x, t = pts[0].y, r = l, b = t;
  for (const PointF& p : pts) {
    l = std::min(l, p.x);
    r = std::max(r, p.x);
    t = std::min(t, p.y);
    b = std::max(b, p.y);
  }
  Cover(l, t, r, b,
        [&](double x, double y) {
          int hits = 0;
          for (int sy = 0; sy < 4; ++sy)
            for (int sx = 0; sx < 4; ++sx)
              hits += Inside(pts, x - 0.5 + (sx + 0.5) / 4, y - 0.5 + (sy + 0.5) / 4);
          return hits / 16.0;
        },
        c);
}

void SkinPainter::FadedLine(int x0, int x1, int y, Rgba c) {
  const double mid = (x0 + x1) / 2.0, half = std::max(1.0, (x1 - x0) / 2.0);
  for (int x = x0; x < x1; ++x) {
    const double t = 1.0 - std::fabs(x + 0.5 - mid) / half;
    Blend(x, y, c, Clamp01(t * 1.6));
  }
}

void SkinPainter::Text(const platform::Font& font, std::string_view utf8, int x, int y, Rgba c) {
  canvas_.DrawText(font, utf8, x, y, platform::MakeColorRef(c.r, c.g, c.b));
}

int SkinPainter::SpacedTextWidth(const platform::Font& font, std::string_view utf8,
                                 int spacing) {
  int w = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    w += platform::Canvas::MeasureText(font, utf8.substr(i, 1)).cx;
    if (i + 1 < utf8.size()) w += spacing;
  }
  return w;
}

int SkinPainter::SpacedText(const platform::Font& font, std::string_view utf8, int x, int y,
                            int spacing, Rgba c) {
  // Letter by letter: only for ASCII headings.
  const int start = x;
  for (size_t i = 0; i < utf8.size(); ++i) {
    std::string_view ch = utf8.substr(i, 1);
    Text(font, ch, x, y, c);
    x += platform::Canvas::MeasureText(font, ch).cx + spacing;
  }
  return x - spacing - start;
}

void SkinPainter::CentredText(const platform::Font& font, std::string_view utf8, const Rect& r,
                              Rgba c) {
  const platform::Size sz = platform::Canvas::MeasureText(font, utf8);
  Text(font, utf8, r.left + (r.Width() - sz.cx) / 2, r.top + (r.Height() - sz.cy) / 2, c);
}

}  // namespace skingen
