#include "platform/ini/FileLock.h"

#include "platform/ini/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

namespace platform {

namespace {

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

// The lock file opened; -1 and in `why` the reason when it cannot be used
// (`why` stays empty when its folder does not exist).
int OpenLockFile(const std::string& lockPath, std::string& why) {
  int fd;
  do {
    fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (errno != ENOENT && errno != ENOTDIR) why = std::generic_category().message(errno);
    return -1;
  }
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "not a regular file";
    close(fd);
    return -1;
  }
  return fd;
}

// A wait for the lock in the kernel's queue, on a helper thread with its own
// descriptor of the lock file, so the lock comes as soon as the holder lets
// go (polling misses the short gaps between a busy peer's writes). There is
// at most one per lock file in the process: while a holder keeps the lock,
// later callers join the queued wait instead of starting another, and their
// wait counts from its start, so a holder that never lets go costs one wait
// limit in all, one thread and one descriptor, and one line on stderr.
struct QueuedWait {
  std::mutex mutex;
  std::condition_variable done;
  std::chrono::steady_clock::time_point start;
  int fd = -1;      // the helper's descriptor; handed to a caller that waits for it
  int callers = 0;  // callers waiting now
  bool finished = false;
  bool locked = false;
  bool told = false;  // the timeout has been said on stderr
};

// The queued waits by lock file. A waiting helper thread is detached and may
// finish after the process has begun to end, so these are never destroyed.
std::mutex& gQueuedMutex = *new std::mutex;
std::map<std::string, std::shared_ptr<QueuedWait>>& gQueued =
    *new std::map<std::string, std::shared_ptr<QueuedWait>>;

void WaitInQueue(std::string lockPath, std::shared_ptr<QueuedWait> wait) {
  int rc;
  do {
    rc = flock(wait->fd, LOCK_EX);
  } while (rc != 0 && errno == EINTR);
  {
    std::lock_guard<std::mutex> hold(wait->mutex);
    wait->finished = true;
    wait->locked = rc == 0;
    // Nobody waits for it any more: let go at once.
    if (wait->callers == 0) {
      close(wait->fd);
      wait->fd = -1;
    }
    wait->done.notify_all();
  }
  std::lock_guard<std::mutex> hold(gQueuedMutex);
  if (auto it = gQueued.find(lockPath); it != gQueued.end() && it->second == wait) gQueued.erase(it);
}

// Lock files said to be unusable, each said once until it can be used
// again (a read-only data folder would otherwise add a line per click).
std::mutex gUnusableMutex;
std::set<std::string> gUnusable;

bool FirstTimeUnusable(const std::string& lockPath) {
  std::lock_guard<std::mutex> hold(gUnusableMutex);
  return gUnusable.insert(lockPath).second;
}

void UsableAgain(const std::string& lockPath) {
  std::lock_guard<std::mutex> hold(gUnusableMutex);
  gUnusable.erase(lockPath);
}

struct LockResult {
  int fd = -1;        // the descriptor that holds the lock; -1: not locked
  bool tell = false;  // the first timeout of this wait: say it
};

// Locks the lock file (open as `fd`, which this takes) within `limit` of the
// start of the queued wait it joins or starts. A caller is counted in the
// wait before its helper can finish, so a lock the helper gets is never let
// go before the caller took it; when another caller of the same wait took
// it, this one tries again with its own descriptor.
LockResult LockWithin(const std::string& lockPath, int fd, std::chrono::milliseconds limit) {
  for (;;) {
    int rc;
    do {
      rc = flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) return {fd, false};
    if (errno != EWOULDBLOCK || limit.count() <= 0) {
      close(fd);
      return {};
    }
    std::shared_ptr<QueuedWait> wait;
    {
      std::lock_guard<std::mutex> hold(gQueuedMutex);
      std::shared_ptr<QueuedWait>& queued = gQueued[lockPath];
      if (queued) {
        std::lock_guard<std::mutex> holdWait(queued->mutex);
        if (queued->finished) queued.reset();
        else ++queued->callers;
      }
      if (!queued) {
        auto fresh = std::make_shared<QueuedWait>();
        fresh->start = std::chrono::steady_clock::now();
        fresh->callers = 1;
        fresh->fd = fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (fresh->fd < 0) {
          gQueued.erase(lockPath);
          close(fd);
          return {};
        }
        try {
          std::thread(WaitInQueue, lockPath, fresh).detach();
        } catch (const std::system_error&) {
          close(fresh->fd);
          gQueued.erase(lockPath);
          close(fd);
          return {};
        }
        queued = fresh;
      }
      wait = queued;
    }
    std::unique_lock<std::mutex> hold(wait->mutex);
    wait->done.wait_until(hold, wait->start + limit, [&] { return wait->finished; });
    --wait->callers;
    if (wait->finished && wait->locked && wait->fd >= 0) {
      close(fd);
      return {std::exchange(wait->fd, -1), false};
    }
    if (!wait->finished || std::chrono::steady_clock::now() >= wait->start + limit) {
      close(fd);
      return {-1, !std::exchange(wait->told, true)};
    }
    // The wait ended with the lock in another caller's hands: again.
  }
}

}  // namespace

FileLock::FileLock(const std::string& path, std::chrono::milliseconds waitLimit) {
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
  std::string why;
  const int fd = OpenLockFile(lockPath, why);
  if (fd < 0) {
    state_ = State::kUnavailable;
    // A missing folder fails the write itself, which is reported there.
    if (!why.empty() && FirstTimeUnusable(lockPath))
      std::fprintf(stderr, "%s: cannot be used as a lock (%s); writing without the lock\n", lockPath.c_str(),
                   why.c_str());
    return;
  }
  UsableAgain(lockPath);
  const auto start = std::chrono::steady_clock::now();
  const LockResult locked = LockWithin(lockPath, fd, waitLimit);
  waited_ = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  if (locked.fd < 0) {
    state_ = State::kTimedOut;
    if (locked.tell)
      std::fprintf(stderr, "%s: still locked after %lld ms; writing without the lock\n", lockPath.c_str(),
                   static_cast<long long>(waited_.count()));
    return;
  }
  held[lockPath] = HeldLock{locked.fd, 1};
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

}  // namespace platform
