#pragma once
// Window timers on the layer's clock. A due timer gives one WM_TIMER per
// loop pass however late the loop is (no pile-up): when it fires, its next
// due time is counted from now.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ui/Messages.h"

namespace platform {

class TimerTable {
 public:
  static TimerTable& Get();

  // Sets or replaces (new period, restarted now) the timer.
  void Set(HWND h, UINT_PTR id, UINT periodMs, std::uint64_t now);
  bool Kill(HWND h, UINT_PTR id);
  void KillAll(HWND h);
  bool Exists(HWND h, UINT_PTR id) const;
  // Milliseconds until the next timer is due (0 when one is due now); none
  // without timers.
  std::optional<std::uint64_t> TimeToNext(std::uint64_t now) const;
  // Timers due at `now`, each rescheduled to now + period.
  std::vector<std::pair<HWND, UINT_PTR>> TakeDue(std::uint64_t now);
  bool Empty() const { return timers_.empty(); }

 private:
  friend class WindowSystem;  // owns the one of the process
  TimerTable() = default;
  struct Timer {
    HWND window;
    UINT_PTR id;
    std::uint64_t period;
    std::uint64_t due;
  };
  std::vector<Timer> timers_;  // in the order they were first set
};

}  // namespace platform
