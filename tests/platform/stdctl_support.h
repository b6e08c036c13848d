#pragma once
// Shared by the standard-control tests: a top-level parent window that
// records the notifications its children send, and small geometry helpers.

#include <gtest/gtest.h>

#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/headless/Headless.h"
#include "platform/ui/Wnd.h"
#include "tests/support/Geometry.h"

namespace stdctltest {

struct Notice {
  UINT id = 0;
  UINT code = 0;
  HWND control = nullptr;
  friend bool operator==(const Notice&, const Notice&) = default;
};

// A plain top-level window at (100, 100) that keeps every WM_COMMAND and
// every private message (WM_USER and up) it gets. It paints itself in
// `fill` so pixel checks can tell it from its children.
class RecordingParent : public CWnd {
 public:
  static constexpr platform::Point kOrigin{100, 100};

  explicit RecordingParent(platform::Size size = {400, 300}) {
    Create(nullptr, platform::Rect::FromXYWH(kOrigin.x, kOrigin.y, size.cx, size.cy),
           WS_POPUP | WS_VISIBLE);
  }

  std::vector<Notice> commands;
  std::vector<MSG> privateMessages;
  platform::ColorRef fill = platform::MakeColorRef(200, 40, 40);

  std::vector<Notice> CommandsWithCode(UINT code) const {
    std::vector<Notice> out;
    for (const Notice& n : commands)
      if (n.code == code) out.push_back(n);
    return out;
  }

 protected:
  bool OnCommand(WPARAM wParam, LPARAM lParam) override {
    commands.push_back({LOWORD(wParam), HIWORD(wParam), HandleFromLParam(lParam)});
    return true;
  }
  void OnPaint(platform::Canvas& canvas) override { canvas.FillRect(GetClientRect(), fill); }
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message >= WM_USER) {
      MSG m;
      m.hwnd = m_hWnd;
      m.message = message;
      m.wParam = wParam;
      m.lParam = lParam;
      privateMessages.push_back(m);
      return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
  }
};

// Screen point of a point given in a window's client coordinates.
inline platform::Point ScreenPoint(const CWnd& w, platform::Point client) {
  w.ClientToScreen(&client);
  return client;
}

using testsupport::Centre;

// Screen centre of a window.
inline platform::Point ScreenCentre(const CWnd& w) { return Centre(w.GetWindowRect()); }

// Bounding box, in window coordinates of top-level `top`, of the pixels
// inside `area` that differ from `background`; empty when there are none.
inline platform::Rect InkBounds(platform::Headless& h, HWND top, const platform::Rect& area,
                                platform::ColorRef background) {
  platform::Argb bg = platform::ArgbFromColorRef(background);
  platform::Rect box;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (h.Pixel(top, x, y) != bg) box = box.Union({x, y, x + 1, y + 1});
  return box;
}

}  // namespace stdctltest
