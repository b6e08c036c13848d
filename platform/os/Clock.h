#pragma once
// The layer's clock: a monotonic millisecond tick count. Nothing else in the
// program reads the system clock, so the headless backend can substitute a
// virtual one.

#include <cstdint>

namespace platform::os {

// A source of milliseconds for TickCount(); must be callable from any thread.
class TickSource {
 public:
  virtual ~TickSource() = default;
  virtual std::uint64_t Milliseconds() const = 0;
};

// Milliseconds since an arbitrary fixed point; never goes backwards.
std::uint64_t TickCount();

// Installs the source TickCount() reads, process-wide; nullptr restores the
// monotonic system clock. The caller keeps the source alive while installed.
void SetTickSource(const TickSource* source);

}  // namespace platform::os
