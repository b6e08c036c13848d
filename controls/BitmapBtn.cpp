#include "controls/BitmapBtn.h"

#include "controls/CaptionLayout.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Font.h"
#include "platform/stdctl/ControlSupport.h"
#include "skin/CaptionFace.h"
#include "skin/SkinImages.h"

using controls::BtnFace;
using platform::Canvas;
using platform::Point;
using platform::Rect;

namespace {

bool LeftButtonHeld() { return GetKeyState(int(VK_LBUTTON)) < 0; }

}  // namespace

bool CBitmapBtn::Create(CWnd* parent, const Rect& rect, UINT id) {
  return CButton::Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, rect, parent, id);
}

void CBitmapBtn::PreSubclassWindow() {
  // Always owner-drawn, never reached by Tab.
  ModifyStyle(BS_TYPEMASK | WS_TABSTOP, BS_OWNERDRAW);
  CButton::PreSubclassWindow();
}

// ---- set-up ------------------------------------------------------------------

void CBitmapBtn::SetStateImages(int left, int top, int width, int height,
                                const platform::Bitmap* normal, const platform::Bitmap* over,
                                const platform::Bitmap* down, const platform::Bitmap* disabled) {
  const Rect r = Rect::FromXYWH(left, top, width, height);
  const platform::Bitmap* sources[controls::kBtnFaceCount] = {normal, over, down, disabled};
  std::array<platform::Bitmap, controls::kBtnFaceCount> images;
  for (int i = 0; i < controls::kBtnFaceCount; ++i)
    images[size_t(i)] = sources[i] ? CutButtonImage(*sources[i], r) : platform::Bitmap{};
  SetStateImages(std::move(images));
}

void CBitmapBtn::SetStateImages(std::array<platform::Bitmap, controls::kBtnFaceCount> images) {
  images_ = std::move(images);
  ModifyStyle(WS_BORDER | WS_TABSTOP, 0);
}

void CBitmapBtn::SetCaption(std::string_view text, int xOffset, int orientation) {
  // Pages set every caption again after each change; only a different one
  // is worth a repaint.
  if (text == caption_ && xOffset == xOffset_ && orientation == orientation_) return;
  caption_ = std::string(text);
  xOffset_ = xOffset;
  orientation_ = orientation;
  Invalidate();
}

void CBitmapBtn::SetFontHeight(int height) {
  if (height == fontHeight_) return;
  fontHeight_ = height;
  if (!caption_.empty()) Invalidate();
}

void CBitmapBtn::SetCheck(int checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Invalidate();
}

void CBitmapBtn::SetCaptionBox(int left, int top, int right, int bottom) {
  const Rect box{left, top, right, bottom};
  if (singleLineBox_ && box == captionBox_) return;
  captionBox_ = box;
  singleLineBox_ = 1;
  if (!caption_.empty()) Invalidate();
}

void CBitmapBtn::SetWrappedCaptionBox(int left, int top, int right, int bottom) {
  const Rect box{left, top, right, bottom};
  if (wrappedBox_ && box == captionBox_) return;
  captionBox_ = box;
  wrappedBox_ = 1;
  if (!caption_.empty()) Invalidate();
}

LRESULT CBitmapBtn::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The check state is ours, not the platform button's.
  if (message == BM_GETCHECK) return checked_;
  if (message == BM_SETCHECK) {
    SetCheck(int(wParam));
    return 0;
  }
  return CButton::WindowProc(message, wParam, lParam);
}

// ---- drawing -------------------------------------------------------------------

void CBitmapBtn::DrawItem(DRAWITEMSTRUCT& dis) {
  if (dis.canvas == nullptr) return;
  Canvas& canvas = *dis.canvas;
  const Rect client = GetClientRect();
  controls::BtnFaceInputs state;
  state.toggle = toggle_ != 0;
  state.checked = checked_ != 0;
  state.pressed = (dis.itemState & ODS_SELECTED) != 0;
  state.hover = hover_ != 0;
  state.enabled = (dis.itemState & ODS_DISABLED) == 0;
  const auto face = size_t(controls::ChooseBtnFace(state));

  const platform::Bitmap& image = images_[face];
  if (!image.IsEmpty()) canvas.DrawImage(image, client);
  if (!caption_.empty()) DrawCaption(canvas, client, colors_[face]);
}

void CBitmapBtn::DrawCaption(Canvas& canvas, const Rect& client, platform::ColorRef color) {
  platform::Font font;
  font.faceName = CaptionFaceName();
  font.height = fontHeight_;
  font.weight = 400;
  font.orientation = controls::CaptionEscapement(orientation_);

  constexpr unsigned kBoxFlags = platform::kTextCenter | platform::kTextVCenter |
                                 platform::kTextWordBreak | platform::kTextNoClip |
                                 platform::kTextEndEllipsis;
  if (wrappedBox_) {
    canvas.DrawTextInRect(font, caption_, captionBox_, kBoxFlags, color);
  } else if (singleLineBox_) {
    canvas.DrawTextInRect(font, caption_, captionBox_, kBoxFlags | platform::kTextSingleLine, color);
  } else {
    const platform::Size extent = Canvas::MeasureText(font, caption_);
    Point at = controls::CaptionOrigin(client.Width(), client.Height(), extent, orientation_);
    if (xOffset_ != 0) at.x = xOffset_;
    canvas.DrawText(font, caption_, at.x, at.y, color);
  }
}

bool CBitmapBtn::OnEraseBkgnd(Canvas&) { return true; }  // the drawing covers the button

// ---- mouse and focus -----------------------------------------------------------

void CBitmapBtn::OnMouseMove(UINT flags, Point point) {
  CButton::OnMouseMove(flags, point);
  const bool held = LeftButtonHeld();
  // A drag that began elsewhere: no hover look and nothing passed on.
  if (held && hover_ == 0) return;

  Point screen = point;
  ClientToScreen(&screen);
  if (::GetCapture() != m_hWnd && ::GetActiveWindow() != nullptr && GetParentHwnd() != nullptr) {
    hover_ = 1;
    SetCapture();
    Invalidate();
  } else {
    // No window at all under the pointer is the bare desktop: the pointer
    // has left the button as surely as over another window.
    if (::WindowFromPoint(screen) != m_hWnd) {
      if (hover_ == 1) {
        hover_ = 0;
        Invalidate();
      }
      if (!held && ::GetCapture() == m_hWnd) ::ReleaseCapture();
    }
  }
  if (HWND parent = GetParentHwnd()) ::PostMessage(parent, WM_MOUSEMOVE, flags, PointToLParam(screen));
}

void CBitmapBtn::OnLButtonUp(UINT flags, Point point) {
  if (toggle_ == 0) {
    CButton::OnLButtonUp(flags, point);
    return;
  }
  Toggle();
}

void CBitmapBtn::Toggle() {
  // A check button reports the click itself; the platform's release (and
  // its own click) is skipped.
  checked_ = checked_ ? 0 : 1;
  Invalidate();
  platform::stdctl::NotifyParent(*this, BN_CLICKED);  // may destroy the button
}

void CBitmapBtn::SetHighlight(bool on) {
  if ((hover_ != 0) == on) return;
  hover_ = on ? 1 : 0;
  Invalidate();
}

void CBitmapBtn::Press() {
  if (!IsWindowEnabled()) return;
  if (toggle_ != 0)
    Toggle();
  else
    Click();
}

void CBitmapBtn::OnKillFocus(HWND newFocus) {
  CButton::OnKillFocus(newFocus);
  hover_ = 0;
  Invalidate();
}

void CBitmapBtn::OnCaptureChanged(HWND newCapture) {
  if (hover_ == 1) {
    // Only a capture still ours is let go: the window that just took the
    // capture keeps it.
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    // Without the capture no move tells us when the pointer goes (a click's
    // release frees it, and the next move may already be far away): ask
    // for a mouse-leave instead.
    TRACKMOUSEEVENT tme;
    tme.hwndTrack = m_hWnd;
    ::TrackMouseEvent(&tme);
    Invalidate();
  }
  CButton::OnCaptureChanged(newCapture);
}

void CBitmapBtn::OnMouseLeave() {
  // While the capture is ours the moves themselves end the hover look.
  if (hover_ == 1 && ::GetCapture() != m_hWnd) {
    hover_ = 0;
    Invalidate();
  }
  CButton::OnMouseLeave();
}
