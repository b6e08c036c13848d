#include "controls/PngHSlider.h"

#include <algorithm>

#include "controls/SliderReports.h"
#include "platform/gfx/Canvas.h"
#include "skin/SkinImages.h"

using platform::Point;
using platform::Rect;

bool CPngHSlider::Create(const std::string& thumbPath, const std::string& disabledThumbPath,
                         CWnd* track, UINT id) {
  if (track == nullptr || m_hWnd != nullptr) return false;
  picture_ = LoadSkinImage(thumbPath);
  disabledPicture_ = disabledThumbPath.empty() ? platform::Bitmap{} : LoadSkinImage(disabledThumbPath);
  width_ = picture_.Width();
  height_ = picture_.Height();
  id_ = id;
  const Rect trackClient = track->GetClientRect();
  trackLeft_ = 0;
  thumbTop_ = 0;
  trackRight_ = trackClient.Width();
  trackHeight_ = trackClient.Height();
  track_ = track->m_hWnd;
  x_ = controls::ThumbLeftForValue(Geometry(), 0);
  if (!CWnd::Create(track, Rect::FromXYWH(x_, thumbTop_, width_, height_),
                    WS_CHILD | WS_VISIBLE | WS_TABSTOP, {}, id))
    return false;
  draggable_ = true;
  enabled_ = track->IsWindowEnabled();
  return true;
}

controls::SliderGeometry CPngHSlider::Geometry() const {
  return {trackLeft_, trackRight_, width_, min_, max_};
}

void CPngHSlider::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
}

void CPngHSlider::SetPos(int value) {
  if (dragging_) return;
  MoveTo(controls::ThumbLeftForValue(Geometry(), value));
}

int CPngHSlider::Value() const { return controls::ValueForThumbLeft(Geometry(), x_); }

void CPngHSlider::MoveTo(int x) {
  x_ = x;
  MoveWindow(x_, thumbTop_, width_, height_);
  Invalidate();
}

void CPngHSlider::Report(UINT message, int value) {
  ::PostMessage(track_, message, controls::PackSliderValue(value), LPARAM(id_));
}

// ---- look ----------------------------------------------------------------------

void CPngHSlider::OnPaint(platform::Canvas& canvas) {
  const platform::Bitmap& picture =
      !enabled_ && !disabledPicture_.IsEmpty() ? disabledPicture_ : picture_;
  if (!picture.IsEmpty()) canvas.DrawImage(picture, Rect{0, 0, width_, height_});
}

void CPngHSlider::OnEnable(bool enable) {
  enabled_ = enable;
  Invalidate();
  CWnd::OnEnable(enable);
}

// ---- dragging ------------------------------------------------------------------

void CPngHSlider::OnLButtonDown(UINT flags, Point point) {
  if (draggable_) {
    SetCapture();
    dragging_ = true;
    grab_ = point;
  }
  CWnd::OnLButtonDown(flags, point);
}

void CPngHSlider::OnMouseMove(UINT flags, Point point) {
  if (dragging_) {
    const int before = x_;
    // The thumb stays on the track; vertical movement is ignored.
    const int rightmost = std::max(trackLeft_, trackRight_ - width_);
    const int x = std::clamp(x_ + point.x - grab_.x, trackLeft_, rightmost);
    if (x != x_) MoveTo(x);
    Report(controls::kSliderValueDragging, controls::ValueForThumbLeft(Geometry(), before));
  }
  CWnd::OnMouseMove(flags, point);
}

void CPngHSlider::OnLButtonUp(UINT flags, Point point) {
  dragging_ = false;
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  lastValue_ = controls::ValueForThumbLeft(Geometry(), x_);
  Report(controls::kSliderValueSet, lastValue_);
  CWnd::OnLButtonUp(flags, point);
}

void CPngHSlider::OnCaptureChanged(HWND newCapture) {
  // A drag whose capture was taken away ends where it is, unreported: the
  // thumb must not follow a mouse whose button is no longer held for it.
  if (newCapture != m_hWnd) dragging_ = false;
  CWnd::OnCaptureChanged(newCapture);
}
