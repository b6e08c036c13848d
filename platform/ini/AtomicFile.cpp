#include "platform/ini/AtomicFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <system_error>

namespace platform {

namespace {

thread_local std::string lastFileError;

// Keeps errno's text as the reason of this failure; returns `result`.
template <typename T>
T FailWithErrno(T result) {
  lastFileError = std::generic_category().message(errno);
  return result;
}

template <typename T>
T FailWith(const char* reason, T result) {
  lastFileError = reason;
  return result;
}

constexpr char kNotAFile[] = "not a regular file";
constexpr char kTooLarge[] = "file too large";

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { Close(); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  bool Close() {
    if (fd_ < 0) return true;
    const int result = close(fd_);
    fd_ = -1;
    return result == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

constexpr char kTemporarySuffix[] = ".tmp";
constexpr std::size_t kRandomDigits = 16;

// 16 hex digits from the kernel's random source; false when it gives none.
bool RandomDigits(std::string& out) {
  unsigned char bytes[kRandomDigits / 2];
  std::size_t got = 0;
  while (got < sizeof bytes) {
    const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    got += static_cast<std::size_t>(n);
  }
  static constexpr char kHex[] = "0123456789abcdef";
  out.clear();
  for (unsigned char b : bytes) {
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return true;
}

// Creates "<folder>.<base>.<random>.tmp" exclusively; the name in `temporary`.
int CreateTemporary(const std::string& folder, const std::string& base, std::string& temporary) {
  std::string digits;
  for (int attempt = 0; attempt < 8; ++attempt) {
    if (!RandomDigits(digits)) return -1;
    temporary = folder + "." + base + "." + digits + kTemporarySuffix;
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Puts the folder's new entry on disk. Called after the rename, when the
// file is already replaced and nothing can be undone: a failure only means
// the replacement may not survive a power cut, so it is ignored.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  static_cast<void>(fsync(fd));
  close(fd);
}

}  // namespace

std::string ReplacementTargetOf(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

const std::string& LastFileError() { return lastFileError; }

void SetLastFileError(std::string reason) { lastFileError = std::move(reason); }

bool IsReplacementTemporary(const std::string& name) {
  const std::size_t suffix = sizeof kTemporarySuffix - 1;
  // "." + at least one character + "." + digits + ".tmp"
  if (name.size() < 3 + kRandomDigits + suffix || name[0] != '.') return false;
  if (name.compare(name.size() - suffix, suffix, kTemporarySuffix) != 0) return false;
  const std::size_t digits = name.size() - suffix - kRandomDigits;
  if (name[digits - 1] != '.') return false;
  for (std::size_t i = digits; i < digits + kRandomDigits; ++i) {
    const char ch = name[i];
    if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'))) return false;
  }
  return true;
}

FileReadResult ReadWholeFile(const std::string& path, std::string& text, long long maxBytes) {
  text.clear();
  // O_NONBLOCK so that a FIFO planted at the path cannot stall us.
  FileDescriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) {
    return (errno == ENOENT || errno == ENOTDIR) ? FileReadResult::kMissing
                                                 : FailWithErrno(FileReadResult::kFailed);
  }
  struct stat st;
  if (fstat(fd.get(), &st) != 0) return FailWithErrno(FileReadResult::kFailed);
  if (!S_ISREG(st.st_mode)) return FailWith(kNotAFile, FileReadResult::kFailed);
  if (maxBytes >= 0 && st.st_size > maxBytes) return FailWith(kTooLarge, FileReadResult::kFailed);
  if (st.st_size > 0) text.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      text.clear();
      return FailWithErrno(FileReadResult::kFailed);
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    // A file that grew past the limit while being read.
    if (maxBytes >= 0 && static_cast<long long>(text.size()) > maxBytes) {
      text.clear();
      return FailWith(kTooLarge, FileReadResult::kFailed);
    }
  }
  return FileReadResult::kRead;
}

namespace {
std::atomic<BeforeFlushHook> g_beforeFlush{nullptr};
}  // namespace

void SetBeforeFlushHook(BeforeFlushHook hook) { g_beforeFlush.store(hook); }

bool ReplaceFileAtomically(const std::string& path, const std::string& text, FileFlush flush) {
  if (path.empty()) return FailWith("no file name", false);
  if (flush == FileFlush::kFlush) {
    if (BeforeFlushHook hook = g_beforeFlush.load()) hook();
  }
  const std::string target = ReplacementTargetOf(path);
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  if (base.empty()) return FailWith("no file name", false);

  mode_t mode = 0600;
  struct stat st;
  if (stat(target.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return FailWith(kNotAFile, false);
    mode = st.st_mode & 07777;
  }

  std::string temporary;
  FileDescriptor fd(CreateTemporary(slash == std::string::npos ? std::string() : folder, base, temporary));
  if (fd.get() < 0) return FailWithErrno(false);
  // A file system that refuses mode changes (some FUSE and network mounts)
  // still takes the file; it keeps the 0600 it was created with.
  (void)!fchmod(fd.get(), mode);
  // The reason kept is that of the first step that failed.
  bool ok = WriteAll(fd.get(), text) && (flush == FileFlush::kNoFlush || fsync(fd.get()) == 0);
  if (!ok) FailWithErrno(false);
  if (!fd.Close() && ok) ok = FailWithErrno(false);
  if (ok && rename(temporary.c_str(), target.c_str()) != 0) ok = FailWithErrno(false);
  if (!ok) {
    unlink(temporary.c_str());
    return false;
  }
  if (flush == FileFlush::kFlush) SyncFolder(folder);
  return true;
}

}  // namespace platform
