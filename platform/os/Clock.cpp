#include "platform/os/Clock.h"

#include <atomic>
#include <chrono>

namespace platform::os {

namespace {
std::atomic<const TickSource*> tickSource{nullptr};
}

std::uint64_t TickCount() {
  if (const TickSource* source = tickSource.load(std::memory_order_acquire)) {
    return source->Milliseconds();
  }
  auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void SetTickSource(const TickSource* source) { tickSource.store(source, std::memory_order_release); }

}  // namespace platform::os
