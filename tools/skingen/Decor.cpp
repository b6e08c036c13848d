#include "tools/skingen/Decor.h"

#include <cmath>
#include <string>

#include "tools/skingen/Palette.h"

namespace skingen {

using platform::Rect;
namespace pal = palette;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Arc from angle a0 to a1 (degrees, counter-clockwise from the right, y up).
void Arc(SkinPainter& p, PointF c, double r, double a0, double a1, double width, Rgba color) {
  const int steps = std::max(2, int(std::fabs(a1 - a0) / 6));
  PointF prev{};
  for (int i = 0; i <= steps; ++i) {
    const double a = (a0 + (a1 - a0) * i / steps) * kPi / 180;
    const PointF pt{c.x + r * std::cos(a), c.y - r * std::sin(a)};
    if (i > 0) p.DrawSegment(prev, pt, width, color);
    prev = pt;
  }
}

Rect Around(PointF c, double w, double h) {
  return {int(std::lround(c.x - w / 2)), int(std::lround(c.y - h / 2)),
          int(std::lround(c.x + w / 2)), int(std::lround(c.y + h / 2))};
}

}  // namespace

platform::Font Decor::HeadingFont(int height, int weight) {
  platform::Font f;
  f.faceName = "DejaVu Sans";
  f.height = height;
  f.weight = weight;
  return f;
}

void Decor::Label(SkinPainter& p, std::string_view text, const platform::Rect& r) {
  p.CentredText(HeadingFont(15, 400), text, r, pal::kWhite);
}

void Decor::WindowFrame(SkinPainter& p, platform::Size size, int barHeight) {
  // Top bar: a shade darker than the body, closed by a red line that fades
  // out towards the sides.
  for (int y = 0; y < barHeight; ++y)
    for (int x = 0; x < size.cx; ++x) p.Blend(x, y, {0, 0, 0, 90});
  p.FadedLine(0, size.cx, barHeight, pal::kAccent);
  p.FadedLine(size.cx / 4, size.cx * 3 / 4, barHeight + 1, WithAlpha(pal::kAccent, 90));
  p.FadedLine(0, size.cx, barHeight - 1, WithAlpha(pal::kWhite, 18));
  p.GetCanvas().FrameRect({0, 0, size.cx, size.cy}, platform::MakeColorRef(52, 52, 60));
}

int Decor::Wordmark(SkinPainter& p, int x, int y, int height, int spacing, bool centredLine) {
  const platform::Font f = HeadingFont(height, 700);
  const int w = p.SpacedText(f, "BRONTEL", x, y, spacing, pal::kHeading);
  const int lineY = y + height + std::max(2, height / 8);
  const int thick = std::max(2, height / 12);
  const int lineW = w * 2 / 5;
  const int lineX = centredLine ? x + (w - lineW) / 2 : x;
  p.FillRoundRect({lineX, lineY, lineX + lineW, lineY + thick}, thick / 2.0, pal::kAccentBright,
                  pal::kAccent);
  return w;
}

void Decor::Panel(SkinPainter& p, const Rect& r, std::string_view title) {
  p.FillRoundRect(r, 10, WithAlpha(pal::kPanelTop, 235), WithAlpha(pal::kPanelBottom, 235));
  p.StrokeRoundRect(r, 10, 1, pal::kPanelEdge);
  p.FadedLine(r.left + 10, r.right - 10, r.top + 1, WithAlpha(pal::kWhite, 22));
  if (!title.empty()) {
    const platform::Font f = HeadingFont(11, 700);
    p.FillRoundRect({r.left + 14, r.top + 12, r.left + 17, r.top + 24}, 1, pal::kAccent,
                    pal::kAccentDeep);
    p.SpacedText(f, title, r.left + 23, r.top + 11, 2, pal::kSubtle);
  }
}

void Decor::Underline(SkinPainter& p, const Rect& label) {
  p.FadedLine(label.left, label.right, label.bottom + 2, pal::kAccent);
  p.FadedLine(label.left + label.Width() / 4, label.right - label.Width() / 4, label.bottom + 3,
              WithAlpha(pal::kAccent, 90));
}

void Decor::Badge(SkinPainter& p, PointF c, int number) {
  p.FillCircle(c, 9, {16, 16, 18});
  p.StrokeCircle(c, 9, 1.5, pal::kAccent);
  const std::string text = std::to_string(number);
  p.CentredText(HeadingFont(12, 700), text, Around(c, 18, 18), pal::kHeading);
}

void Decor::Ticks(SkinPainter& p, const Rect& track, int steps, int thumbWidth, int y,
                  int length) {
  const int travel = track.Width() - thumbWidth;
  for (int i = 0; i < steps; ++i) {
    const int x = track.left + thumbWidth / 2 + travel * i / (steps - 1);
    const bool major = i == 0 || i == steps - 1;
    p.GetCanvas().FillRect({x, y, x + 1, y + (major ? length + 2 : length)},
                           major ? platform::MakeColorRef(150, 150, 160)
                                 : platform::MakeColorRef(82, 82, 92));
  }
}

void Decor::Mouse(SkinPainter& p, PointF c, double w, double h, bool glow) {
  const Rect body = Around(c, w, h);
  const double top = body.top;
  if (glow) p.GlowRoundRect(body, w / 2, 26, WithAlpha(pal::kAccent, 60));
  p.FillRoundRect(body, w / 2, {44, 44, 50}, {14, 14, 16});
  p.StrokeRoundRect(body, w / 2, 1.5, {92, 92, 104});
  // Split between the two main buttons, and the edge of the palm rest.
  const double split = top + h * 0.36;
  p.DrawSegment({c.x, top + 2}, {c.x, split}, 1.5, {8, 8, 9});
  p.DrawSegment({body.left + w * 0.04, split + h * 0.02}, {c.x, split}, 1.5, {8, 8, 9});
  p.DrawSegment({c.x, split}, {body.right - w * 0.04, split + h * 0.02}, 1.5, {8, 8, 9});
  // Wheel.
  const Rect wheel = Around({c.x, top + h * 0.17}, w * 0.14, h * 0.15);
  p.FillRoundRect(wheel, w * 0.07, {20, 20, 22}, {40, 40, 46});
  p.StrokeRoundRect(wheel, w * 0.07, 1, glow ? pal::kAccent : pal::kIdleEdge);
  for (int i = 1; i < 5; ++i) {
    const int y = wheel.top + wheel.Height() * i / 5;
    p.GetCanvas().FillRect({wheel.left + 3, y, wheel.right - 3, y + 1},
                           platform::MakeColorRef(70, 70, 78));
  }
  // Side buttons on the thumb side.
  for (double f : {0.42, 0.53}) {
    const Rect side = Around({body.left + w * 0.06, top + h * f}, w * 0.05, h * 0.09);
    p.FillRoundRect(side, 2, {60, 60, 68}, {36, 36, 42});
  }
  // Logo chevron on the palm, lit red.
  const double ly = top + h * 0.66;
  const double s = w * 0.14;
  const Rgba logo = glow ? pal::kAccent : pal::kAccentDeep;
  if (glow) p.GlowCircle({c.x, ly}, s * 0.5, s * 1.2, WithAlpha(pal::kAccent, 70));
  p.FillPolygon({{c.x - s, ly - s * 0.6}, {c.x, ly + s * 0.7}, {c.x + s, ly - s * 0.6},
                 {c.x, ly - s * 0.05}},
                logo);
  // Light strip along the tail.
  Arc(p, {c.x, body.bottom - w / 2.0}, w / 2.0 - 5, 215, 325, 2, WithAlpha(logo, 200));
}

void Decor::GaugeIcon(SkinPainter& p, PointF c) {
  p.GlowCircle(c, 30, 24, WithAlpha(pal::kAccent, 22));
  Arc(p, c, 40, -30, 210, 4, {70, 70, 80});
  Arc(p, c, 40, 90, 210, 4, pal::kAccent);
  for (int i = 0; i <= 8; ++i) {
    const double a = (210 - 30.0 * i) * kPi / 180;
    const PointF o{c.x + 32 * std::cos(a), c.y - 32 * std::sin(a)};
    const PointF n{c.x + 26 * std::cos(a), c.y - 26 * std::sin(a)};
    p.DrawSegment(o, n, 1.5, pal::kSubtle);
  }
  const double a = 60 * kPi / 180;
  p.DrawSegment(c, {c.x + 30 * std::cos(a), c.y - 30 * std::sin(a)}, 3, pal::kAccentBright);
  p.FillCircle(c, 5, pal::kHeading);
}

void Decor::LightIcon(SkinPainter& p, PointF c) {
  p.GlowCircle(c, 14, 30, WithAlpha(pal::kAccent, 80));
  p.FillCircle(c, 14, pal::kAccent);
  p.FillCircle({c.x - 4.5, c.y - 4.5}, 4.5, WithAlpha(pal::kWhite, 140));
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    p.DrawSegment({c.x + 23 * std::cos(a), c.y + 23 * std::sin(a)},
                  {c.x + 35 * std::cos(a), c.y + 35 * std::sin(a)}, 2.5, pal::kSubtle);
  }
}

void Decor::MacroIcon(SkinPainter& p, PointF c) {
  for (int i = 0; i < 3; ++i) {
    const Rect bar = Around({c.x - 9, c.y - 21 + 21.0 * i}, 50, 12);
    if (i == 1) p.GlowRoundRect(bar, 6, 8, WithAlpha(pal::kAccent, 70));
    p.FillRoundRect(bar, 6, i == 1 ? pal::kAccent : Rgba{80, 80, 90},
                    i == 1 ? pal::kAccentDeep : Rgba{60, 60, 68});
  }
  p.FillPolygon({{c.x + 24, c.y - 13}, {c.x + 40, c.y}, {c.x + 24, c.y + 13}}, pal::kHeading);
}

}  // namespace skingen
