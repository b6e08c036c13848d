#include "platform/ui/MessageQueue.h"

#include "platform/ui/Backend.h"
#include "platform/ui/Wnd.h"

namespace platform {


void MessageQueue::Post(const MSG& msg, bool wake) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(msg);
  }
  if (!wake) return;
  if (Backend* backend = GetBackend()) backend->Wake();
}

bool MessageQueue::Take(MSG& out) {
  std::lock_guard lock(mutex_);
  if (queue_.empty()) return false;
  out = queue_.front();
  queue_.pop_front();
  return true;
}

bool MessageQueue::Empty() const {
  std::lock_guard lock(mutex_);
  return queue_.empty();
}

std::size_t MessageQueue::Size() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace platform
