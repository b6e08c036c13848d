#include "macros/controls/MacroDisplay.h"

#include <algorithm>

#include "macros/controls/DisplayLayout.h"
#include "macros/controls/MacroPictures.h"
#include "platform/gfx/Canvas.h"
#include "platform/stdctl/StdLook.h"
#include "skin/TextCodec.h"

using platform::Bitmap;
using platform::Canvas;
using platform::Rect;

namespace {

constexpr int kRowGap = 2;       // between rows
constexpr int kMarkerDrop = 2;   // markers sit this far below the row top

Bitmap PictureCopy(int number) {
  const Bitmap* picture = macros::MacroPicture(number);
  return picture ? *picture : Bitmap();
}

}  // namespace

int CMacroDisplay::OnCreate() {
  caret_ = PictureCopy(macros::kPictureCaretMarker);
  bar_ = PictureCopy(macros::kPictureBarMarker);
  return CCustomControl::OnCreate();
}

void CMacroDisplay::SetDisplayText(std::string_view text) {
  text_ = std::string(text);
  Redraw();
}

void CMacroDisplay::SetRowHighlight(bool on) {
  highlight_ = on;
  Redraw();
}

void CMacroDisplay::Redraw() {
  if (!m_hWnd) return;
  Invalidate(false);
  UpdateWindow();
}

bool CMacroDisplay::OnEraseBkgnd(Canvas&) { return true; }

void CMacroDisplay::OnPaint(Canvas& canvas) {
  const platform::Font font = platform::stdctl::StdLook::DefaultFont();
  const int h = std::max(Canvas::MeasureText(font, "A").cy, caret_.Height());
  const int lineHeight = h + kRowGap;
  const Rect client = GetClientRect();

  auto marker = [this](char32_t ch) -> const Bitmap* {
    if (ch == U'^') return &caret_;
    if (ch == U'|') return &bar_;
    return nullptr;
  };
  auto utf8 = [](char32_t ch) {
    std::string s;
    skin::AppendUtf8(s, ch);
    return s;
  };
  const macros::DisplayLayout layout =
      macros::LayOutDisplayText(text_, client.Width(), [&](char32_t ch) {
        if (const Bitmap* b = marker(ch)) return b->Width();
        return Canvas::MeasureText(font, utf8(ch)).cx;
      });

  canvas.FillRect(client, kBackground);
  if (highlight_) {
    const int rows = std::min<int>(kHighlightRows, int(layout.rowEnds.size()));
    for (int i = 0; i < rows; ++i) {
      const int end = layout.rowEnds[size_t(i)];
      if (end < 0) continue;
      const int top = 1 + i * lineHeight;
      canvas.FillRect({1, top, end + 1, top + h}, kHighlight);
    }
  }
  for (const macros::DisplayCell& cell : layout.cells) {
    const int top = cell.row * lineHeight;
    if (const Bitmap* b = marker(cell.ch))
      canvas.DrawImageUnscaled(*b, cell.x, top + kMarkerDrop);
    else
      canvas.DrawText(font, utf8(cell.ch), cell.x, top, kTextColor);
  }
}
