#pragma once
// The window tree of a window system: the table that turns handles into windows,
// the parent/child and owner relations, rectangles, style bits and texts,
// and the z-order of the top-level windows. It sends no messages but the
// hit test's WM_NCHITTEST; the operations that do (creation, destruction,
// showing, moving) are in CWnd and use the tree for bookkeeping.
//
// Handles carry a generation number next to the slot index, counted for the
// whole process, so a handle of a destroyed window never finds the window
// that reuses its slot, in this tree or in a later window system's.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Region.h"
#include "platform/os/Endpoint.h"
#include "platform/ui/DirtyArea.h"
#include "platform/ui/Messages.h"

class CWnd;

namespace platform {

// What only a top-level window has.
struct TopLevelData {
  Bitmap canvas;                        // the window's pixels
  DirtyArea dirty;                      // window coordinates; empty: clean
  std::optional<Region> shape;          // window coordinates
  std::optional<os::Endpoint> endpoint; // while the window has a title
  HWND lastFocus = nullptr;             // focus to give back on activation
};

struct WindowNode {
  CWnd* wnd = nullptr;
  HWND handle = nullptr;
  HWND parent = nullptr;         // children only
  HWND owner = nullptr;          // top-level windows only (a top-level window)
  std::vector<HWND> children;    // z-order, bottom first
  Rect rect;                     // parent coordinates; screen for a top-level
  DWORD style = 0;
  DWORD exStyle = 0;
  std::string text;
  int id = 0;
  bool minimized = false;
  bool destroying = false;
  std::unique_ptr<TopLevelData> top;  // set for top-level windows

  bool IsTopLevel() const { return top != nullptr; }
  bool Visible() const { return (style & WS_VISIBLE) != 0; }
  bool Enabled() const { return (style & WS_DISABLED) == 0; }
};

class WindowTree {
 public:
  static WindowTree& Get();

  // Adds a node for `wnd` and returns its fresh handle.
  WindowNode& Add(CWnd* wnd);
  // Frees the node's slot; the handle goes stale.
  void Remove(HWND h);
  // The live node of a handle; null for null or stale handles.
  WindowNode* Find(HWND h);
  CWnd* Window(HWND h);

  // Top-level windows, topmost first.
  const std::vector<HWND>& ZOrder() const { return zorder_; }
  void AddTopLevel(HWND h);
  void RemoveTopLevel(HWND h);
  // Moves h to the top, its owned windows above it.
  void Raise(HWND h);

  HWND TopLevelOf(HWND h);
  // h itself, or one of its ancestors, is `ancestor`.
  bool IsSelfOrDescendant(HWND h, HWND ancestor);
  // Screen position of the window's top-left corner.
  Point ScreenOrigin(HWND h);
  // The window's rectangle in its top-level window's coordinates.
  Rect RectInTopLevel(HWND h);
  // Visible itself and every ancestor (and its top-level not minimised when
  // `countMinimized` is false).
  bool IsVisibleChain(HWND h);
  // Deepest visible window under a screen point. Children that answer
  // WM_NCHITTEST with HTTRANSPARENT are passed over. With `forInput`,
  // disabled children are passed over too (their parent gets the input) and
  // a disabled top-level window gives null.
  HWND HitTest(Point screen, bool forInput);

 private:
  friend class WindowSystem;  // owns the one of the process
  WindowTree() = default;
  HWND HitChild(HWND h, Point local, Point screen, bool forInput);

  struct Slot {
    std::unique_ptr<WindowNode> node;
    std::uint32_t generation = 0;  // of the node's handle
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::vector<HWND> zorder_;
};

}  // namespace platform
