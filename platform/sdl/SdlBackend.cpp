#include "platform/sdl/SdlBackend.h"

#include "platform/os/Clock.h"
#include "platform/sdl/DisplayConnection.h"
#include "platform/sdl/KeyTranslation.h"
#include "platform/sdl/ScaleSetting.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <thread>
#include <vector>

namespace platform::sdl {

namespace {

// Longest single sleep. Shortly after an event SDL may still hold one back
// that only a later pump delivers (its X11 driver delays focus changes by a
// fraction of a second), so the wait looks again every slice; once nothing
// has happened for kQuietAfterMs the display connection alone wakes us and
// an idle program sleeps until something happens. Without the connection's
// descriptor the slice is the only rhythm.
constexpr int kSliceWithDisplayFd = 100;
constexpr int kSliceWithoutDisplayFd = 10;
constexpr std::uint64_t kQuietAfterMs = 1000;

std::optional<MouseButton> ButtonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
  }
}

// Video drivers that show windows on no screen. SDL falls back to one when
// it cannot open the user's display (an X server slow to accept a client
// on a loaded machine is enough); the program would then run with its
// windows nowhere. Unless such a driver was asked for by name, it counts as
// no display.
constexpr std::string_view kDriversWithoutScreen[] = {"offscreen", "dummy", "evdev"};
// How often, and how far apart, opening the display is tried.
constexpr int kVideoAttempts = 10;
constexpr std::chrono::milliseconds kVideoRetryPause{200};

// MK_ flags of the buttons the display says are held.
UINT HeldFlags(unsigned buttons) {
  UINT flags = 0;
  if (buttons & PointerState::kLeft) flags |= MK_LBUTTON;
  if (buttons & PointerState::kRight) flags |= MK_RBUTTON;
  if (buttons & PointerState::kMiddle) flags |= MK_MBUTTON;
  return flags;
}

bool ShowsNothing(const char* driver) {
  const std::string_view name = driver != nullptr ? driver : "";
  return std::find(std::begin(kDriversWithoutScreen), std::end(kDriversWithoutScreen), name) !=
         std::end(kDriversWithoutScreen);
}

bool StartVideo() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const bool named = asked != nullptr && *asked != '\0';
  // Without a display named there is nothing to wait for.
  const bool display = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
  const int attempts = display ? kVideoAttempts : 1;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(kVideoRetryPause);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) continue;
    if (named || !ShowsNothing(SDL_GetCurrentVideoDriver())) return true;
    SDL_Quit();
  }
  return false;
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create() {
  // Software surfaces: with acceleration SDL would load OpenGL for every
  // window surface, several times the memory and start-up time.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (!StartVideo()) return nullptr;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
    SDL_Quit();
    return nullptr;
  }
  SDL_StartTextInput();
  ReceiveDisplayEvents();
  const PixelScale scale{ChooseScale(CurrentScaleSources())};
  return std::unique_ptr<SdlBackend>(new SdlBackend(fds[0], fds[1], scale));
}

SdlBackend::SdlBackend(int wakeRead, int wakeWrite, PixelScale scale)
    : wakeRead_(wakeRead), wakeWrite_(wakeWrite), scale_(scale) {}

SdlBackend::~SdlBackend() {
  windows_.clear();
  close(wakeRead_);
  close(wakeWrite_);
  SDL_Quit();
}

SdlWindow* SdlBackend::Find(HWND window) const {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : it->second.get();
}

SdlWindow* SdlBackend::FindById(Uint32 id) const {
  for (const auto& [handle, window] : windows_) {
    if (window->id() == id) return window.get();
  }
  return nullptr;
}

void SdlBackend::CreateNative(const NativeWindowParams& layerParams) {
  NativeWindowParams params = layerParams;
  params.screenRect = scale_.ToDevice(layerParams.screenRect);
  std::unique_ptr<SdlWindow> window = SdlWindow::Create(params, Find(params.owner));
  if (!window) {
    // The tree works on; this window just has no pixels on screen. One
    // line says why, since nothing else would show it.
    std::fprintf(stderr, "SDL backend: no native window for \"%s\": %s\n", params.title.c_str(),
                 SDL_GetError());
    return;
  }
  windows_[params.window] = std::move(window);
}

void SdlBackend::DestroyNative(HWND window) {
  windows_.erase(window);
  std::erase_if(pending_, [window](const BackendEvent& e) { return e.window == window; });
}

void SdlBackend::ShowNative(HWND window, bool show, bool activate) {
  if (SdlWindow* w = Find(window)) {
    w->Show(show, activate);
    // The first window shown to be used ends the start the desktop
    // may be showing a busy pointer for.
    if (show && activate && !startupNoticed_) {
      startupNoticed_ = true;
      CompleteStartupNotice(SDL_GetWindowFromID(w->id()));
    }
    if (displayFd_ < 0) displayFd_ = DisplayConnectionFd(SDL_GetWindowFromID(w->id()));
  }
}

void SdlBackend::MoveNative(HWND window, const Rect& screenRect) {
  if (SdlWindow* w = Find(window)) w->Move(scale_.ToDevice(screenRect));
}

void SdlBackend::MinimizeNative(HWND window) {
  if (SdlWindow* w = Find(window)) w->Minimize();
}

void SdlBackend::RestoreNative(HWND window) {
  if (SdlWindow* w = Find(window)) w->Restore();
}

void SdlBackend::ActivateNative(HWND window) {
  SdlWindow* w = Find(window);
  if (w == nullptr) return;
  w->Activate();
  // The windows it owns (a menu, the macro name list, a menu's sub-menu)
  // stay above it, as the tree has them: raised after it, each above its
  // owner.
  std::vector<std::pair<int, SdlWindow*>> owned;  // depth below `window`
  for (auto& [handle, other] : windows_) {
    if (!other->visible()) continue;
    int depth = 1;
    for (HWND o = other->owner(); o != nullptr; ++depth) {
      if (o == window) {
        owned.emplace_back(depth, other.get());
        break;
      }
      SdlWindow* ow = Find(o);
      o = ow != nullptr ? ow->owner() : nullptr;
    }
  }
  std::stable_sort(owned.begin(), owned.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [depth, other] : owned) other->Raise();
}

void SdlBackend::SetNativeTitle(HWND window, const std::string& title) {
  if (SdlWindow* w = Find(window)) w->SetTitle(title);
}

void SdlBackend::SetNativeShape(HWND window, const Region* shape) {
  SdlWindow* w = Find(window);
  if (w == nullptr) return;
  if (shape == nullptr || scale_.IsOne()) {
    w->SetShape(shape);
    return;
  }
  Region device;
  for (const Rect& r : shape->Rects()) device.Union(scale_.ToDevice(r));
  w->SetShape(&device);
}

void SdlBackend::SetNativeIcon(HWND window, const Bitmap& picture) {
  if (SdlWindow* w = Find(window)) w->SetIcon(picture);
}

void SdlBackend::Present(HWND window, const Bitmap& pixels, const Rect& dirty) {
  if (SdlWindow* w = Find(window)) w->Present(pixels, dirty);
}

void SdlBackend::SetMouseCapture(bool captured) {
  captureWanted_ = captured;
  SDL_CaptureMouse(captured ? SDL_TRUE : SDL_FALSE);
}

Rect SdlBackend::WorkArea() {
  SDL_Rect r;
  if (SDL_GetDisplayUsableBounds(0, &r) != 0 && SDL_GetDisplayBounds(0, &r) != 0) return {};
  // The layer pixels wholly inside the device area.
  const Rect device = Rect::FromXYWH(r.x, r.y, r.w, r.h);
  const Rect cover = scale_.CoverOfDevice(device);
  return {cover.left + (scale_.ToDevice(cover.left) < device.left ? 1 : 0),
          cover.top + (scale_.ToDevice(cover.top) < device.top ? 1 : 0), scale_.FromDevice(device.right),
          scale_.FromDevice(device.bottom)};
}

// SDL's own mouse coordinates are relative to the window it picked for the
// event and, unless that window holds the capture, clamped to its edges;
// moves it makes up when the pointer crosses into another window, or a grab
// starts or ends, carry a window's last position. Either way the pointer
// seems to be over a window it has left (and a button event carries such a
// position too). So a move takes where the server says the pointer is now,
// a button where the server saw it pressed.
Point SdlBackend::MovePoint(Uint32 windowId, int x, int y, std::optional<UINT>* held) const {
  SDL_Window* any = windows_.empty() ? nullptr : SDL_GetWindowFromID(windows_.begin()->second->id());
  if (std::optional<PointerState> now = QueryPointer(any)) {
    if (held != nullptr) *held = HeldFlags(now->buttons);
    return now->screen;
  }
  if (SdlWindow* w = FindById(windowId)) {
    const Point origin = w->Origin();
    return {origin.x + x, origin.y + y};
  }
  int gx = 0, gy = 0;
  SDL_GetGlobalMouseState(&gx, &gy);
  return {gx, gy};
}

Point SdlBackend::ButtonPoint(Uint32 windowId, int x, int y) const {
  return buttonPoint_ ? *buttonPoint_ : MovePoint(windowId, x, y);
}

void SdlBackend::FlushUpdates() {
  for (auto& [handle, window] : windows_) window->FlushUpdates();
}

bool SdlBackend::PollEvent(BackendEvent& out) {
  // The loop looks for input after each paint: what it presented goes to
  // the screen now, every rectangle of a window in one update.
  FlushUpdates();
  SDL_Event event;
  while (pending_.empty() && SDL_PollEvent(&event)) Translate(event);
  if (pending_.empty()) return false;
  out = std::move(pending_.front());
  pending_.pop_front();
  // The display's pixels become layer pixels here, once for every event.
  out.screen = scale_.FromDevice(out.screen);
  return true;
}

void SdlBackend::Translate(const SDL_Event& event) {
  auto windowOf = [this](Uint32 id) {
    SdlWindow* w = FindById(id);
    return w != nullptr ? w->handle() : nullptr;
  };
  BackendEvent out;
  switch (event.type) {
    case SDL_SYSWMEVENT:
      // A core display event comes just before the events SDL makes
      // of it; the position of a press or release holds for those.
      buttonPoint_ = ButtonPointOfDisplayEvent(event.syswm.msg);
      if (std::optional<PointerState> motion = MotionOfDisplayEvent(event.syswm.msg)) {
        // Every move the server reports goes on, at its screen point: SDL
        // drops one that leaves the pointer where it last was in the
        // window, which is every step of a window dragged along under the
        // pointer. SDL's own event for it is skipped.
        out.type = BackendEvent::Type::MouseMove;
        out.screen = motion->screen;
        out.heldButtons = HeldFlags(motion->buttons);
        pending_.push_back(std::move(out));
        displayMoveTaken_ = true;
      }
      return;
    case SDL_MOUSEMOTION:
      if (displayMoveTaken_) {
        displayMoveTaken_ = false;
        return;
      }
      out.type = BackendEvent::Type::MouseMove;
      out.window = windowOf(event.motion.windowID);
      out.screen = MovePoint(event.motion.windowID, event.motion.x, event.motion.y, &out.heldButtons);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      std::optional<MouseButton> button = ButtonOf(event.button.button);
      if (!button) return;
      out.type =
          event.type == SDL_MOUSEBUTTONDOWN ? BackendEvent::Type::MouseDown : BackendEvent::Type::MouseUp;
      out.window = windowOf(event.button.windowID);
      out.screen = ButtonPoint(event.button.windowID, event.button.x, event.button.y);
      out.button = *button;
      if (out.type == BackendEvent::Type::MouseDown) {
        out.clickCount = clicks_.Press(out.window, out.button, out.screen, event.button.timestamp);
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      int steps = event.wheel.y;
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      if (steps == 0) return;
      out.type = BackendEvent::Type::MouseWheel;
      out.window = windowOf(event.wheel.windowID);
      out.screen = ButtonPoint(event.wheel.windowID, event.wheel.mouseX, event.wheel.mouseY);
      out.wheelDelta = steps * WHEEL_DELTA;
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const SDL_Keysym& sym = event.key.keysym;
      KeyCode code = TranslateKey(sym.scancode, sym.sym, (sym.mod & KMOD_NUM) != 0);
      if (code.virtualKey == 0) return;
      out.type = event.type == SDL_KEYDOWN ? BackendEvent::Type::KeyDown : BackendEvent::Type::KeyUp;
      out.window = windowOf(event.key.windowID);
      out.vk = code.virtualKey;
      out.scanCode = code.scanCode;
      out.extended = code.extended;
      out.repeat = event.key.repeat != 0;
      break;
    }
    case SDL_TEXTINPUT:
      out.type = BackendEvent::Type::Text;
      out.window = windowOf(event.text.windowID);
      out.text = event.text.text;
      break;
    case SDL_WINDOWEVENT: TranslateWindowEvent(event.window); return;
    default: return;
  }
  pending_.push_back(std::move(out));
}

void SdlBackend::TranslateWindowEvent(const SDL_WindowEvent& event) {
  SdlWindow* window = FindById(event.windowID);
  if (window == nullptr) return;
  BackendEvent out;
  out.window = window->handle();
  // A window that is exposed, restored, shown or focused is on the
  // screen again, however it came back (a task bar, xdotool, the window
  // manager): the tree hears it is no longer minimised. (It ignores that
  // for a window it never took as minimised.)
  auto restored = [&] {
    BackendEvent r = out;
    r.type = BackendEvent::Type::Restored;
    pending_.push_back(std::move(r));
  };
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      // SDL also says so when a window is unmapped; one the tree hid
      // itself is not minimised.
      if (!window->visible()) return;
      out.type = BackendEvent::Type::Minimized;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      window->Repaint();
      if (window->visible()) restored();
      return;
    case SDL_WINDOWEVENT_SIZE_CHANGED: window->Repaint(); return;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // SDL refuses a capture while none of our windows has the
      // keyboard focus (between one window losing it and the next
      // getting it); the capture the tree holds is taken now.
      if (captureWanted_) SDL_CaptureMouse(SDL_TRUE);
      restored();
      out.type = BackendEvent::Type::Activate;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST: out.type = BackendEvent::Type::Deactivate; break;
    case SDL_WINDOWEVENT_CLOSE: out.type = BackendEvent::Type::Close; break;
    case SDL_WINDOWEVENT_LEAVE: {
      // The pointer left this window: a move at its real position lets
      // the tree notice it is over none of ours now.
      out.type = BackendEvent::Type::MouseMove;
      out.window = nullptr;
      out.screen = MovePoint(0, 0, 0);
      break;
    }
    default: return;
  }
  pending_.push_back(std::move(out));
}

void SdlBackend::Wait(int timeoutMs, std::span<const int> fds) {
  FlushUpdates();
  const std::uint64_t start = os::TickCount();
  std::vector<pollfd> watched;
  for (;;) {
    SDL_PumpEvents();
    const std::uint64_t now = os::TickCount();
    if (!pending_.empty() || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
      lastEventTick_ = now;
      return;
    }

    int remaining = -1;
    if (timeoutMs >= 0) {
      const std::uint64_t spent = now - start;
      if (spent >= static_cast<std::uint64_t>(timeoutMs)) return;
      remaining = timeoutMs - static_cast<int>(spent);
    }
    int slice = kSliceWithoutDisplayFd;
    if (displayFd_ >= 0) slice = now - lastEventTick_ >= kQuietAfterMs ? -1 : kSliceWithDisplayFd;
    const int sleep = remaining < 0 ? slice : slice < 0 ? remaining : std::min(remaining, slice);

    watched.clear();
    watched.push_back({wakeRead_, POLLIN, 0});
    if (displayFd_ >= 0) watched.push_back({displayFd_, POLLIN, 0});
    for (int fd : fds) watched.push_back({fd, POLLIN, 0});
    if (poll(watched.data(), watched.size(), sleep) <= 0) continue;
    // Display traffic counts as activity even when SDL turns it into no
    // event yet (a focus change it delivers later).
    if (displayFd_ >= 0 && watched[1].revents != 0) lastEventTick_ = os::TickCount();

    if (watched[0].revents != 0) {
      char drain[64];
      while (read(wakeRead_, drain, sizeof drain) > 0) {
      }
      return;
    }
    const std::size_t firstOuter = displayFd_ >= 0 ? 2 : 1;
    for (std::size_t i = firstOuter; i < watched.size(); ++i) {
      if (watched[i].revents != 0) return;
    }
  }
}

void SdlBackend::Wake() {
  const char byte = 1;
  // A full pipe already means a wake-up is pending.
  [[maybe_unused]] ssize_t ignored = write(wakeWrite_, &byte, 1);
}

}  // namespace platform::sdl
