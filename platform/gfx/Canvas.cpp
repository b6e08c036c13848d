#include "platform/gfx/Canvas.h"

#include <algorithm>

#include "platform/gfx/Region.h"

namespace platform {

Canvas::Canvas(Bitmap& target) : target_(target) { state_.clip = target.Bounds(); }

void Canvas::Save() { stack_.push_back(state_); }

void Canvas::Restore() {
  if (stack_.empty()) return;
  state_ = stack_.back();
  stack_.pop_back();
}

void Canvas::Translate(int dx, int dy) {
  state_.origin.x += dx;
  state_.origin.y += dy;
}

void Canvas::ClipRect(const Rect& r) { state_.clip = state_.clip.Intersect(ToTarget(r)); }

Rect Canvas::ClipBounds() const {
  if (state_.clip.IsEmpty()) return {};
  return state_.clip.Offset(-state_.origin.x, -state_.origin.y);
}

Argb Canvas::GetPixel(int x, int y) const {
  return target_.GetPixel(x + state_.origin.x, y + state_.origin.y);
}

void Canvas::SetPixel(int x, int y, Argb p) {
  Point t{x + state_.origin.x, y + state_.origin.y};
  if (state_.clip.Contains(t)) target_.Row(t.y)[t.x] = p;
}

void Canvas::FillRect(const Rect& r, ColorRef c) { FillTargetRect(ToTarget(r), ArgbFromColorRef(c)); }

void Canvas::FillRectArgb(const Rect& r, Argb straight) {
  FillTargetRect(ToTarget(r), Premultiply(straight));
}

void Canvas::FillRegion(const Region& region, ColorRef c) {
  for (const Rect& r : region.Rects()) FillRect(r, c);
}

void Canvas::FillTargetRect(const Rect& t, Argb premul) {
  Rect r = t.Intersect(state_.clip);
  if (r.IsEmpty() || ArgbA(premul) == 0) return;
  for (int y = r.top; y < r.bottom; ++y) BlendSpan(target_.Row(y), r.left, r.right, premul);
}

void Canvas::BlendSpan(Argb* row, int x0, int x1, Argb premul) {
  unsigned a = ArgbA(premul);
  if (a == 255) {
    std::fill(row + x0, row + x1, premul);
    return;
  }
  unsigned inv = 255 - a;
  for (int x = x0; x < x1; ++x) {
    Argb d = row[x];
    row[x] = MakeArgb(uint8_t(a + MulDiv255(ArgbA(d), inv)),
                      uint8_t(ArgbR(premul) + MulDiv255(ArgbR(d), inv)),
                      uint8_t(ArgbG(premul) + MulDiv255(ArgbG(d), inv)),
                      uint8_t(ArgbB(premul) + MulDiv255(ArgbB(d), inv)));
  }
}

void Canvas::FrameRect(const Rect&, ColorRef, int) {}
void Canvas::FillLinearGradient(const Rect&, ColorRef, ColorRef, GradientDirection) {}
void Canvas::DrawLine(Point, Point, ColorRef, int) {}
void Canvas::FillEllipse(const Rect&, ColorRef) {}
void Canvas::DrawEllipse(const Rect&, ColorRef, int) {}
void Canvas::DrawImage(const Bitmap&, const Rect&, uint8_t) {}
void Canvas::DrawImage(const Bitmap&, const Rect&, const Rect&, uint8_t) {}
void Canvas::DrawImageUnscaled(const Bitmap&, int, int) {}
void Canvas::DrawImageUnscaled(const Bitmap&, int, int, const Rect&) {}
void Canvas::CopyImage(const Bitmap&, int, int, const Rect&) {}
void Canvas::DrawScaled(const Bitmap&, const Rect&, const Rect&, uint8_t) {}

Size Canvas::MeasureText(const Font&, std::string_view) { return {}; }
void Canvas::DrawText(const Font&, std::string_view, int, int, ColorRef) {}
int Canvas::DrawTextInRect(const Font&, std::string_view, const Rect&, unsigned, ColorRef) { return 0; }
Size Canvas::MeasureTextInRect(const Font&, std::string_view, int, unsigned) { return {}; }

}  // namespace platform
