#pragma once
// The one message queue of the user-interface thread. Post() may be called
// from any thread; it wakes the backend's wait so the loop sees the message.

#include <deque>
#include <mutex>

#include "platform/ui/Messages.h"

namespace platform {

class MessageQueue {
 public:
  static MessageQueue& Get();

  void Post(const MSG& msg);
  // Takes the oldest message; false when empty.
  bool Take(MSG& out);
  bool Empty() const;
  // Drops every message (between tests).
  void Clear();

 private:
  MessageQueue() = default;
  mutable std::mutex mutex_;
  std::deque<MSG> queue_;
};

}  // namespace platform
