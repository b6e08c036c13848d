// The SDL backend under the window tree on a real X server: the pointer
// jumping from a window whose child holds the mouse capture into another
// native window, as it does from a popup menu's item into its sub-menu or
// past the menu's edge. Each window must see the pointer where it really
// is, the capture must be let go once, and the screen must show it.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/os/Clock.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Wnd.h"
#include "tests/sdl/support/SdlOnX.h"

namespace {

using platform::Point;
using platform::Rect;

constexpr platform::ColorRef kIdle = platform::MakeColorRef(0, 0, 200);
constexpr platform::ColorRef kHover = platform::MakeColorRef(200, 0, 0);
constexpr platform::ColorRef kPlain = platform::MakeColorRef(0, 160, 0);

// A plain top-level window that keeps the client points of its moves.
class Plain : public CWnd {
 public:
  std::vector<Point> moves;

 protected:
  void OnMouseMove(UINT flags, Point point) override {
    moves.push_back(point);
    CWnd::OnMouseMove(flags, point);
  }
  void OnPaint(platform::Canvas& canvas) override { canvas.FillRect(GetClientRect(), kPlain); }
};

// A popup menu's item in miniature: it shows a hover look by holding the
// capture while the pointer is over it (a move over it takes the capture, a
// move reported elsewhere lets it go).
class HoverItem : public CWnd {
 public:
  std::vector<Point> moves;  // screen points of every move it got
  bool hover = false;

 protected:
  void OnMouseMove(UINT flags, Point point) override {
    ClientToScreen(&point);
    moves.push_back(point);
    if (::GetCapture() != m_hWnd) {
      if (GetWindowRect().Contains(point)) {
        hover = true;
        SetCapture();
        Invalidate();
        Entered();
      }
    } else if (::WindowFromPoint(point) != m_hWnd) {
      hover = false;
      ::ReleaseCapture();
      Invalidate();
      Left(point);
    }
    CWnd::OnMouseMove(flags, point);
  }
  void OnPaint(platform::Canvas& canvas) override {
    canvas.FillRect(GetClientRect(), hover ? kHover : kIdle);
  }
  virtual void Entered() {}
  virtual void Left(Point) {}
};

// An item with a sub-menu: a window beside the menu with one item of its
// own, shown while the item hovers; it closes when the pointer is on
// neither.
class HoverCell : public HoverItem {
 public:
  Plain sub;
  HoverItem subItem;
  Rect subRect;

 protected:
  void Entered() override {
    if (sub.IsWindow() || !sub.Create(nullptr, subRect, WS_POPUP)) return;
    subItem.Create(&sub, Rect{0, 0, subRect.Width(), 50}, WS_CHILD | WS_VISIBLE);
    sub.ShowWindow(SW_SHOW);
  }
  void Left(Point at) override {
    if (!subRect.Contains(at)) sub.DestroyWindow();
  }
};

class Crossing : public sdltest::SdlOnX {
 protected:
  void SetUp() override {
    SdlOnX::SetUp();
    if (!Ready()) return;
    x->MovePointer({5, 5});  // on no window
  }
  void TearDown() override {
    if (!backend) return;
    cell.sub.DestroyWindow();
    cell.DestroyWindow();
    menu.DestroyWindow();
    main.DestroyWindow();
    SdlOnX::TearDown();
  }

  // Dispatches everything for `ms` milliseconds, sleeping on the backend
  // when there is nothing to do.
  void Pump(int ms) {
    const std::uint64_t end = platform::os::TickCount() + static_cast<std::uint64_t>(ms);
    while (platform::os::TickCount() < end) {
      MSG msg;
      while (::PeekMessage(&msg)) ::DispatchMessage(&msg);
      backend->Wait(10, {});
    }
  }
  // Pumps until `done` holds, at most a few seconds (Xvfb may be slow
  // on a busy machine).
  bool PumpUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 300; ++i) {
      if (done()) return true;
      Pump(20);
    }
    return done();
  }
  bool ScreenShows(Point at, platform::ColorRef color) {
    return PumpUntil([&] { return x->Pixel(at) == platform::ArgbFromColorRef(color); });
  }

  Plain main;
  CWnd menu;
  HoverCell cell;
};

TEST_F(Crossing, PointerLeavingAMenuPastItsEdgeIsSeenWhereItIsAndTheCaptureGoesOnce) {
  // A main window, a menu over it with one item filling its top half, and
  // the item's sub-menu beside the menu, lower down. Each is shown with
  // activation, as the program's popups are.
  const Rect mainRect = Rect::FromXYWH(20, 20, 500, 400);
  const Rect menuRect = Rect::FromXYWH(100, 100, 120, 100);
  cell.subRect = Rect::FromXYWH(220, 140, 100, 100);
  ASSERT_TRUE(main.Create(nullptr, mainRect, WS_POPUP));
  main.ShowWindow(SW_SHOW);
  ASSERT_TRUE(menu.Create(&main, menuRect, WS_POPUP));
  ASSERT_TRUE(cell.Create(&menu, Rect{0, 0, 120, 50}, WS_CHILD | WS_VISIBLE));
  menu.ShowWindow(SW_SHOW);
  const Point onCell{160, 125};
  ASSERT_TRUE(ScreenShows(onCell, kIdle)) << "the windows never showed";

  x->MovePointer({50, 50});
  Pump(100);
  x->MovePointer(onCell);
  ASSERT_TRUE(PumpUntil([&] {
    return cell.sub.IsWindow() && x->Pixel({230, 200}) == platform::ArgbFromColorRef(kPlain);
  })) << "the item's sub-menu never showed";
  EXPECT_TRUE(ScreenShows(onCell, kHover));

  // Six pixels past the menu's right edge, level with the item: on the
  // main window, above the sub-menu.
  const Point past{226, 125};
  const size_t before = cell.moves.size();
  x->MovePointer(past);
  ASSERT_TRUE(PumpUntil([&] {
    return !main.moves.empty() && main.moves.back() != Point{30, 30};
  })) << "the main window saw no move; the item's last move was at ("
      << cell.moves.back().x << ", " << cell.moves.back().y << ")";
  Pump(300);  // whatever the crossing still brings

  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_FALSE(cell.hover);
  EXPECT_FALSE(cell.sub.IsWindow()) << "the sub-menu stays open with the pointer on neither";
  // The item hears of the pointer only where it was: never at its own
  // edge, where a move clamped to the menu window would put it.
  for (size_t i = before; i < cell.moves.size(); ++i) {
    EXPECT_EQ(cell.moves[i], past) << "move " << i - before << " after the jump";
  }
  EXPECT_EQ(main.moves.back(), (Point{past.x - mainRect.left, past.y - mainRect.top}));

  // Settled: nothing goes back and forth while the pointer rests.
  const size_t cellMoves = cell.moves.size(), mainMoves = main.moves.size();
  Pump(300);
  EXPECT_EQ(cell.moves.size(), cellMoves);
  EXPECT_EQ(main.moves.size(), mainMoves);
  EXPECT_TRUE(ScreenShows(onCell, kIdle)) << "the item still shows its hover look";
  EXPECT_EQ(x->Pixel(past), platform::ArgbFromColorRef(kPlain));
}

TEST_F(Crossing, PointerMovingIntoTheSubMenuHoversItsItemOnTheScreen) {
  const Rect mainRect = Rect::FromXYWH(20, 20, 500, 400);
  const Rect menuRect = Rect::FromXYWH(100, 100, 120, 100);
  cell.subRect = Rect::FromXYWH(220, 100, 100, 100);
  ASSERT_TRUE(main.Create(nullptr, mainRect, WS_POPUP));
  main.ShowWindow(SW_SHOW);
  ASSERT_TRUE(menu.Create(&main, menuRect, WS_POPUP));
  ASSERT_TRUE(cell.Create(&menu, Rect{0, 0, 120, 50}, WS_CHILD | WS_VISIBLE));
  menu.ShowWindow(SW_SHOW);
  const Point onCell{160, 125};
  ASSERT_TRUE(ScreenShows(onCell, kIdle)) << "the windows never showed";
  x->MovePointer({50, 50});
  Pump(100);
  x->MovePointer(onCell);
  const Point onSubItem{260, 125};
  ASSERT_TRUE(ScreenShows(onSubItem, kIdle)) << "the item's sub-menu never showed";

  // Into the sub-menu along the item's row, then on within its item.
  x->MovePointer({226, 125});
  Pump(100);
  x->MovePointer(onSubItem);
  EXPECT_TRUE(PumpUntil([&] { return cell.subItem.hover; })) << "the sub-menu's item never hovered";
  EXPECT_TRUE(cell.sub.IsWindow());
  EXPECT_TRUE(ScreenShows(onSubItem, kHover))
      << "the screen shows the sub-menu's item without its hover look";
  EXPECT_TRUE(ScreenShows(onCell, kIdle));
}

}  // namespace
