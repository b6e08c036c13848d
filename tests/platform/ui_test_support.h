#pragma once
// Helpers for the window layer's tests: a window that records the messages
// it receives, and filters over the record.

#include <functional>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/headless/Headless.h"
#include "platform/ui/Wnd.h"

namespace uitest {

struct Received {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// Every message any RecordingWnd received, in order, across windows.
inline std::vector<Received>& Log() {
  static std::vector<Received> log;
  return log;
}

// Messages of one number (optionally for one window) from the log.
inline std::vector<Received> Only(UINT message, HWND h = nullptr) {
  std::vector<Received> out;
  for (const Received& r : Log()) {
    if (r.message == message && (!h || r.hwnd == h)) out.push_back(r);
  }
  return out;
}

class RecordingWnd : public CWnd {
 public:
  // Runs before the default handling; returning true stops there (the
  // message counts as handled with result 0).
  std::function<bool(UINT, WPARAM, LPARAM)> onMessage;
  std::function<void(platform::Canvas&)> onPaint;
  std::function<bool(MSG*)> onPreTranslate;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Paint messages carry a canvas pointer only valid now; keep the number.
    Log().push_back({m_hWnd, message, wParam, lParam});
    if (onMessage && onMessage(message, wParam, lParam)) return 0;
    return CWnd::WindowProc(message, wParam, lParam);
  }
  bool PreTranslateMessage(MSG* msg) override {
    return onPreTranslate ? onPreTranslate(msg) : false;
  }

 protected:
  void OnPaint(platform::Canvas& c) override {
    if (onPaint) onPaint(c);
  }
};

inline platform::Rect R(int x, int y, int w, int h) { return platform::Rect::FromXYWH(x, y, w, h); }

}  // namespace uitest
