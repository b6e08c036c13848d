#pragma once
// Shared by the control tests: an owner window that records what its
// controls tell it, solid and patterned pictures, and pixel helpers.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/headless/Headless.h"
#include "platform/ui/Wnd.h"
#include "tests/support/Geometry.h"

namespace controlstest {

struct Command {
  UINT id = 0;
  UINT code = 0;
  HWND control = nullptr;
  friend bool operator==(const Command&, const Command&) = default;
};

// A top-level window at (100, 100) that keeps every WM_COMMAND, every mouse
// move it gets (forwarded ones included) and every private message. It
// paints its picture, or a plain fill without one.
class Owner : public CWnd {
 public:
  static constexpr platform::Point kOrigin{100, 100};
  static constexpr platform::ColorRef kFill = platform::MakeColorRef(30, 30, 30);

  explicit Owner(platform::Size size = {400, 300}) {
    Create(nullptr, platform::Rect::FromXYWH(kOrigin.x, kOrigin.y, size.cx, size.cy),
           WS_POPUP | WS_VISIBLE);
  }

  std::vector<Command> commands;
  std::vector<MSG> mouseMoves;
  std::vector<MSG> privateMessages;
  platform::Bitmap picture;
  // Called for each private message after it is recorded, to answer it the
  // way a real owner does.
  std::function<void(const MSG&)> onPrivate;

  std::vector<MSG> Private(UINT message) const {
    std::vector<MSG> out;
    for (const MSG& m : privateMessages)
      if (m.message == message) out.push_back(m);
    return out;
  }
  void ClearRecords() {
    commands.clear();
    mouseMoves.clear();
    privateMessages.clear();
  }

 protected:
  bool OnCommand(WPARAM wParam, LPARAM lParam) override {
    commands.push_back({LOWORD(wParam), HIWORD(wParam), HandleFromLParam(lParam)});
    return true;
  }
  void OnPaint(platform::Canvas& canvas) override {
    if (picture.IsEmpty())
      canvas.FillRect(GetClientRect(), kFill);
    else
      canvas.DrawImageUnscaled(picture, 0, 0);
  }
  void OnMouseMove(UINT flags, platform::Point point) override {
    mouseMoves.push_back(Record(WM_MOUSEMOVE, flags, PointToLParam(point)));
    CWnd::OnMouseMove(flags, point);
  }
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message >= WM_USER) {
      privateMessages.push_back(Record(message, wParam, lParam));
      if (onPrivate) onPrivate(privateMessages.back());
      return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
  }

 private:
  MSG Record(UINT message, WPARAM wParam, LPARAM lParam) const {
    MSG m;
    m.hwnd = m_hWnd;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    return m;
  }
};

inline platform::Argb Opaque(platform::ColorRef c) { return platform::ArgbFromColorRef(c); }

inline platform::Bitmap Solid(platform::Size size, platform::ColorRef c) {
  return platform::Bitmap(size.cx, size.cy, Opaque(c));
}

using testsupport::Centre;

// Screen point of a point in a window's client coordinates.
inline platform::Point ScreenPoint(const CWnd& w, platform::Point client) {
  w.ClientToScreen(&client);
  return client;
}

// Bounding box, in the top-level window's coordinates, of the pixels in
// `area` that differ from `background`.
inline platform::Rect InkBounds(platform::Headless& h, HWND top, const platform::Rect& area,
                                platform::ColorRef background) {
  const platform::Argb bg = Opaque(background);
  platform::Rect box;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (h.Pixel(top, x, y) != bg) box = box.Union({x, y, x + 1, y + 1});
  return box;
}

// Number of pixels in `area` that differ from `background`.
inline int InkCount(platform::Headless& h, HWND top, const platform::Rect& area,
                    platform::ColorRef background) {
  const platform::Argb bg = Opaque(background);
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (h.Pixel(top, x, y) != bg) ++n;
  return n;
}

// Whether some pixel of `area` is within `tolerance` of `c` in each channel.
inline bool HasPixelNear(platform::Headless& h, HWND top, const platform::Rect& area,
                         platform::ColorRef c, int tolerance = 0) {
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) {
      const platform::Argb p = h.Pixel(top, x, y);
      if (std::abs(int(platform::ArgbR(p)) - int(platform::GetR(c))) <= tolerance &&
          std::abs(int(platform::ArgbG(p)) - int(platform::GetG(c))) <= tolerance &&
          std::abs(int(platform::ArgbB(p)) - int(platform::GetB(c))) <= tolerance)
        return true;
    }
  return false;
}

}  // namespace controlstest
