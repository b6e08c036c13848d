#pragma once
// Reaching a titled top-level window of another process: each such window
// binds a Unix datagram socket at <runtime>/<title>.sock, and a message to it
// is one 24-byte datagram, little-endian:
//   message (u32), reserved (u32, 0), wParam (i64), lParam (i64).
// The owner polls fd() in its message loop and reads a bounded number of
// datagrams per pass (ReadOne), so a peer that floods the socket can neither
// hold the loop nor grow its queue: what does not fit the kernel's short
// receive queue is refused to the sender. No threads.

#include <sys/types.h>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace platform::os {

struct EndpointMessage {
  std::uint32_t message = 0;
  std::int64_t wParam = 0;
  std::int64_t lParam = 0;
  bool operator==(const EndpointMessage&) const = default;
};

inline constexpr std::size_t kEndpointDatagramSize = 24;

class Endpoint {
 public:
  // Binds the socket of `title`. A stale socket file is replaced; none when
  // the title cannot be a file name, there is no runtime folder, or a live
  // endpoint already serves the title.
  static std::optional<Endpoint> Bind(const std::string& title);

  ~Endpoint();
  Endpoint(Endpoint&& other) noexcept;
  Endpoint& operator=(Endpoint&& other) noexcept;
  Endpoint(const Endpoint&) = delete;
  Endpoint& operator=(const Endpoint&) = delete;

  // Non-blocking descriptor to wait on for readability.
  int fd() const { return fd_; }
  const std::string& path() const { return path_; }

  // What one read found: nothing waiting, a datagram that was dropped
  // (another size, another user, truncated), or a message.
  enum class Read { kNothing, kDropped, kMessage };
  // Takes exactly one datagram, if one is waiting; `out` is set for kMessage.
  Read ReadOne(EndpointMessage& out);

  // The next valid message waiting, or none when nothing valid is queued.
  // Datagrams of another size or from another user are dropped on the way.
  std::optional<EndpointMessage> ReceiveOne();

 private:
  Endpoint() = default;
  void Close();

  int fd_ = -1;
  std::string path_;
  dev_t dev_ = 0;  // identity of the socket file we bound, so destruction
  ino_t ino_ = 0;  // never removes a file someone else put there since
};

// Sends one message to the endpoint of `title`. False when no such endpoint
// exists, nobody is bound to it, or its queue stays full for about 100 ms
// (a receiver that does not drain). Safe from any thread.
bool PostToTitle(const std::string& title, std::uint32_t message, std::int64_t wParam, std::int64_t lParam);

// Whether an endpoint of `title` exists and someone is bound to it; nothing
// is sent.
bool TitleIsListening(const std::string& title);

// The socket path of `title`, or none when the title cannot be a file name
// ("/" or NUL inside, empty, "." or "..") or there is no runtime folder.
std::optional<std::string> EndpointPath(const std::string& title);

// Wire form of one message, and its reading (none unless exactly 24 bytes).
void EncodeEndpointMessage(const EndpointMessage& msg, unsigned char out[kEndpointDatagramSize]);
std::optional<EndpointMessage> DecodeEndpointMessage(const unsigned char* data, std::size_t size);

}  // namespace platform::os
