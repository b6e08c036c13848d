#include "platform/ini/FileLock.h"

#include "platform/ini/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <map>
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

// Polls a non-blocking flock until `limit`; the pause grows from 0.2 ms to
// 4 ms, short enough to catch the gap between a busy peer's writes.
bool LockWithin(int fd, std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + limit;
    std::chrono::microseconds pause{200};
    for (;;) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds{4000});
    }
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
    waited_ = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    if (!locked) {
        close(fd);
        state_ = State::kTimedOut;
        std::fprintf(stderr, "%s: still locked after %lld ms; writing without the lock\n",
                     lockPath.c_str(), static_cast<long long>(waited_.count()));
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

std::string FileLock::LockPathOf(const std::string& path) {
    return ReplacementTargetOf(path) + ".lock";
}

void FileLock::SetEnabledForTesting(bool enabled) { gEnabled.store(enabled); }

}  // namespace platform
