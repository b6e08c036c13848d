#include "controls/PngHSliderBar.h"

#include <algorithm>

#include "controls/SliderMath.h"
#include "controls/SliderReports.h"
#include "platform/gfx/Canvas.h"
#include "skin/SkinImages.h"

using platform::Point;
using platform::Rect;

bool CPngHSliderBar::Create(const std::string& thumbPath, const std::string& disabledThumbPath,
                            const Rect& rect, CWnd* owner, UINT id) {
  if (owner == nullptr || m_hWnd != nullptr) return false;
  const platform::Size thumb = LoadSkinImage(thumbPath).GetSize();
  thumbWidth_ = thumb.cx;
  thumbHeight_ = thumb.cy;
  thumbPath_ = thumbPath;
  disabledThumbPath_ = disabledThumbPath;
  rect_ = rect;
  owner_ = owner->m_hWnd;
  id_ = id;
  return CWnd::Create(owner, rect, WS_CHILD | WS_VISIBLE, {}, id);
}

int CPngHSliderBar::OnCreate() {
  if (!thumb_.Create(thumbPath_, disabledThumbPath_, this, id_)) return -1;
  thumb_.SetRange(min_, max_);
  return 0;
}

void CPngHSliderBar::SetTrackImage(int left, int top, int width, int height,
                                   const platform::Bitmap& picture) {
  trackPicture_ = CutButtonImage(picture, Rect::FromXYWH(left, top, width, height));
  fillPicture_ = {};
  Invalidate();
}

void CPngHSliderBar::SetTrackImages(int left, int top, int width, int height,
                                    const platform::Bitmap& track, const platform::Bitmap& fill) {
  const Rect r = Rect::FromXYWH(left, top, width, height);
  trackPicture_ = CutButtonImage(track, r);
  fillPicture_ = CutButtonImage(fill, r);
  Invalidate();
}

void CPngHSliderBar::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
  thumb_.SetRange(min, max);
}

void CPngHSliderBar::SetPos(int value) {
  thumb_.SetPos(value);
  Invalidate();
}

LRESULT CPngHSliderBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The thumb's reports go on to the owner under the track's identifier.
  if (message == controls::kSliderValueDragging || message == controls::kSliderValueSet) {
    // The fill left of the thumb follows it: the thumb moved.
    if (!fillPicture_.IsEmpty()) Invalidate();
    ::PostMessage(owner_, message, wParam, LPARAM(id_));
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

void CPngHSliderBar::OnPaint(platform::Canvas& canvas) {
  const Rect client = GetClientRect();
  if (!trackPicture_.IsEmpty()) canvas.DrawImage(trackPicture_, client);
  if (!fillPicture_.IsEmpty()) {
    // Left of the thumb the track shows the fill picture, unscaled.
    const Rect filled{0, 0, thumb_.Left() + 1, fillPicture_.Height()};
    canvas.DrawImageUnscaled(fillPicture_, 0, 0, filled);
  }
}

void CPngHSliderBar::ClickAt(Point point) {
  lastMouseX_ = point.x;
  const int x = point.x + rect_.left;  // in the owner's coordinates
  const int value = controls::ValueForTrackClick(x, rect_.left, rect_.right, min_, max_);
  SetPos(value);
  ::PostMessage(owner_, controls::kSliderValueSet, controls::PackSliderValue(value), LPARAM(id_));
}

void CPngHSliderBar::OnLButtonDown(UINT flags, Point point) {
  ClickAt(point);
  CWnd::OnLButtonDown(flags, point);
}

void CPngHSliderBar::OnLButtonUp(UINT flags, Point point) {
  ClickAt(point);
  CWnd::OnLButtonUp(flags, point);
}

void CPngHSliderBar::OnEnable(bool enable) {
  thumb_.EnableWindow(enable);
  CWnd::OnEnable(enable);
}

void CPngHSliderBar::Step(int steps) {
  if (!IsWindowEnabled()) return;
  const int now = GetPos();
  const int next = std::clamp(now + steps, min_, max_);
  if (next == now) return;
  SetPos(next);
  ::PostMessage(owner_, controls::kSliderValueSet, controls::PackSliderValue(next), LPARAM(id_));
}

bool CPngHSliderBar::OnMouseWheel(UINT, short delta, Point) {
  // One value per notch; away from the user is up.
  if (delta != 0) Step(delta > 0 ? std::max(1, delta / WHEEL_DELTA) : std::min(-1, delta / WHEEL_DELTA));
  return true;
}
