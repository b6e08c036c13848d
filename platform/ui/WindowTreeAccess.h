#pragma once
// The tree's way into CWnd's private parts: message delivery with the
// current-message bookkeeping and the creation and destruction hooks.
// Only the window layer's own sources include this.

#include "platform/ui/WindowTree.h"
#include "platform/ui/Wnd.h"

namespace platform {

class WindowTreeAccess {
 public:
  static LRESULT Deliver(CWnd* w, UINT message, WPARAM wParam, LPARAM lParam) {
    return w->Dispatch(message, wParam, lParam);
  }
  static void PreSubclassWindow(CWnd* w) { w->PreSubclassWindow(); }
  static void PostNcDestroy(CWnd* w) { w->PostNcDestroy(); }
};

// Creation shared by CWnd::Create/CreateEx (Wnd.cpp).
bool CreateWindowFor(CWnd* self, DWORD exStyle, std::string_view text, DWORD style,
                     const Rect& rect, CWnd* parent, UINT id);
// Destroys h: children and owned windows first, then WM_DESTROY, then the
// node; PostNcDestroy only when `notifyObject` (not from ~CWnd).
void DestroyWindowTree(HWND h, bool notifyObject);
// Binds (or drops, for an empty title) the endpoint of a top-level window
// after its text changed.
void RebindEndpoint(WindowNode& n);
// A canvas for a window of that size.
// The pixels of a top-level window of rectangle r, at the backend's scale.
Bitmap CanvasFor(const Rect& r);
// Makes the calling thread the user-interface thread if none is set yet.
void NoteUiThread();
// Paints what changed before a save's flush (the hook the window system
// gives the file layer).
void ShowChangesBeforeFlush();

}  // namespace platform
