#include "platform/headless/HeadlessBackend.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform {

HeadlessBackend::HeadlessBackend() {
  wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  stuck_ = [] {
    std::fputs("headless: a loop waits for input but no script step is queued "
               "(queue one with Headless::Then before running a modal loop)\n", stderr);
    std::abort();
  };
}

HeadlessBackend::~HeadlessBackend() {
  if (wakeFd_ >= 0) ::close(wakeFd_);
}

void HeadlessBackend::CreateNative(const NativeWindowParams& params) {
  HeadlessNative& n = natives_[params.window];
  n = HeadlessNative{};
  n.params = params;
  n.rect = params.screenRect;
}

void HeadlessBackend::DestroyNative(HWND window) {
  natives_.erase(window);
  if (lastActivated_ == window) lastActivated_ = nullptr;
}

void HeadlessBackend::ShowNative(HWND window, bool show, bool activate) {
  auto it = natives_.find(window);
  if (it == natives_.end()) return;
  it->second.shown = show;
  if (show && activate) lastActivated_ = window;
}

void HeadlessBackend::MoveNative(HWND window, const Rect& screenRect) {
  auto it = natives_.find(window);
  if (it != natives_.end()) it->second.rect = screenRect;
}

void HeadlessBackend::MinimizeNative(HWND window) {
  auto it = natives_.find(window);
  if (it == natives_.end() || !desktopMinimises_) return;
  it->second.minimized = true;
  BackendEvent e;
  e.type = BackendEvent::Type::Minimized;
  e.window = window;
  Inject(std::move(e));
}

void HeadlessBackend::RestoreFromDesktop(HWND window) {
  auto it = natives_.find(window);
  if (it == natives_.end()) return;
  it->second.minimized = false;
  BackendEvent e;
  e.type = BackendEvent::Type::Restored;
  e.window = window;
  Inject(std::move(e));
}

void HeadlessBackend::RestoreNative(HWND window) {
  auto it = natives_.find(window);
  if (it != natives_.end()) it->second.minimized = false;
}

void HeadlessBackend::ActivateNative(HWND window) { lastActivated_ = window; }

void HeadlessBackend::SetNativeTitle(HWND window, const std::string& title) {
  auto it = natives_.find(window);
  if (it != natives_.end()) it->second.params.title = title;
}

void HeadlessBackend::SetNativeShape(HWND window, const Region* shape) {
  auto it = natives_.find(window);
  if (it == natives_.end()) return;
  if (shape) {
    it->second.shape = *shape;
  } else {
    it->second.shape.reset();
  }
}

void HeadlessBackend::SetNativeIcon(HWND window, const Bitmap& picture) {
  auto it = natives_.find(window);
  if (it != natives_.end()) it->second.icon = picture;
}

void HeadlessBackend::Present(HWND window, const Bitmap& pixels, const Rect& dirty) {
  auto it = natives_.find(window);
  if (it == natives_.end()) return;
  HeadlessNative& n = it->second;
  ++n.presents;
  if (n.pixels.GetSize() != pixels.GetSize()) {
    n.pixels = pixels;
    return;
  }
  Rect r = dirty.Intersect(pixels.Bounds());
  for (int y = r.top; y < r.bottom; ++y) {
    const Argb* src = pixels.Row(y) + r.left;
    std::copy(src, src + r.Width(), n.pixels.Row(y) + r.left);
  }
}

bool HeadlessBackend::PollEvent(BackendEvent& out) {
  if (events_.empty()) return false;
  out = std::move(events_.front());
  events_.pop_front();
  return true;
}

void HeadlessBackend::Wait(int timeoutMs, std::span<const int> fds) {
  if (!events_.empty() || wakePending_.exchange(false)) return;
  std::vector<pollfd> pfds;
  for (int fd : fds) pfds.push_back({fd, POLLIN, 0});
  if (timeoutMs == 0) {
    ::poll(pfds.data(), pfds.size(), 0);
    return;
  }
  if (!steps_.empty()) {
    auto step = std::move(steps_.front());
    steps_.pop_front();
    step();
    return;
  }
  // Nothing scripted: only another thread or process can give work now.
  pfds.push_back({wakeFd_, POLLIN, 0});
  int ready = ::poll(pfds.data(), pfds.size(), realWaitLimitMs_);
  std::uint64_t drain;
  while (::read(wakeFd_, &drain, sizeof drain) > 0) {
  }
  if (ready <= 0 && !wakePending_.exchange(false)) stuck_();
}

void HeadlessBackend::Wake() {
  if (!wakePending_.exchange(true) && wakeFd_ >= 0) {
    std::uint64_t one = 1;
    [[maybe_unused]] auto n = ::write(wakeFd_, &one, sizeof one);
  }
}

void HeadlessBackend::Inject(BackendEvent e) { events_.push_back(std::move(e)); }

bool HeadlessBackend::HasPendingInput() const { return !events_.empty(); }

void HeadlessBackend::Then(std::function<void()> step) { steps_.push_back(std::move(step)); }

const HeadlessNative* HeadlessBackend::Native(HWND window) const {
  auto it = natives_.find(window);
  return it == natives_.end() ? nullptr : &it->second;
}

}  // namespace platform
