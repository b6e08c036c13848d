#include "skin/LanguageFileCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>

#include "platform/os/Clock.h"

namespace {

// A change this close to the moment the file was read may fall in the same
// timestamp tick as the read; such an entry is checked by content.
constexpr long long kRacyWindowNs = 2'000'000'000LL;

long long NowNs() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

bool ReadAll(int fd, std::string& bytes) {
  bytes.clear();
  char buffer[65536];
  while (true) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0) return false;
    if (n == 0) return true;
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (bytes.size() > XmlDocument::kMaxFileSize) return false;
  }
}

}  // namespace

LanguageFileCache::Identity LanguageFileCache::IdentityOf(const struct stat& st) {
  Identity id;
  id.device = st.st_dev;
  id.inode = st.st_ino;
  id.size = static_cast<unsigned long long>(st.st_size);
  id.mtimeSec = st.st_mtim.tv_sec;
  id.mtimeNsec = st.st_mtim.tv_nsec;
  id.ctimeSec = st.st_ctim.tv_sec;
  id.ctimeNsec = st.st_ctim.tv_nsec;
  return id;
}

LanguageFileCache& LanguageFileCache::Instance() {
  static LanguageFileCache cache;
  return cache;
}

void LanguageFileCache::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  entries_.clear();
}

bool LanguageFileCache::Refresh(const std::string& path, std::vector<Entry>::iterator& it,
                                std::uint64_t nowMs) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    if (it != entries_.end()) entries_.erase(it);
    return false;
  }
  const Identity id = IdentityOf(st);
  const long long ctimeNs = id.ctimeSec * 1'000'000'000LL + id.ctimeNsec;

  if (it == entries_.end() || it->identity != id || ctimeNs + kRacyWindowNs > it->readAtNs) {
    // Status taken again from the descriptor the bytes are read from.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    Identity readId;
    bool ok = fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) readId = IdentityOf(st);
    const long long readAt = NowNs();
    std::string bytes;
    ok = ok && ReadAll(fd, bytes);
    if (fd >= 0) close(fd);
    if (!ok) {
      if (it != entries_.end()) entries_.erase(it);
      return false;
    }
    if (it == entries_.end() || it->bytes != bytes) {
      if (it != entries_.end()) entries_.erase(it);
      if (entries_.size() >= kMaxEntries) entries_.erase(entries_.begin());
      Entry entry;
      entry.path = path;
      entry.document = std::make_unique<XmlDocument>();
      entry.document->LoadBytes(bytes);
      entry.bytes = std::move(bytes);
      entries_.push_back(std::move(entry));
      it = entries_.end() - 1;
    }
    it->identity = readId;
    it->readAtNs = readAt;
  }
  it->checkedAtMs = nowMs;
  return true;
}

bool LanguageFileCache::WithDocument(const std::string& path,
                                     const std::function<void(XmlDocument&)>& use) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.path == path; });
  const std::uint64_t nowMs = platform::os::TickCount();
  // A clock that went back (a virtual clock started again) ends the window.
  const bool checkedRecently = it != entries_.end() && nowMs >= it->checkedAtMs &&
                               nowMs - it->checkedAtMs < kRecheckMs;
  if (!checkedRecently && !Refresh(path, it, nowMs)) return false;
  // Most recently used last.
  if (it != entries_.end() - 1) {
    std::rotate(it, it + 1, entries_.end());
    it = entries_.end() - 1;
  }
  it->document->ResetPos();
  use(*it->document);
  return true;
}
