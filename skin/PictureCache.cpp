#include "skin/PictureCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <string_view>
#include <system_error>
#include <thread>

#include "platform/gfx/ImageCodec.h"

namespace {

// A change this close to the decoding may share its timestamp tick, so the
// timestamps alone can't tell that the file changed afterwards.
constexpr long long kRacyWindowNs = 2'000'000'000LL;
// No picture a Bitmap can hold needs a bigger file.
constexpr long long kMaxFileBytes = 512LL * 1024 * 1024;

long long NowNs() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

long long Ns(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec; }

}  // namespace

// What identifies the contents of one file.
struct PictureCache::Stamp {
  dev_t device = 0;
  ino_t inode = 0;
  long long size = 0;
  long long mtimeNs = 0;
  long long ctimeNs = 0;
  bool SameFile(const Stamp& o) const { return device == o.device && inode == o.inode; }
  bool SameTimes(const Stamp& o) const {
    return size == o.size && mtimeNs == o.mtimeNs && ctimeNs == o.ctimeNs;
  }
};

struct PictureCache::Entry {
  Stamp stamp;
  std::string path;
  std::size_t hash = 0;
  bool trusted = false;  // the timestamps were settled when it was decoded
  Picture picture;
};

// One file on its way from the disk to the cache.
struct PictureCache::Job {
  std::string path;
  int fd = -1;
  Stamp stamp;
  bool read = false;  // bytes hold the whole file
  std::vector<uint8_t> bytes;
  std::size_t hash = 0;
  Picture picture;

  Job() = default;
  Job(Job&& o) noexcept { *this = std::move(o); }
  Job& operator=(Job&& o) noexcept {
    std::swap(path, o.path);
    std::swap(fd, o.fd);
    std::swap(stamp, o.stamp);
    std::swap(read, o.read);
    std::swap(bytes, o.bytes);
    std::swap(hash, o.hash);
    std::swap(picture, o.picture);
    return *this;
  }
  ~Job() { Close(); }
  void Close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  // Reads the whole file once; false when it can't be read.
  bool ReadBytes() {
    if (read) return true;
    if (fd < 0 || stamp.size > kMaxFileBytes) return false;
    bytes.resize(static_cast<std::size_t>(stamp.size));
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    Close();
    bytes.resize(done);  // a file cut meanwhile decodes as what it now holds
    hash = std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    read = true;
    return true;
  }
};

const PictureCache::Picture& PictureCache::Empty() {
  static const Picture empty = std::make_shared<const platform::Bitmap>();
  return empty;
}

PictureCache& PictureCache::Instance() {
  static PictureCache cache;
  return cache;
}

bool PictureCache::Open(const std::string& path, Job& job) {
  job.path = path;
  // Non-blocking open so a FIFO in the skins folder can't hang the start.
  job.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (job.fd < 0) return false;
  struct stat st {};
  if (::fstat(job.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    job.Close();
    return false;
  }
  job.stamp = {st.st_dev, st.st_ino, static_cast<long long>(st.st_size), Ns(st.st_mtim), Ns(st.st_ctim)};
  return true;
}

void PictureCache::Decode(Job& job) {
  if (!job.picture && job.ReadBytes()) {
    platform::Bitmap bitmap = platform::LoadImageMemory(job.bytes);
    job.picture = bitmap.IsEmpty() ? Empty() : std::make_shared<const platform::Bitmap>(std::move(bitmap));
  }
  if (!job.picture) job.picture = Empty();
  job.bytes = {};
}

PictureCache::Picture PictureCache::Find(Job& job) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.stamp.SameFile(job.stamp); });
  if (it == entries_.end() || !it->stamp.SameTimes(job.stamp)) return nullptr;
  if (it->trusted) return it->picture;
  const std::size_t hash = it->hash;
  lock.unlock();
  if (!job.ReadBytes() || job.hash != hash) return nullptr;
  lock.lock();
  it = std::find_if(entries_.begin(), entries_.end(),
                    [&](const Entry& e) { return e.stamp.SameFile(job.stamp) && e.hash == hash; });
  if (it == entries_.end()) return nullptr;
  it->trusted = NowNs() - std::max(job.stamp.mtimeNs, job.stamp.ctimeNs) > kRacyWindowNs;
  return it->picture;
}

void PictureCache::Store(Job& job) {
  Entry entry;
  entry.stamp = job.stamp;
  entry.path = job.path;
  entry.hash = job.hash;
  entry.trusted = NowNs() - std::max(job.stamp.mtimeNs, job.stamp.ctimeNs) > kRacyWindowNs;
  entry.picture = job.picture;
  std::lock_guard<std::mutex> lock(mutex_);
  ++decodes_;
  // The same file decoded before, or a file that replaced it at this path.
  std::erase_if(entries_, [&](const Entry& e) { return e.stamp.SameFile(entry.stamp) || e.path == entry.path; });
  entries_.push_back(std::move(entry));
}

PictureCache::Picture PictureCache::Load(const std::string& path) {
  Job job;
  if (!Open(path, job)) return Empty();
  if (Picture cached = Find(job)) return cached;
  Decode(job);
  Store(job);
  return job.picture;
}

void PictureCache::Preload(const std::vector<std::string>& paths) {
  std::vector<Job> jobs;
  for (const std::string& path : paths) {
    Job job;
    if (!Open(path, job) || Find(job)) continue;
    const bool queued = std::any_of(jobs.begin(), jobs.end(),
                                    [&](const Job& j) { return j.stamp.SameFile(job.stamp); });
    if (!queued) jobs.push_back(std::move(job));
  }
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) Decode(jobs[i]);
  };
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t helpers = std::min<std::size_t>({kMaxThreads, cores, jobs.size()}) - (jobs.empty() ? 0 : 1);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < helpers; ++i) {
    try {
      threads.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // no thread to be had: this one does the rest
    }
  }
  work();
  for (std::thread& t : threads) t.join();
  for (Job& job : jobs) Store(job);
}

void PictureCache::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  entries_.clear();
}

void PictureCache::Forget(const std::string& path) {
  Job job;
  if (!Open(path, job)) return;
  std::lock_guard<std::mutex> lock(mutex_);
  std::erase_if(entries_, [&](const Entry& e) { return e.stamp.SameFile(job.stamp); });
}

std::size_t PictureCache::Size() {
  std::lock_guard<std::mutex> lock(mutex_);
  return entries_.size();
}

std::size_t PictureCache::DecodeCount() {
  std::lock_guard<std::mutex> lock(mutex_);
  return decodes_;
}

std::vector<std::string> PictureCache::Paths() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> paths;
  for (const Entry& e : entries_) paths.push_back(e.path);
  return paths;
}
