#pragma once
// CCustomControl: a plain child window for controls that draw everything
// themselves; its creation does only the window's default creation.

#include "platform/ui/Wnd.h"

class CCustomControl : public CWnd {
 public:
  CCustomControl() = default;

  // A visible child of `parent` at `rect` (parent coordinates).
  bool Create(CWnd* parent, const platform::Rect& rect, UINT id = 0,
              DWORD style = WS_CHILD | WS_VISIBLE) {
    return CWnd::Create(parent, rect, style | WS_CHILD, {}, id);
  }
};
