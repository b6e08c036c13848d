#include "platform/ini/FileLock.h"

#include "platform/ini/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace platform {

namespace {

std::atomic<bool> gEnabled{true};

// The locks this thread holds, by lock file path, with how many FileLock
// objects share each.
struct HeldLock {
  int fd = -1;
  int holders = 0;
};

std::map<std::string, HeldLock>& HeldByThisThread() {
  thread_local std::map<std::string, HeldLock> held;
  return held;
}

int OpenLockFile(const std::string& lockPath) {
  int fd;
  do {
    fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

// A wait for the lock in the kernel's queue, on a helper thread with its own
// descriptor of the same open file, so the lock comes as soon as the holder
// lets go (polling misses the short gaps between a busy peer's writes).
struct QueuedWait {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  bool locked = false;
  bool abandoned = false;
};

void WaitInQueue(int fd, std::shared_ptr<QueuedWait> wait) {
  int rc;
  do {
    rc = flock(fd, LOCK_EX);
  } while (rc != 0 && errno == EINTR);
  std::lock_guard<std::mutex> hold(wait->mutex);
  // Given up meanwhile: let go at once. Otherwise the caller's descriptor
  // keeps the lock after this one is closed.
  if (rc == 0 && wait->abandoned) flock(fd, LOCK_UN);
  close(fd);
  wait->locked = rc == 0 && !wait->abandoned;
  wait->finished = true;
  wait->done.notify_all();
}

bool LockWithin(int fd, std::chrono::milliseconds limit) {
  int rc;
  do {
    rc = flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) return true;
  if (errno != EWOULDBLOCK || limit.count() <= 0) return false;
  const int helperFd = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (helperFd < 0) return false;
  auto wait = std::make_shared<QueuedWait>();
  try {
    std::thread(WaitInQueue, helperFd, wait).detach();
  } catch (const std::system_error&) {
    close(helperFd);
    return false;
  }
  std::unique_lock<std::mutex> hold(wait->mutex);
  if (!wait->done.wait_for(hold, limit, [&] { return wait->finished; })) wait->abandoned = true;
  return wait->locked;
}

}  // namespace

FileLock::FileLock(const std::string& path, std::chrono::milliseconds waitLimit) {
  if (!gEnabled.load()) {
    state_ = State::kDisabled;
    return;
  }
  // No file name, no file to replace: nothing to lock either.
  if (path.empty() || path.back() == '/') {
    state_ = State::kUnavailable;
    return;
  }
  const std::string lockPath = LockPathOf(path);
  auto& held = HeldByThisThread();
  if (auto it = held.find(lockPath); it != held.end()) {
    ++it->second.holders;
    lockPath_ = lockPath;
    state_ = State::kHeld;
    return;
  }
  const int fd = OpenLockFile(lockPath);
  if (fd < 0) {
    state_ = State::kUnavailable;
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  const bool locked = LockWithin(fd, waitLimit);
  waited_ = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  if (!locked) {
    close(fd);
    state_ = State::kTimedOut;
    std::fprintf(stderr, "%s: still locked after %lld ms; writing without the lock\n", lockPath.c_str(),
                 static_cast<long long>(waited_.count()));
    return;
  }
  held[lockPath] = HeldLock{fd, 1};
  lockPath_ = lockPath;
  state_ = State::kHeld;
}

FileLock::~FileLock() { Release(); }

FileLock::FileLock(FileLock&& other) noexcept
    : lockPath_(std::move(other.lockPath_)),
      state_(std::exchange(other.state_, State::kNone)),
      waited_(other.waited_) {
  other.lockPath_.clear();
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    Release();
    lockPath_ = std::move(other.lockPath_);
    other.lockPath_.clear();
    state_ = std::exchange(other.state_, State::kNone);
    waited_ = other.waited_;
  }
  return *this;
}

void FileLock::Release() {
  if (state_ == State::kHeld) {
    auto& held = HeldByThisThread();
    if (auto it = held.find(lockPath_); it != held.end() && --it->second.holders == 0) {
      // Closing the only descriptor of the open file releases the flock.
      close(it->second.fd);
      held.erase(it);
    }
  }
  lockPath_.clear();
  state_ = State::kNone;
}

std::string FileLock::LockPathOf(const std::string& path) { return ReplacementTargetOf(path) + ".lock"; }

void FileLock::SetEnabledForTesting(bool enabled) { gEnabled.store(enabled); }

}  // namespace platform
