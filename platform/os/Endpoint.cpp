#include "platform/os/Endpoint.h"

#include "platform/os/FileSystem.h"
#include "platform/os/Folders.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform::os {

namespace {

void PutLittle(unsigned char* out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[i] = static_cast<unsigned char>(value >> (8 * i));
}

std::uint64_t GetLittle(const unsigned char* in, int bytes) {
  std::uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
  return value;
}

std::optional<sockaddr_un> SocketAddress(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return std::nullopt;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return address;
}

int DatagramSocket() { return socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

// True when some socket is bound at `address`: a datagram connect succeeds
// only then; a leftover file gives ECONNREFUSED.
bool SomeoneListens(const sockaddr_un& address) {
  int probe = DatagramSocket();
  if (probe < 0) return false;
  bool live = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(probe);
  return live;
}

}  // namespace

void EncodeEndpointMessage(const EndpointMessage& msg, unsigned char out[kEndpointDatagramSize]) {
  PutLittle(out, msg.message, 4);
  PutLittle(out + 4, 0, 4);
  PutLittle(out + 8, static_cast<std::uint64_t>(msg.wParam), 8);
  PutLittle(out + 16, static_cast<std::uint64_t>(msg.lParam), 8);
}

std::optional<EndpointMessage> DecodeEndpointMessage(const unsigned char* data, std::size_t size) {
  if (size != kEndpointDatagramSize) return std::nullopt;
  EndpointMessage msg;
  msg.message = static_cast<std::uint32_t>(GetLittle(data, 4));
  msg.wParam = static_cast<std::int64_t>(GetLittle(data + 8, 8));
  msg.lParam = static_cast<std::int64_t>(GetLittle(data + 16, 8));
  return msg;
}

std::optional<std::string> EndpointPath(const std::string& title) {
  if (!IsPlainFileName(title)) return std::nullopt;
  std::optional<std::string> folder = RuntimeFolder();
  if (!folder) return std::nullopt;
  return *folder + title + ".sock";
}

std::optional<Endpoint> Endpoint::Bind(const std::string& title) {
  std::optional<std::string> path = EndpointPath(title);
  if (!path) return std::nullopt;
  std::optional<sockaddr_un> address = SocketAddress(*path);
  if (!address) return std::nullopt;

  struct stat st;
  if (lstat(path->c_str(), &st) == 0) {
    // Only a leftover socket is replaced: never another kind of file,
    // and never a socket that a live process still serves.
    if (!S_ISSOCK(st.st_mode) || SomeoneListens(*address)) return std::nullopt;
    if (unlink(path->c_str()) != 0 && errno != ENOENT) return std::nullopt;
  }

  Endpoint endpoint;
  endpoint.fd_ = DatagramSocket();
  if (endpoint.fd_ < 0) return std::nullopt;
  int on = 1;
  if (setsockopt(endpoint.fd_, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) != 0) return std::nullopt;
  if (bind(endpoint.fd_, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
    return std::nullopt;
  }
  if (lstat(path->c_str(), &st) != 0) return std::nullopt;
  endpoint.path_ = *path;
  endpoint.dev_ = st.st_dev;
  endpoint.ino_ = st.st_ino;
  return endpoint;
}

Endpoint::~Endpoint() { Close(); }

Endpoint::Endpoint(Endpoint&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)), dev_(other.dev_), ino_(other.ino_) {
  other.path_.clear();
}

Endpoint& Endpoint::operator=(Endpoint&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
    other.path_.clear();
    dev_ = other.dev_;
    ino_ = other.ino_;
  }
  return *this;
}

void Endpoint::Close() {
  if (!path_.empty()) {
    struct stat st;
    if (lstat(path_.c_str(), &st) == 0 && st.st_dev == dev_ && st.st_ino == ino_) {
      unlink(path_.c_str());
    }
    path_.clear();
  }
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
}

Endpoint::Read Endpoint::ReadOne(EndpointMessage& out) {
  if (fd_ < 0) return Read::kNothing;
  // One byte more than a message, so a longer datagram shows as such.
  unsigned char data[kEndpointDatagramSize + 1];
  iovec iov{data, sizeof data};
  alignas(cmsghdr) unsigned char control[CMSG_SPACE(sizeof(ucred)) + 64];
  msghdr header{};
  ssize_t n;
  do {
    header = msghdr{};
    header.msg_iov = &iov;
    header.msg_iovlen = 1;
    header.msg_control = control;
    header.msg_controllen = sizeof control;
    n = recvmsg(fd_, &header, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
  } while (n < 0 && errno == EINTR);
  if (n < 0) return Read::kNothing;  // EAGAIN: nothing more queued

  bool fromUs = false;
  for (cmsghdr* c = CMSG_FIRSTHDR(&header); c != nullptr; c = CMSG_NXTHDR(&header, c)) {
    if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_CREDENTIALS &&
        c->cmsg_len >= CMSG_LEN(sizeof(ucred))) {
      ucred cred;
      std::memcpy(&cred, CMSG_DATA(c), sizeof cred);
      fromUs = cred.uid == getuid();
    } else if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS) {
      // Descriptors are never expected; close any that were passed.
      std::size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
      for (std::size_t i = 0; i < count; ++i) {
        int passed;
        std::memcpy(&passed, CMSG_DATA(c) + i * sizeof(int), sizeof passed);
        close(passed);
      }
    }
  }
  if (!fromUs || (header.msg_flags & MSG_TRUNC) != 0) return Read::kDropped;
  std::optional<EndpointMessage> msg = DecodeEndpointMessage(data, static_cast<std::size_t>(n));
  if (!msg) return Read::kDropped;
  out = *msg;
  return Read::kMessage;
}

std::optional<EndpointMessage> Endpoint::ReceiveOne() {
  EndpointMessage msg;
  for (;;) {
    switch (ReadOne(msg)) {
      case Read::kNothing: return std::nullopt;
      case Read::kDropped: continue;
      case Read::kMessage: return msg;
    }
  }
}

// A datagram socket connected to the endpoint of `title`; -1 when there is
// no such file or nobody is bound to it. Connecting reaches the receiver
// without sending anything.
static int SocketConnectedTo(const std::string& title) {
  std::optional<std::string> path = EndpointPath(title);
  if (!path) return -1;
  std::optional<sockaddr_un> address = SocketAddress(*path);
  if (!address) return -1;
  int fd = DatagramSocket();
  if (fd < 0) return -1;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

bool TitleIsListening(const std::string& title) {
  const int fd = SocketConnectedTo(title);
  if (fd < 0) return false;
  close(fd);
  return true;
}

bool PostToTitle(const std::string& title, std::uint32_t message, std::int64_t wParam, std::int64_t lParam) {
  // Connected, so that polling for room reflects the receiver's queue.
  const int fd = SocketConnectedTo(title);
  if (fd < 0) return false;

  unsigned char data[kEndpointDatagramSize];
  EncodeEndpointMessage({message, wParam, lParam}, data);
  iovec iov{data, sizeof data};
  ucred cred{getpid(), getuid(), getgid()};
  alignas(cmsghdr) unsigned char control[CMSG_SPACE(sizeof(ucred))] = {};
  msghdr header{};
  header.msg_iov = &iov;
  header.msg_iovlen = 1;
  header.msg_control = control;
  header.msg_controllen = sizeof control;
  cmsghdr* c = CMSG_FIRSTHDR(&header);
  c->cmsg_level = SOL_SOCKET;
  c->cmsg_type = SCM_CREDENTIALS;
  c->cmsg_len = CMSG_LEN(sizeof(ucred));
  std::memcpy(CMSG_DATA(c), &cred, sizeof cred);

  // The receiver's queue holds only a few datagrams; when it is full, wait
  // a little for it to drain rather than lose the message. A receiver that
  // does not drain at all costs at most kFullQueueTries * kFullQueueWaitMs.
  constexpr int kFullQueueTries = 4;
  constexpr int kFullQueueWaitMs = 25;
  ssize_t sent = -1;
  for (int tries = 0; tries <= kFullQueueTries; ++tries) {
    sent = sendmsg(fd, &header, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent >= 0 || errno == EINTR) {
      if (sent >= 0) break;
      continue;
    }
    if (errno != EAGAIN && errno != EWOULDBLOCK) break;
    pollfd room{fd, POLLOUT, 0};
    poll(&room, 1, kFullQueueWaitMs);
  }
  close(fd);
  return sent == static_cast<ssize_t>(sizeof data);
}

}  // namespace platform::os
