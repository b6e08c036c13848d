#pragma once
// CPngHSlider: the thumb of a picture slider, a child of its track
// (CPngHSliderBar). It shows the thumb picture (the disabled-thumb picture
// while disabled, when there is one) and is dragged along the track with
// the mouse. While dragging it posts kSliderValueDragging to the track with
// the value of where it was before each move; on release it posts
// kSliderValueSet with the value of where it stopped. The track passes both
// on to its owner.

#include <string>

#include "controls/SliderMath.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Wnd.h"

class CPngHSlider : public CWnd {
 public:
  CPngHSlider() = default;

  using CWnd::Create;
  // Loads both pictures, then creates the thumb as a visible child of
  // `track` at the position of value 0 (clamped to the minimum). The thumb
  // moves between x = 0 and the track's width.
  bool Create(const std::string& thumbPath, const std::string& disabledThumbPath, CWnd* track,
              UINT id);

  void SetRange(int min, int max);
  // Moves the thumb to `value` (a value outside the range means the
  // minimum) and repaints it. Reports nothing. While the user drags the
  // thumb it stays under the pointer: the owner answers each drag report
  // with SetPos of the value before the move, and following that would pull
  // the thumb back one move behind, so a quick drag would end where it began.
  void SetPos(int value);

  // Left edge of the thumb in track coordinates.
  int Left() const { return x_; }
  // The value the thumb stands at.
  int Value() const;
  // The value reported on the last release.
  int LastValue() const { return lastValue_; }

 protected:
  void OnPaint(platform::Canvas& canvas) override;
  void OnLButtonDown(UINT flags, platform::Point point) override;
  void OnMouseMove(UINT flags, platform::Point point) override;
  void OnLButtonUp(UINT flags, platform::Point point) override;
  void OnCaptureChanged(HWND newCapture) override;
  void OnEnable(bool enable) override;

 private:
  controls::SliderGeometry Geometry() const;
  void MoveTo(int x);
  void Report(UINT message, int value);

  int x_ = 0;
  int width_ = 0;
  int height_ = 0;
  UINT id_ = 0;
  platform::Bitmap picture_;
  platform::Bitmap disabledPicture_;
  bool dragging_ = false;
  int trackLeft_ = 0;
  int thumbTop_ = 0;
  int trackRight_ = 0;
  int trackHeight_ = 0;
  platform::Point grab_;
  HWND track_ = nullptr;
  int min_ = 0;
  int max_ = 10;
  bool draggable_ = false;
  bool enabled_ = true;
  int lastValue_ = 0;
};
