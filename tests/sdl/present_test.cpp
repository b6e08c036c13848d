// What the SDL backend puts on a real X server after a paint of several
// dirty rectangles: each rectangle's new pixels, handed over in one update,
// and nothing else changed.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "platform/gfx/Canvas.h"
#include "platform/os/Clock.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Wnd.h"
#include "tests/sdl/support/SdlOnX.h"

namespace {

using platform::Point;
using platform::Rect;

constexpr platform::ColorRef kBack = platform::MakeColorRef(0, 160, 0);
constexpr platform::ColorRef kBefore = platform::MakeColorRef(0, 0, 200);
constexpr platform::ColorRef kAfter = platform::MakeColorRef(200, 0, 0);

class Filled : public CWnd {
 public:
  platform::ColorRef color = kBack;

 protected:
  void OnPaint(platform::Canvas& canvas) override { canvas.FillRect(GetClientRect(), color); }
};

class Present : public sdltest::SdlOnX {
 protected:
  void TearDown() override {
    if (!backend) return;
    window.DestroyWindow();
    SdlOnX::TearDown();
  }

  // Dispatches and waits on the backend until `done` holds, at most a few
  // seconds (Xvfb may be slow on a busy machine).
  bool PumpUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 300; ++i) {
      if (done()) return true;
      MSG msg;
      while (::PeekMessage(&msg)) ::DispatchMessage(&msg);
      backend->Wait(20, {});
    }
    return done();
  }

  Filled window;
};

TEST_F(Present, EveryDirtyRectangleOfOnePaintReachesTheScreen) {
  const Point origin{100, 100};
  ASSERT_TRUE(window.Create(nullptr, Rect::FromXYWH(origin.x, origin.y, 300, 200), WS_POPUP));
  // Three corners far apart, so the paint keeps three rectangles.
  const std::array<Rect, 3> cells = {Rect::FromXYWH(0, 0, 20, 20), Rect::FromXYWH(280, 0, 20, 20),
                                     Rect::FromXYWH(140, 180, 20, 20)};
  std::array<Filled, 3> children;
  for (std::size_t i = 0; i < children.size(); ++i) {
    children[i].color = kBefore;
    ASSERT_TRUE(children[i].Create(&window, cells[i], WS_CHILD | WS_VISIBLE));
  }
  window.ShowWindow(SW_SHOW);
  auto shows = [&](Point client, platform::ColorRef c) {
    return x->Pixel({origin.x + client.x + 5, origin.y + client.y + 5}) == platform::ArgbFromColorRef(c);
  };
  ASSERT_TRUE(PumpUntil([&] { return shows({0, 0}, kBefore) && shows({140, 180}, kBefore); }));

  for (Filled& child : children) {
    child.color = kAfter;
    child.Invalidate();
  }
  EXPECT_TRUE(PumpUntil([&] {
    for (const Rect& r : cells)
      if (!shows({r.left, r.top}, kAfter)) return false;
    return true;
  }));
  EXPECT_TRUE(shows({140, 80}, kBack)) << "between the rectangles";
  for (Filled& child : children) child.DestroyWindow();
}

}  // namespace
