#pragma once
// The message queue of the user-interface thread (one per window system).
// Post() may be called from any thread; with `wake` it also ends the
// backend's wait so a blocked loop sees the message (needed from other
// threads only: the user-interface thread posts while it runs, and the loop
// looks at the queue before it waits).

#include <deque>
#include <mutex>

#include "platform/ui/Messages.h"

namespace platform {

class MessageQueue {
 public:
  static MessageQueue& Get();

  void Post(const MSG& msg, bool wake = true);
  // Takes the oldest message; false when empty.
  bool Take(MSG& out);
  bool Empty() const;
  // Messages waiting now.
  std::size_t Size() const;

 private:
  friend class WindowSystem;  // owns the one of the process
  MessageQueue() = default;
  mutable std::mutex mutex_;
  std::deque<MSG> queue_;
};

}  // namespace platform
