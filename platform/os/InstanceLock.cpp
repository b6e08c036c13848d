#include "platform/os/InstanceLock.h"

#include "platform/os/FileSystem.h"
#include "platform/os/Folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace platform::os {

InstanceLock InstanceLock::Acquire(const std::string& name) {
  InstanceLock lock;
  if (!IsPlainFileName(name + ".lock") || name.empty()) return lock;
  std::optional<std::string> folder = RuntimeFolder();
  if (!folder) return lock;
  std::string path = *folder + name + ".lock";
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return lock;
  int rc;
  do {
    rc = flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) {
    lock.fd_ = fd;
    lock.state_ = State::Acquired;
  } else {
    lock.state_ = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
    close(fd);
  }
  return lock;
}

InstanceLock::~InstanceLock() { Release(); }

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(std::exchange(other.state_, State::Unavailable)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    state_ = std::exchange(other.state_, State::Unavailable);
  }
  return *this;
}

void InstanceLock::Release() {
  if (fd_ >= 0) {
    close(fd_);  // closing the only descriptor drops the flock
    fd_ = -1;
  }
  if (state_ == State::Acquired) state_ = State::Unavailable;
}

}  // namespace platform::os
