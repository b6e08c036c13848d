#include "tools/skingen/ElementPainter.h"

#include <algorithm>

#include "tools/skingen/Palette.h"

namespace skingen {

using platform::Rect;
namespace pal = palette;

namespace {

PointF Centre(const Rect& r) { return {(r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0}; }

// A downward chevron centred on c.
void Chevron(SkinPainter& p, PointF c, double size, Rgba color) {
  p.DrawSegment({c.x - size, c.y - size / 2}, {c.x, c.y + size / 2}, 1.6, color);
  p.DrawSegment({c.x, c.y + size / 2}, {c.x + size, c.y - size / 2}, 1.6, color);
}

}  // namespace

void ElementPainter::Draw(SkinPainter& p, const Element& e, Look look) {
  const Rect& r = e.rect;
  if (r.IsEmpty()) return;
  switch (e.kind) {
    case ElementKind::PushButton: PushButton(p, r, look, 4); break;
    case ElementKind::Tab: Tab(p, r, look); break;
    case ElementKind::PageButton: PageButton(p, r, look); break;
    case ElementKind::LinkButton: LinkButton(p, r, look); break;
    case ElementKind::CloseButton: RoundGlyphButton(p, r, look, true); break;
    case ElementKind::MinimiseButton: RoundGlyphButton(p, r, look, false); break;
    case ElementKind::OptionButton: OptionButton(p, r, look); break;
    case ElementKind::Switch: Switch(p, r, look); break;
    case ElementKind::StageCard: StageCard(p, r, look); break;
    case ElementKind::DropDown: DropDown(p, r, look); break;
    case ElementKind::Field: Field(p, r); break;
    case ElementKind::SliderGroove: SliderGroove(p, r, look); break;
    case ElementKind::ListWell: ListWell(p, r); break;
    case ElementKind::MouseMenuButton: MouseMenuButton(p, r, look); break;
    case ElementKind::RecordButton: RecorderButton(p, r, look, true); break;
    case ElementKind::StopButton: RecorderButton(p, r, look, false); break;
    case ElementKind::StepUpButton: StepButton(p, r, look, true); break;
    case ElementKind::StepDownButton: StepButton(p, r, look, false); break;
  }
}

void ElementPainter::StepButton(SkinPainter& p, const Rect& r, Look look, bool up) {
  PushButton(p, r, look, 3);
  // The glyph is the caption: the program sets none on these buttons.
  const PointF c = Centre(r);
  const double arm = std::max(2.0, std::min(r.Width(), r.Height()) / 4.0);
  const Rgba color = look == Look::Idle ? pal::kHeading : pal::kAccentBright;
  p.DrawSegment({c.x - arm, c.y}, {c.x + arm, c.y}, 2, color);
  if (up) p.DrawSegment({c.x, c.y - arm}, {c.x, c.y + arm}, 2, color);
}

void ElementPainter::PushButton(SkinPainter& p, const Rect& r, Look look, double radius) {
  const Rect body = r.Inflate(-1, -1);
  if (look == Look::Idle) {
    p.FillRoundRect(body, radius, pal::kIdleTop, pal::kIdleBottom);
    p.StrokeRoundRect(body, radius, 1, pal::kIdleEdge);
    p.FadedLine(body.left + 3, body.right - 3, body.top + 1, WithAlpha(pal::kWhite, 40));
  } else {
    p.GlowRoundRect(body, radius, 1.5, WithAlpha(pal::kAccent, 140));
    p.FillRoundRect(body, radius, pal::kLitTop, pal::kLitBottom);
    p.StrokeRoundRect(body, radius, 1, pal::kAccent);
    p.FadedLine(body.left + 3, body.right - 3, body.bottom - 2, pal::kAccentBright);
  }
}

void ElementPainter::Tab(SkinPainter& p, const Rect& r, Look look) {
  const Rect body = r.Inflate(-1, -1);
  if (look == Look::Idle) {
    p.FillRoundRect(body, 3, {38, 38, 43}, {27, 27, 31});
    p.StrokeRoundRect(body, 3, 1, {66, 66, 74});
  } else {
    p.FillRoundRect(body, 3, pal::kLitTop, pal::kLitBottom);
    p.StrokeRoundRect(body, 3, 1, WithAlpha(pal::kAccent, 200));
    p.FillRoundRect({body.left + 4, body.bottom - 4, body.right - 4, body.bottom - 2}, 1,
                    pal::kAccentBright, pal::kAccent);
  }
}

void ElementPainter::PageButton(SkinPainter& p, const Rect& r, Look look) {
  PushButton(p, r, look, 6);
  // An accent notch at the left end marks the way into a page.
  const Rect notch{r.left + 6, r.top + 8, r.left + 9, r.bottom - 8};
  p.FillRoundRect(notch, 1.5, look == Look::Idle ? pal::kAccentDeep : pal::kAccentBright,
                  look == Look::Idle ? pal::kAccentDeep : pal::kAccent);
}

void ElementPainter::LinkButton(SkinPainter& p, const Rect& r, Look look) {
  const int y = r.bottom - 6;
  if (look == Look::Idle) {
    p.FadedLine(r.left + 10, r.right - 10, y, WithAlpha(pal::kSubtle, 110));
  } else {
    p.FillRoundRect(r.Inflate(-1, -1), 6, {30, 14, 13, 200}, {20, 10, 10, 200});
    p.FadedLine(r.left + 6, r.right - 6, y, pal::kAccent);
    p.FadedLine(r.left + 20, r.right - 20, y + 1, WithAlpha(pal::kAccent, 120));
  }
}

void ElementPainter::RoundGlyphButton(SkinPainter& p, const Rect& r, Look look, bool cross) {
  const PointF c = Centre(r);
  const double radius = std::min(r.Width(), r.Height()) / 2.0 - 1.5;
  const double g = radius * 0.38;
  Rgba mark = pal::kIdleMark;
  if (look == Look::Idle) {
    p.FillCircle(c, radius, {34, 34, 38});
    p.StrokeCircle(c, radius, 1.2, pal::kIdleEdge);
  } else {
    p.GlowCircle(c, radius, 1.5, WithAlpha(pal::kAccent, 120));
    p.FillCircle(c, radius, pal::kAccent);
    mark = pal::kWhite;
  }
  if (cross) {
    p.DrawSegment({c.x - g, c.y - g}, {c.x + g, c.y + g}, 1.8, mark);
    p.DrawSegment({c.x - g, c.y + g}, {c.x + g, c.y - g}, 1.8, mark);
  } else {
    p.DrawSegment({c.x - g, c.y + 0.5}, {c.x + g, c.y + 0.5}, 1.8, mark);
  }
}

void ElementPainter::OptionButton(SkinPainter& p, const Rect& r, Look look) {
  const Rect row = r.Inflate(-1, -1);
  const PointF mark{r.left + 13.0, (r.top + r.bottom) / 2.0};
  const double ring = std::min(6.0, r.Height() / 2.0 - 3);
  if (look == Look::Idle) {
    p.FillRoundRect(row, 4, {32, 32, 37, 200}, {24, 24, 28, 200});
    p.StrokeRoundRect(row, 4, 1, {54, 54, 61});
    p.StrokeCircle(mark, ring, 1.5, pal::kIdleMark);
  } else {
    p.FillRoundRect(row, 4, pal::kLitTop, pal::kLitBottom);
    p.StrokeRoundRect(row, 4, 1, WithAlpha(pal::kAccent, 170));
    p.StrokeCircle(mark, ring, 1.5, pal::kAccent);
    p.GlowCircle(mark, ring * 0.45, 2, WithAlpha(pal::kAccent, 110));
    p.FillCircle(mark, ring * 0.5, pal::kAccentBright);
  }
}

void ElementPainter::Switch(SkinPainter& p, const Rect& r, Look look) {
  const Rect pill = r.Inflate(-1, -1);
  const double radius = pill.Height() / 2.0;
  const double knobR = radius - 3;
  const double cy = (pill.top + pill.bottom) / 2.0;
  if (look == Look::Idle) {
    p.FillRoundRect(pill, radius, {30, 30, 34}, {42, 42, 48});
    p.StrokeRoundRect(pill, radius, 1, pal::kIdleEdge);
    p.FillCircle({pill.left + radius, cy}, knobR, pal::kIdleMark);
  } else {
    p.FillRoundRect(pill, radius, pal::kAccentDeep, pal::kAccent);
    p.StrokeRoundRect(pill, radius, 1, pal::kAccentBright);
    p.FillCircle({pill.right - radius, cy}, knobR, pal::kWhite);
  }
}

void ElementPainter::StageCard(SkinPainter& p, const Rect& r, Look look) {
  PushButton(p, r, look, 6);
  // A short light bar above the label, as on the mouse's stage lights.
  const int cx = (r.left + r.right) / 2;
  const Rect bar{cx - 16, r.top + 6, cx + 16, r.top + 9};
  if (look == Look::Idle) {
    p.FillRoundRect(bar, 1.5, {84, 84, 94}, {70, 70, 80});
  } else {
    p.GlowRoundRect(bar, 1.5, 3, WithAlpha(pal::kAccent, 150));
    p.FillRoundRect(bar, 1.5, pal::kAccentBright, pal::kAccent);
  }
}

void ElementPainter::DropDown(SkinPainter& p, const Rect& r, Look look) {
  const Rect body = r.Inflate(-1, -1);
  const bool narrow = r.Width() < 28;
  const PointF c{narrow ? (r.left + r.right) / 2.0 : r.right - 11.0, (r.top + r.bottom) / 2.0};
  if (look == Look::Idle) {
    p.FillRoundRect(body, 3, {28, 28, 32}, {18, 18, 21});
    p.StrokeRoundRect(body, 3, 1, pal::kIdleEdge);
    Chevron(p, c, 3.5, pal::kIdleMark);
  } else {
    p.FillRoundRect(body, 3, pal::kLitTop, pal::kLitBottom);
    p.StrokeRoundRect(body, 3, 1, pal::kAccent);
    Chevron(p, c, 3.5, pal::kAccentBright);
  }
  if (!narrow) p.GetCanvas().FillRect({r.right - 22, body.top + 4, r.right - 21, body.bottom - 4},
                                      look == Look::Idle ? platform::MakeColorRef(60, 60, 68)
                                                         : platform::MakeColorRef(120, 20, 8));
}

void ElementPainter::Field(SkinPainter& p, const Rect& r) {
  const Rect well = r.Inflate(2, 2);
  p.FillRoundRect(well, 3, pal::kWell, pal::kWell);
  p.StrokeRoundRect(well, 3, 1, pal::kWellEdge);
}

void ElementPainter::SliderGroove(SkinPainter& p, const Rect& r, Look look) {
  const int cy = (r.top + r.bottom) / 2;
  const Rect groove{r.left + 3, cy - 2, r.right - 3, cy + 3};
  if (look == Look::Idle) {
    p.FillRoundRect(groove, 2.5, {6, 6, 7}, {14, 14, 16});
    p.StrokeRoundRect(groove, 2.5, 1, {66, 66, 74});
  } else {
    p.GlowRoundRect(groove, 2.5, 2, WithAlpha(pal::kAccent, 110));
    p.FillRoundRect(groove, 2.5, pal::kAccentBright, pal::kAccentDeep);
  }
}

void ElementPainter::ListWell(SkinPainter& p, const Rect& r) {
  const Rect well = r.Inflate(3, 3);
  p.FillRoundRect(well, 5, {25, 25, 25}, {25, 25, 25});
  p.StrokeRoundRect(well, 5, 1, pal::kWellEdge);
}

void ElementPainter::MouseMenuButton(SkinPainter& p, const Rect& r, Look look) {
  DropDown(p, r, look);
  // A small mouse in the middle: this menu inserts mouse clicks.
  const double cx = (r.left + r.right - 22) / 2.0, cy = (r.top + r.bottom) / 2.0;
  const double h = std::max(8.0, r.Height() - 7.0), w = h * 0.66;
  const Rect body{int(cx - w / 2), int(cy - h / 2), int(cx + w / 2), int(cy + h / 2)};
  const Rgba edge = look == Look::Idle ? pal::kIdleMark : pal::kAccentBright;
  p.StrokeRoundRect(body, w / 2, 1.3, edge);
  p.DrawSegment({cx, double(body.top) + 1}, {cx, cy - 1}, 1.2, edge);
}

void ElementPainter::RecorderButton(SkinPainter& p, const Rect& r, Look look, bool record) {
  PushButton(p, r, look, 4);
  const PointF c{r.left + 13.0, (r.top + r.bottom) / 2.0};
  if (record) {
    if (look == Look::Lit) p.GlowCircle(c, 4, 3, WithAlpha(pal::kAccent, 120));
    p.FillCircle(c, 4, look == Look::Idle ? pal::kAccentDeep : pal::kAccentBright);
  } else {
    const Rect square{int(c.x) - 4, int(c.y) - 4, int(c.x) + 4, int(c.y) + 4};
    p.FillRoundRect(square, 1, look == Look::Idle ? pal::kIdleMark : pal::kAccentBright,
                    look == Look::Idle ? pal::kIdleMark : pal::kAccent);
  }
}

}  // namespace skingen
