#pragma once
// CPngHSliderBar: a horizontal slider drawn entirely from pictures. The
// track is a child of its owner that paints a piece of the page picture
// (and, left of the thumb, a fill picture) and reacts to clicks; its thumb
// (CPngHSlider) is its own child and is dragged with the mouse. The slider
// works in whole values from a minimum to a maximum (0 and 10 until set)
// and reports to its owner with kSliderValueDragging and kSliderValueSet
// (SliderReports.h), value in wParam, the slider's identifier in lParam.
// A click on the track beside the thumb moves the thumb there and reports
// the value on the press and again on the release. The wheel over the
// slider, and the owner's Step for the arrow keys, move the thumb one value
// and report it as a release does.

#include <string>

#include "controls/PngHSlider.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Wnd.h"

class CPngHSliderBar : public CWnd {
 public:
  CPngHSliderBar() = default;

  using CWnd::Create;
  // A visible track at `rect` (owner coordinates) with its thumb at the
  // minimum. The pictures are files (PNG, JPEG or BMP); a missing one is
  // noted once on standard error and leaves that picture empty.
  bool Create(const std::string& thumbPath, const std::string& disabledThumbPath,
              const platform::Rect& rect, CWnd* owner, UINT id);

  // The track picture becomes the rectangle (left, top, width, height) of
  // `picture`; there is no fill picture.
  void SetTrackImage(int left, int top, int width, int height, const platform::Bitmap& picture);
  // The same for the track picture and the fill picture shown left of the
  // thumb.
  void SetTrackImages(int left, int top, int width, int height, const platform::Bitmap& track,
                      const platform::Bitmap& fill);

  void SetRange(int min, int max);
  // Moves the thumb (a value outside the range means the minimum) and
  // redraws the track. Reports nothing.
  void SetPos(int value);

  // The value the thumb stands at.
  int GetPos() const { return thumb_.Value(); }
  // Moves the thumb by `steps` values, kept in the range, and reports the
  // new value with kSliderValueSet. Nothing when disabled or when the thumb
  // is already at that end.
  void Step(int steps);

  UINT SliderId() const { return id_; }
  platform::Size ThumbSize() const { return {thumbWidth_, thumbHeight_}; }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate() override;
  void OnPaint(platform::Canvas& canvas) override;
  void OnLButtonDown(UINT flags, platform::Point point) override;
  void OnLButtonUp(UINT flags, platform::Point point) override;
  void OnEnable(bool enable) override;
  bool OnMouseWheel(UINT flags, short delta, platform::Point screenPoint) override;

 private:
  void ClickAt(platform::Point point);

  int lastMouseX_ = 0;
  UINT id_ = 0;
  platform::Bitmap trackPicture_;
  platform::Bitmap fillPicture_;
  int thumbWidth_ = 0;
  int thumbHeight_ = 0;
  std::string thumbPath_;
  std::string disabledThumbPath_;
  platform::Rect rect_;  // in the owner's coordinates
  HWND owner_ = nullptr;
  int min_ = 0;
  int max_ = 10;
  CPngHSlider thumb_;
};
