#pragma once
// Generated painting. Invalidate() adds part of a window to the dirty
// rectangles of its top-level window (DirtyArea); a window not shown marks
// nothing. When the loop is idle, each visible top-level window with dirty
// rectangles is composed into its canvas, one rectangle at a time: the
// window's erase and paint handlers, then each visible child in z-order
// that meets the rectangle, every one clipped to itself, to its parents and
// to the rectangle, with the origin at its own top-left. Children are drawn
// over their parent's picture, so a window that paints only part of itself
// shows what lies below. Each rectangle is then handed to the backend.

#include "platform/gfx/Geometry.h"
#include "platform/ui/Messages.h"

namespace platform {

class Canvas;

class WindowPainter {
 public:
  static WindowPainter& Get();

  // r: client coordinates of h; null: the whole window.
  void Invalidate(HWND h, const Rect* r);
  bool AnyDirty();
  // Paints every visible dirty top-level window; true when one was painted.
  bool PaintDirty();
  // Paints h's top-level window now if it is dirty and visible.
  void PaintNow(HWND h);

 private:
  friend class WindowSystem;  // owns the one of the process
  WindowPainter() = default;
  void PaintTopLevel(HWND top);
  void PaintWindow(Canvas& canvas, HWND h);
};

}  // namespace platform
