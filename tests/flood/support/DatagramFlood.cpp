#include "tests/flood/support/DatagramFlood.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/os/Endpoint.h"

namespace floodtest {

namespace {

constexpr uid_t kOtherUser = 65534;

// At most this many sends at once when the thread fell behind its rate, so
// a late start is not made up by one long burst.
constexpr std::uint64_t kMaxCatchUp = 2000;

}  // namespace

std::vector<unsigned char> Wire(std::uint32_t message, std::int64_t wParam, std::int64_t lParam) {
  std::vector<unsigned char> bytes(platform::os::kEndpointDatagramSize);
  platform::os::EncodeEndpointMessage({message, wParam, lParam}, bytes.data());
  return bytes;
}

DatagramFlood::DatagramFlood(std::string socketPath, std::vector<Outgoing> pool)
    : path_(std::move(socketPath)), pool_(std::move(pool)) {
  spareFd_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

DatagramFlood::~DatagramFlood() {
  Join(true);
  if (spareFd_ >= 0) ::close(spareFd_);
}

void DatagramFlood::Start(int perSecond, std::chrono::milliseconds duration,
                          std::function<void(int)> sampler) {
  Join(true);
  stop_ = false;
  running_ = true;
  thread_ = std::thread([this, perSecond, duration, sampler = std::move(sampler)] {
    Run(perSecond, duration, sampler);
    running_ = false;
  });
}

void DatagramFlood::Join(bool stopEarly) {
  if (stopEarly) stop_ = true;
  if (thread_.joinable()) thread_.join();
}

void DatagramFlood::Run(int perSecond, std::chrono::milliseconds duration,
                        const std::function<void(int)>& sampler) {
  totals_ = {};
  int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (fd < 0 || path_.size() >= sizeof address.sun_path) {
    if (fd >= 0) ::close(fd);
    return;
  }
  std::memcpy(address.sun_path, path_.c_str(), path_.size() + 1);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return;
  }

  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  const Clock::time_point end = start + duration;
  if (sampler) sampler(0);
  int second = 0;
  std::size_t next = 0;
  for (Clock::time_point now = start; now < end && !stop_; now = Clock::now()) {
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(now - start).count();
    const std::uint64_t due = std::uint64_t(elapsed) * std::uint64_t(perSecond) / 1000000u;
    std::uint64_t burst = 0;
    while (totals_.attempted < due && burst++ < kMaxCatchUp) {
      SendOne(fd, pool_[next]);
      next = (next + 1) % pool_.size();
    }
    if (now - start >= std::chrono::seconds(second + 1)) {
      ++second;
      if (sampler) sampler(second);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  totals_.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  ::close(fd);
}

void DatagramFlood::SendOne(int fd, const Outgoing& out) {
  iovec iov{const_cast<unsigned char*>(out.bytes.data()), out.bytes.size()};
  alignas(cmsghdr) unsigned char control[CMSG_SPACE(sizeof(ucred)) + CMSG_SPACE(sizeof(int))] = {};
  msghdr header{};
  header.msg_iov = &iov;
  header.msg_iovlen = 1;
  std::size_t used = 0;
  if (out.asOtherUser || out.passesDescriptor) {
    header.msg_control = control;
    header.msg_controllen = sizeof control;
    cmsghdr* c = CMSG_FIRSTHDR(&header);
    if (out.asOtherUser) {
      const ucred cred{::getpid(), kOtherUser, kOtherUser};
      c->cmsg_level = SOL_SOCKET;
      c->cmsg_type = SCM_CREDENTIALS;
      c->cmsg_len = CMSG_LEN(sizeof cred);
      std::memcpy(CMSG_DATA(c), &cred, sizeof cred);
      used += CMSG_SPACE(sizeof cred);
      c = CMSG_NXTHDR(&header, c);
    }
    if (out.passesDescriptor && c != nullptr) {
      c->cmsg_level = SOL_SOCKET;
      c->cmsg_type = SCM_RIGHTS;
      c->cmsg_len = CMSG_LEN(sizeof(int));
      std::memcpy(CMSG_DATA(c), &spareFd_, sizeof(int));
      used += CMSG_SPACE(sizeof(int));
    }
    header.msg_controllen = used;
  }
  ++totals_.attempted;
  if (::sendmsg(fd, &header, MSG_DONTWAIT | MSG_NOSIGNAL) >= 0) {
    ++totals_.accepted;
  } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
    ++totals_.refusedQueueFull;
  } else if (errno == EPERM && out.asOtherUser) {
    ++totals_.forgeriesRefused;
  } else {
    ++totals_.otherErrors;
  }
}

std::uint64_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t size = 0, resident = 0;
  statm >> size >> resident;
  return resident * std::uint64_t(::sysconf(_SC_PAGESIZE));
}

int OpenDescriptors() {
  DIR* dir = ::opendir("/proc/self/fd");
  if (dir == nullptr) return -1;
  int count = 0;
  while (const dirent* e = ::readdir(dir))
    if (e->d_name[0] != '.') ++count;
  ::closedir(dir);
  return count - 1;  // the listing's own descriptor
}

}  // namespace floodtest
