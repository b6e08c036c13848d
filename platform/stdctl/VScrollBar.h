#pragma once
// The vertical scroll bar a list draws at its right edge: geometry, hit test
// and look. It scrolls in whole items: positions run from 0 to maxPos (the
// list's largest top index) and a page is the number of items in view. The
// list owns the behaviour (what a click on each part does); this class only
// says where the parts are and draws them.

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Geometry.h"

namespace platform::stdctl {

class VScrollBar {
 public:
  static constexpr int kWidth = 16;
  static constexpr int kMinThumb = 10;

  enum class Part { None, UpArrow, DownArrow, PageUp, PageDown, Thumb };

  // `bar` is the bar's rectangle in the list's client coordinates.
  void SetBounds(const Rect& bar) { bar_ = bar; }
  // total: item count; page: items in view; pos: current top index;
  // maxPos: largest top index.
  void SetRange(int total, int page, int pos, int maxPos);

  const Rect& Bounds() const { return bar_; }
  Rect UpArrowRect() const;
  Rect DownArrowRect() const;
  Rect TrackRect() const;
  Rect ThumbRect() const;

  Part HitTest(Point p) const;
  // The position whose thumb top lies at `thumbTop` (client y), clamped to
  // the range; used while the thumb is dragged.
  int PositionForThumbTop(int thumbTop) const;

  // `pressed` is the part held down, drawn sunken.
  void Draw(Canvas& canvas, bool enabled, Part pressed) const;

 private:
  int ArrowHeight() const;
  int ThumbLength() const;

  Rect bar_;
  int total_ = 0;
  int page_ = 0;
  int pos_ = 0;
  int maxPos_ = 0;
};

}  // namespace platform::stdctl
