#pragma once
// The advisory lock every cooperating writer of one file takes around its
// read, change and replacement, so that two writers never drop each other's
// keys. It is an exclusive flock on a separate lock file beside the file,
// "<file>.lock" (created 0600, never deleted): the file itself is renamed
// over by each replacement, and a lock on its old inode would be lost.
//
// The wait is bounded: after kWaitLimit the holder goes on without the lock
// and says so in one line on standard error, so a stuck peer cannot freeze
// the window. A contended lock is waited for in the kernel's queue (a
// blocking flock on a helper thread), so a busy peer cannot starve us. There
// is one such wait per lock file at most: a later caller joins it, and its
// limit counts from the wait's start, so while one holder keeps the lock
// only the first caller waits, one line is said, and one thread and one
// descriptor stay queued until the holder lets go (then the lock is let go
// of at once, or handed to a caller still waiting). A lock file that cannot
// be used (a folder, a FIFO, no permission, no descriptor left) is said on
// standard error too. Locks of the same file nest within one thread (the
// inner one shares the outer one's hold); other threads and processes wait.

#include <chrono>
#include <string>

namespace platform {

class FileLock {
 public:
  enum class State {
    kNone,         // not asked for, or released
    kHeld,         // this object holds (or shares) the lock
    kTimedOut,     // another holder kept it past the wait limit
    kUnavailable,  // the lock file cannot be opened (no folder, not a file...)
  };

  static constexpr std::chrono::milliseconds kWaitLimit{2000};

  FileLock() = default;
  // Locks the lock file of `path` (LockPathOf), waiting at most `waitLimit`.
  explicit FileLock(const std::string& path, std::chrono::milliseconds waitLimit = kWaitLimit);
  ~FileLock();
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  State state() const { return state_; }
  bool held() const { return state_ == State::kHeld; }
  // How long the lock was waited for.
  std::chrono::milliseconds waited() const { return waited_; }
  void Release();

  // "<file>.lock" beside the file a replacement of `path` replaces (the
  // target of a symbolic link), so every writer finds the same lock.
  static std::string LockPathOf(const std::string& path);

 private:
  std::string lockPath_;
  State state_ = State::kNone;
  std::chrono::milliseconds waited_{0};
};

}  // namespace platform
