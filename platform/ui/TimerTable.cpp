#include "platform/ui/TimerTable.h"

#include <algorithm>

namespace platform {


void TimerTable::Set(HWND h, UINT_PTR id, UINT periodMs, std::uint64_t now) {
  std::uint64_t period = std::max<UINT>(periodMs, 1);
  for (Timer& t : timers_) {
    if (t.window == h && t.id == id) {
      t.period = period;
      t.due = now + period;
      return;
    }
  }
  timers_.push_back({h, id, period, now + period});
}

bool TimerTable::Kill(HWND h, UINT_PTR id) {
  return std::erase_if(timers_, [&](const Timer& t) { return t.window == h && t.id == id; }) > 0;
}

void TimerTable::KillAll(HWND h) {
  std::erase_if(timers_, [&](const Timer& t) { return t.window == h; });
}

bool TimerTable::Exists(HWND h, UINT_PTR id) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const Timer& t) { return t.window == h && t.id == id; });
}

std::optional<std::uint64_t> TimerTable::TimeToNext(std::uint64_t now) const {
  std::optional<std::uint64_t> best;
  for (const Timer& t : timers_) {
    std::uint64_t wait = t.due > now ? t.due - now : 0;
    if (!best || wait < *best) best = wait;
  }
  return best;
}

std::vector<std::pair<HWND, UINT_PTR>> TimerTable::TakeDue(std::uint64_t now) {
  std::vector<std::pair<HWND, UINT_PTR>> due;
  for (Timer& t : timers_) {
    if (t.due <= now) {
      due.emplace_back(t.window, t.id);
      t.due = now + t.period;
    }
  }
  return due;
}

}  // namespace platform
