// Canvas: measuring and drawing text. Lines are rendered to coverage masks
// by FontCache and blended here in the text colour, turned for 90 and 270
// degree fonts.

#include <algorithm>
#include <cstring>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/FontCache.h"
#include "platform/gfx/PixelOps.h"
#include "platform/gfx/TextLayout.h"
#include "platform/gfx/Utf8.h"

namespace platform {

namespace {

int Orientation(const Font& f) { return f.orientation == 900 || f.orientation == 2700 ? f.orientation : 0; }

}  // namespace

Size Canvas::MeasureText(const Font& font, std::string_view utf8) {
  FontCache& fc = FontCache::Instance();
  return {fc.TextWidth(font, DecodeUtf8(utf8)), fc.Metrics(font).Height()};
}

Font Canvas::DeviceFont(const Font& font) const {
  Font device = font;
  if (!scale_.IsOne()) device.height = scale_.ToDevice(font.height == 0 ? 16 : font.height);
  return device;
}

void Canvas::DrawText(const Font& font, std::string_view utf8, int x, int y, ColorRef c) {
  DrawMask(FontCache::Instance().Render(DeviceFont(font), DecodeUtf8(utf8)), x, y, Orientation(font), c);
}

void Canvas::DrawMask(const TextMask& m, int x, int y, int o, ColorRef c) {
  if (m.alpha.empty()) return;
  const Argb color = ArgbFromColorRef(c);
  // Mask pixel (mx, my) is at (u, v) = (mx - cellX, my - cellY) in text
  // space, u along the reading direction, v downwards from the cell top.
  // Bounding box of the mask in target pixels, per orientation:
  //   0:    (x + u,         y + v)
  //   900:  (x + v,         y - 1 - u)   reads upwards
  //   2700: (x - 1 - v,     y + u)       reads downwards
  const Point org = scale_.ToDevice(Point{x + state_.origin.x, y + state_.origin.y});
  Rect box;
  if (o == 0)
    box = Rect::FromXYWH(org.x - m.cellX, org.y - m.cellY, m.width, m.height);
  else if (o == 900)
    box = {org.x - m.cellY, org.y - (m.width - m.cellX), org.x - m.cellY + m.height, org.y + m.cellX};
  else
    box = {org.x + m.cellY - m.height, org.y - m.cellX, org.x + m.cellY, org.y - m.cellX + m.width};
  const Rect vis = box.Intersect(state_.clip);
  if (vis.IsEmpty()) return;
  if (o == 0) {  // the common case without per-pixel mapping
    for (int ty = vis.top; ty < vis.bottom; ++ty) {
      Argb* row = target_.Row(ty);
      const uint8_t* a = m.alpha.data() + size_t(ty - box.top) * size_t(m.width);
      // Most coverage is zero (between and around strokes): runs of four
      // zero bytes are skipped at once; inside a run no branch is taken, a
      // zero coverage scales the colour to 0 and leaves the pixel as it was.
      int tx = vis.left;
      while (tx < vis.right) {
        if (tx + 4 <= vis.right) {
          uint32_t four;
          std::memcpy(&four, a + (tx - box.left), 4);
          if (four == 0) {
            tx += 4;
            continue;
          }
        }
        const int end = std::min(tx + 4, vis.right);
        for (; tx < end; ++tx) {
          const Argb s = pixel::Scale(color, a[tx - box.left]);
          row[tx] = s + pixel::Scale(row[tx], 255 - (s >> 24));
        }
      }
    }
    return;
  }
  for (int ty = vis.top; ty < vis.bottom; ++ty) {
    Argb* row = target_.Row(ty);
    for (int tx = vis.left; tx < vis.right; ++tx) {
      int mx, my;
      if (o == 0) {
        mx = tx - box.left;
        my = ty - box.top;
      } else if (o == 900) {
        mx = box.bottom - 1 - ty;
        my = tx - box.left;
      } else {
        mx = ty - box.top;
        my = box.right - 1 - tx;
      }
      const unsigned a = m.alpha[size_t(my) * size_t(m.width) + size_t(mx)];
      if (a) row[tx] = pixel::Over(row[tx], a == 255 ? color : pixel::Scale(color, a));
    }
  }
}

int Canvas::DrawTextInRect(const Font& font, std::string_view utf8, const Rect& r, unsigned flags,
                           ColorRef c) {
  Font flat = font;
  flat.orientation = 0;
  const Font deviceFlat = DeviceFont(flat);
  const std::u32string text = DecodeUtf8(utf8);
  const std::vector<TextLine> lines = TextLayout::Lines(flat, text, r.Width(), r.Height(), flags);
  const int lineH = FontCache::Instance().Metrics(flat).Height();
  const int total = lineH * int(lines.size());
  int y = r.top;
  if (flags & kTextSingleLine) {
    if (flags & kTextVCenter)
      y = r.top + (r.Height() - total) / 2;
    else if (flags & kTextBottom)
      y = r.bottom - total;
  }

  SaveGuard guard(*this);
  if (!(flags & kTextNoClip)) ClipRect(r);
  for (const TextLine& line : lines) {
    int x = r.left;
    if (flags & kTextCenter)
      x = r.left + (r.Width() - line.width) / 2;
    else if (flags & kTextRight)
      x = r.right - line.width;
    DrawMask(FontCache::Instance().Render(deviceFlat, line.text), x, y, 0, c);
    y += lineH;
  }
  return total;
}

Size Canvas::MeasureTextInRect(const Font& font, std::string_view utf8, int width, unsigned flags) {
  Font flat = font;
  flat.orientation = 0;
  const std::vector<TextLine> lines =
      TextLayout::Lines(flat, DecodeUtf8(utf8), width, 1 << 30, flags);
  int w = 0;
  for (const TextLine& l : lines) w = std::max(w, l.width);
  return {w, FontCache::Instance().Metrics(flat).Height() * int(lines.size())};
}

}  // namespace platform
