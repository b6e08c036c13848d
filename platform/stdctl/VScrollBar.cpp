#include "platform/stdctl/VScrollBar.h"

#include <algorithm>

#include "platform/gfx/Color.h"

namespace platform::stdctl {
namespace {

constexpr ColorRef kTrack = MakeColorRef(225, 225, 225);
constexpr ColorRef kFace = MakeColorRef(200, 200, 200);
constexpr ColorRef kFacePressed = MakeColorRef(160, 160, 160);
constexpr ColorRef kEdge = MakeColorRef(130, 130, 130);
constexpr ColorRef kArrow = MakeColorRef(40, 40, 40);
constexpr ColorRef kArrowDisabled = MakeColorRef(160, 160, 160);

// A small filled triangle pointing up (up = true) or down, centred in r.
void DrawArrow(Canvas& canvas, const Rect& r, bool up, ColorRef c) {
  int cx = r.left + r.Width() / 2;
  int half = std::max(1, std::min(r.Width(), r.Height()) / 4);
  int top = r.top + (r.Height() - half) / 2;
  for (int i = 0; i < half; ++i) {
    int row = up ? top + i : top + half - 1 - i;
    canvas.FillRect({cx - i, row, cx + i + 1, row + 1}, c);
  }
}

}  // namespace

void VScrollBar::SetRange(int total, int page, int pos, int maxPos) {
  total_ = std::max(0, total);
  page_ = std::clamp(page, 0, total_);
  maxPos_ = std::max(0, maxPos);
  pos_ = std::clamp(pos, 0, maxPos_);
}

int VScrollBar::ArrowHeight() const { return std::min(kWidth, bar_.Height() / 2); }

Rect VScrollBar::UpArrowRect() const {
  return {bar_.left, bar_.top, bar_.right, bar_.top + ArrowHeight()};
}

Rect VScrollBar::DownArrowRect() const {
  return {bar_.left, bar_.bottom - ArrowHeight(), bar_.right, bar_.bottom};
}

Rect VScrollBar::TrackRect() const {
  return {bar_.left, bar_.top + ArrowHeight(), bar_.right, bar_.bottom - ArrowHeight()};
}

int VScrollBar::ThumbLength() const {
  int track = TrackRect().Height();
  if (total_ <= 0 || maxPos_ <= 0) return track;
  int len = int(int64_t(track) * std::max(page_, 1) / total_);
  return std::clamp(len, std::min(kMinThumb, track), track);
}

Rect VScrollBar::ThumbRect() const {
  Rect track = TrackRect();
  if (maxPos_ <= 0 || track.IsEmpty()) return {};
  int len = ThumbLength();
  int travel = track.Height() - len;
  int top = track.top + int(int64_t(travel) * pos_ / maxPos_);
  return {track.left, top, track.right, top + len};
}

VScrollBar::Part VScrollBar::HitTest(Point p) const {
  if (!bar_.Contains(p)) return Part::None;
  if (UpArrowRect().Contains(p)) return Part::UpArrow;
  if (DownArrowRect().Contains(p)) return Part::DownArrow;
  Rect thumb = ThumbRect();
  if (thumb.IsEmpty()) return Part::None;
  if (thumb.Contains(p)) return Part::Thumb;
  return p.y < thumb.top ? Part::PageUp : Part::PageDown;
}

int VScrollBar::PositionForThumbTop(int thumbTop) const {
  Rect track = TrackRect();
  int travel = track.Height() - ThumbLength();
  if (travel <= 0 || maxPos_ <= 0) return 0;
  int offset = std::clamp(thumbTop - track.top, 0, travel);
  // Round to the nearest position so the thumb lands where it is dropped.
  return std::clamp(int((int64_t(offset) * maxPos_ + travel / 2) / travel), 0, maxPos_);
}

void VScrollBar::Draw(Canvas& canvas, bool enabled, Part pressed) const {
  if (bar_.IsEmpty()) return;
  canvas.FillRect(bar_, kTrack);
  canvas.FillRect({bar_.left, bar_.top, bar_.left + 1, bar_.bottom}, kEdge);
  bool active = enabled && maxPos_ > 0;
  ColorRef arrow = active ? kArrow : kArrowDisabled;
  for (bool up : {true, false}) {
    Rect r = up ? UpArrowRect() : DownArrowRect();
    bool down = pressed == (up ? Part::UpArrow : Part::DownArrow);
    canvas.FillRect(r, down ? kFacePressed : kFace);
    canvas.FrameRect(r, kEdge);
    DrawArrow(canvas, r, up, arrow);
  }
  Rect thumb = ThumbRect();
  if (active && !thumb.IsEmpty()) {
    canvas.FillRect(thumb, pressed == Part::Thumb ? kFacePressed : kFace);
    canvas.FrameRect(thumb, kEdge);
  }
}

}  // namespace platform::stdctl
