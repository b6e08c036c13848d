// The SDL backend on a real X server (Xvfb started for this test binary):
// pixels on screen, moving, shapes, input and waiting.

#include "platform/sdl/SdlBackend.h"

#include <deque>

#include "platform/os/Clock.h"
#include "platform/os/Endpoint.h"
#include "platform/os/Process.h"

#include "os_test_support.h"

#include "tests/support/System.h"
#include "tests/support/XServerSession.h"

// SDL's desktop-bus helper keeps a buffer for the life of the process; that
// is the system library's business, not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

using platform::BackendEvent;
using platform::Bitmap;
using platform::NativeWindowParams;
using platform::Rect;
using platform::sdl::SdlBackend;

constexpr int kScreenW = 640, kScreenH = 480;

// An Xvfb of its own for this binary.
testsupport::XServerSession* server = nullptr;

class SdlBackendTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server = new testsupport::XServerSession;
    // No reset when the last client goes: a test sets resources on the
    // root window for the backends it makes one after the other.
    if (server->Start({.width = kScreenW, .height = kScreenH, .noReset = true}))
      testsupport::sys::SetEnv("DISPLAY", server->Display());
  }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }
  void SetUp() override {
    if (!server->Running()) GTEST_SKIP() << "Xvfb could not be started: " << server->Error();
    backend = SdlBackend::Create();
    ASSERT_TRUE(backend) << SDL_GetError();
  }

  HWND Handle(std::uintptr_t n) { return reinterpret_cast<HWND>(n); }

  void Open(HWND window, const Rect& rect, const Bitmap& pixels) {
    NativeWindowParams params;
    params.window = window;
    params.screenRect = rect;
    params.style = WS_POPUP;
    params.title = "test window";
    backend->CreateNative(params);
    backend->ShowNative(window, true, true);
    // The backend keeps drawing from what it was given (the tree owns its
    // windows' pictures): the fixture keeps each one alive.
    const Bitmap& kept = presented.emplace_back(pixels);
    backend->Present(window, kept, kept.Bounds());
    Settle();
  }

  // Lets the server and SDL catch up, keeping every backend event seen.
  void Settle(int ms = 150) {
    const std::uint64_t end = platform::os::TickCount() + ms;
    while (platform::os::TickCount() < end) {
      backend->Wait(10, {});
      BackendEvent e;
      while (backend->PollEvent(e)) events.push_back(e);
    }
  }

  // The screen as 8-bit RGB, read from the server itself.
  static std::string Screen() {
    return platform::os::RunAndCapture({"import", "-window", "root", "-depth", "8", "rgb:-"}).value_or("");
  }
  static platform::Argb PixelAt(const std::string& screen, int x, int y) {
    std::size_t at = (static_cast<std::size_t>(y) * kScreenW + x) * 3;
    if (at + 2 >= screen.size()) return 0xDEADBEEF;
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(screen[at + i]); };
    return platform::MakeArgb(255, byte(0), byte(1), byte(2));
  }

  struct Expected {
    int x, y;
    platform::Argb color;
  };
  // Waits (up to a few seconds, the server may be slow under load) until
  // the screen shows every expected colour; empty when it did, else what
  // was seen instead.
  std::string ScreenMismatch(std::vector<Expected> expected) {
    std::string seen;
    ostest::WaitUntil([&] {
      Settle(20);
      const std::string screen = Screen();
      seen.clear();
      for (const Expected& e : expected) {
        const platform::Argb got = PixelAt(screen, e.x, e.y);
        if (got != e.color) {
          char text[64];
          std::snprintf(text, sizeof text, "(%d,%d) is %08X not %08X; ", e.x, e.y, got, e.color);
          seen += text;
        }
      }
      return seen.empty();
    });
    return seen;
  }

  // Pumps until `done` holds for the events seen so far (or time is up).
  bool SettleUntil(const std::function<bool()>& done) {
    return ostest::WaitUntil([&] {
      Settle(20);
      return done();
    });
  }
  int Count(BackendEvent::Type type) const {
    int n = 0;
    for (const BackendEvent& e : events) n += e.type == type;
    return n;
  }

  static Bitmap TwoColors(int w, int h) {
    Bitmap b(w, h, 0xFFFF0000);
    for (int y = 0; y < h; ++y)
      for (int x = w / 2; x < w; ++x) b.SetPixel(x, y, 0xFF0000FF);
    return b;
  }

  const BackendEvent* Find(BackendEvent::Type type) const {
    for (const BackendEvent& e : events)
      if (e.type == type) return &e;
    return nullptr;
  }

  std::deque<Bitmap> presented;  // every picture handed to Present, kept alive
  std::unique_ptr<SdlBackend> backend;
  std::vector<BackendEvent> events;
};

TEST_F(SdlBackendTest, PresentedPixelsAppearWhereTheWindowIsAndFollowAMove) {
  Open(Handle(1), Rect::FromXYWH(100, 50, 40, 30), TwoColors(40, 30));
  // Outside the window the bare screen shows.
  EXPECT_EQ(ScreenMismatch({{105, 55, 0xFFFF0000}, {135, 75, 0xFF0000FF}, {99, 49, 0xFF000000}}), "");

  backend->MoveNative(Handle(1), Rect::FromXYWH(300, 200, 40, 30));
  EXPECT_EQ(ScreenMismatch({{305, 205, 0xFFFF0000}, {105, 55, 0xFF000000}}), "");

  // A partial update changes only the dirty part.
  const Bitmap& green = presented.emplace_back(40, 30, 0xFF00FF00);
  backend->Present(Handle(1), green, Rect{0, 0, 10, 10});
  EXPECT_EQ(ScreenMismatch({{302, 202, 0xFF00FF00}, {315, 215, 0xFFFF0000}}), "");

  backend->ShowNative(Handle(1), false, false);
  EXPECT_EQ(ScreenMismatch({{305, 205, 0xFF000000}}), "");
}

TEST_F(SdlBackendTest, ShapeCutsTheWindow) {
  Open(Handle(1), Rect::FromXYWH(50, 50, 40, 30), TwoColors(40, 30));
  platform::Region leftHalf(Rect{0, 0, 20, 30});
  backend->SetNativeShape(Handle(1), &leftHalf);
  // The right half is cut away.
  EXPECT_EQ(ScreenMismatch({{55, 55, 0xFFFF0000}, {85, 55, 0xFF000000}}), "");

  backend->SetNativeShape(Handle(1), nullptr);
  EXPECT_EQ(ScreenMismatch({{85, 55, 0xFF0000FF}}), "");
}

TEST_F(SdlBackendTest, InputArrivesInScreenCoordinatesWithWindowsKeyCodes) {
  Open(Handle(7), Rect::FromXYWH(200, 100, 100, 80), Bitmap(100, 80, 0xFF808080));
  ASSERT_TRUE(platform::os::RunAndCapture(
      {"xdotool", "mousemove", "230", "140", "click", "1", "key", "a", "key", "Right"}))
      << "xdotool failed";
  SettleUntil([&] { return Count(BackendEvent::Type::KeyUp) >= 2 && Count(BackendEvent::Type::Text) >= 1; });

  const BackendEvent* down = Find(BackendEvent::Type::MouseDown);
  ASSERT_NE(down, nullptr);
  EXPECT_EQ(down->window, Handle(7));
  EXPECT_EQ(down->screen, (platform::Point{230, 140}));
  EXPECT_EQ(down->button, platform::MouseButton::Left);
  ASSERT_NE(Find(BackendEvent::Type::MouseUp), nullptr);

  std::vector<BackendEvent> keys;
  for (const BackendEvent& e : events)
    if (e.type == BackendEvent::Type::KeyDown) keys.push_back(e);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].vk, static_cast<UINT>('A'));
  EXPECT_EQ(keys[0].scanCode, 0x1Eu);
  EXPECT_EQ(keys[1].vk, 0x27u);
  EXPECT_TRUE(keys[1].extended);
  const BackendEvent* text = Find(BackendEvent::Type::Text);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "a");
}

TEST_F(SdlBackendTest, DoubleClickWheelAndLeavingTheWindow) {
  Open(Handle(3), Rect::FromXYWH(100, 100, 100, 80), Bitmap(100, 80, 0xFF808080));
  ASSERT_TRUE(platform::os::RunAndCapture(
      {"xdotool", "mousemove", "150", "130", "click", "--repeat", "3", "--delay", "40", "1"}));
  SettleUntil([&] { return Count(BackendEvent::Type::MouseUp) >= 3; });
  std::vector<int> clickCounts;
  for (const BackendEvent& e : events)
    if (e.type == BackendEvent::Type::MouseDown) clickCounts.push_back(e.clickCount);
  // The second press is a double click; the third starts over.
  EXPECT_EQ(clickCounts, (std::vector<int>{1, 2, 1}));

  events.clear();
  ASSERT_TRUE(platform::os::RunAndCapture(
      {"xdotool", "mousemove", "160", "140", "click", "4", "click", "5", "click", "5"}));
  SettleUntil([&] { return Count(BackendEvent::Type::MouseWheel) >= 3; });
  std::vector<int> deltas;
  for (const BackendEvent& e : events) {
    if (e.type != BackendEvent::Type::MouseWheel) continue;
    deltas.push_back(e.wheelDelta);
    EXPECT_EQ(e.screen, (platform::Point{160, 140}));
  }
  EXPECT_EQ(deltas, (std::vector<int>{WHEEL_DELTA, -WHEEL_DELTA, -WHEEL_DELTA}));

  events.clear();
  ASSERT_TRUE(platform::os::RunAndCapture({"xdotool", "mousemove", "400", "300"}));
  SettleUntil([&] { return !events.empty() && events.back().screen == platform::Point{400, 300}; });
  ASSERT_FALSE(events.empty());
  const BackendEvent& last = events.back();
  EXPECT_EQ(last.type, BackendEvent::Type::MouseMove);
  EXPECT_EQ(last.screen, (platform::Point{400, 300}));  // outside every window
}

TEST_F(SdlBackendTest, ActivationMovesBetweenWindows) {
  Open(Handle(1), Rect::FromXYWH(10, 10, 50, 50), Bitmap(50, 50, 0xFF808080));
  Open(Handle(2), Rect::FromXYWH(100, 10, 50, 50), Bitmap(50, 50, 0xFF808080));
  events.clear();
  backend->ActivateNative(Handle(1));
  auto seen = [&](BackendEvent::Type type, HWND window) {
    for (const BackendEvent& e : events)
      if (e.type == type && e.window == window) return true;
    return false;
  };
  EXPECT_TRUE(SettleUntil([&] {
    return seen(BackendEvent::Type::Deactivate, Handle(2)) && seen(BackendEvent::Type::Activate, Handle(1));
  }));
}

TEST_F(SdlBackendTest, WaitEndsOnADescriptorAWakeOrTheTimeout) {
  Settle(50);
  const std::string title = "sdl wait test " + std::to_string(getpid());
  std::optional<platform::os::Endpoint> endpoint = platform::os::Endpoint::Bind(title);
  ASSERT_TRUE(endpoint);
  const int fd = endpoint->fd();

  std::uint64_t start = platform::os::TickCount();
  backend->Wait(150, std::span<const int>(&fd, 1));
  EXPECT_GE(platform::os::TickCount() - start, 150u);

  ASSERT_TRUE(platform::os::PostToTitle(title, 1, 0, 0));
  start = platform::os::TickCount();
  backend->Wait(5000, std::span<const int>(&fd, 1));
  EXPECT_LT(platform::os::TickCount() - start, 1000u);
  EXPECT_TRUE(endpoint->ReceiveOne());

  std::thread waker([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    backend->Wake();
  });
  start = platform::os::TickCount();
  backend->Wait(-1, {});
  EXPECT_LT(platform::os::TickCount() - start, 1000u);
  waker.join();
}

TEST_F(SdlBackendTest, WorkAreaIsTheScreenWithoutPanels) {
  EXPECT_EQ(backend->WorkArea(), Rect::FromXYWH(0, 0, kScreenW, kScreenH));
}

// The screen's density, as the X server's Xft.dpi resource gives it: the
// native window takes the device size, presented device pixels land on it,
// and pointer positions come back in layer pixels.
TEST_F(SdlBackendTest, HighDensityScreensScaleWindowsAndMapThePointerBack) {
  struct Case {
    const char* dpi;
    double factor;
  };
  // The suite's server keeps the resource between two backends (it does
  // not reset when its last client goes); it goes again at the end, so
  // later tests see none.
  struct RemoveResources {
    ~RemoveResources() { platform::os::RunAndCapture({"xprop", "-root", "-remove", "RESOURCE_MANAGER"}); }
  } removeAtEnd;
  for (const Case& c : {Case{"96", 1.0}, Case{"144", 1.5}, Case{"192", 2.0}}) {
    SCOPED_TRACE(c.dpi);
    backend.reset();
    const std::string resources = std::string("Xft.dpi:\t") + c.dpi + "\n";
    ASSERT_TRUE(platform::os::RunAndCapture(
        {"xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER", resources}));
    backend = SdlBackend::Create();
    ASSERT_TRUE(backend);
    events.clear();
    const platform::PixelScale scale = backend->Scale();
    EXPECT_DOUBLE_EQ(scale.factor, c.factor);
    // 40 x 30 layer pixels at (60, 40): left half red, right half blue.
    const Rect layer = Rect::FromXYWH(60, 40, 40, 30);
    const Rect device = scale.ToDevice(layer);
    Open(Handle(5), layer, TwoColors(device.Width(), device.Height()));
    EXPECT_EQ(ScreenMismatch({{device.left + 2, device.top + 2, 0xFFFF0000},
                              {device.right - 3, device.bottom - 3, 0xFF0000FF},
                              {device.right + 1, device.top + 2, 0xFF000000}}),
              "");
    // A click at device pixel (right - 4, bottom - 4) is layer pixel ...
    const int px = device.right - 4, py = device.bottom - 4;
    ASSERT_TRUE(platform::os::RunAndCapture(
        {"xdotool", "mousemove", std::to_string(px), std::to_string(py), "click", "1"}));
    SettleUntil([&] { return Count(BackendEvent::Type::MouseUp) >= 1; });
    const BackendEvent* down = Find(BackendEvent::Type::MouseDown);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->screen, scale.FromDevice(platform::Point{px, py}));
    EXPECT_TRUE(layer.Contains(down->screen));
    backend->DestroyNative(Handle(5));
  }
}

}  // namespace
