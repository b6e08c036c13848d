#pragma once
// The single-instance lock: an exclusive, non-blocking flock on
// <runtime>/<name>.lock, held for the object's lifetime.

#include <string>

namespace platform::os {

class InstanceLock {
 public:
  enum class State {
    Acquired,       // this process holds the lock
    HeldElsewhere,  // another open of the lock file holds it: a copy runs
    Unavailable,    // no runtime folder or the file cannot be opened
  };

  // Tries to take the lock `name` (a file name: no "/", not "." or "..").
  static InstanceLock Acquire(const std::string& name);

  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  State state() const { return state_; }
  void Release();

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
};

}  // namespace platform::os
