#pragma once
// What programs tell the desktop about their start (the messages
// _NET_STARTUP_INFO_BEGIN and _NET_STARTUP_INFO on the root window, 20 bytes
// of text each, a NUL ending a notice), read by a client of its own.

#include <chrono>
#include <optional>
#include <string>

namespace e2e {

class StartupNotices {
 public:
  StartupNotices() = default;
  ~StartupNotices();
  StartupNotices(const StartupNotices&) = delete;
  StartupNotices& operator=(const StartupNotices&) = delete;

  // Listens on the root window of `display` (":N") from now on; false when
  // the server cannot be reached.
  bool Listen(const std::string& display);

  // The next whole notice ("remove: ID=..."); none at the deadline.
  std::optional<std::string> Next(std::chrono::milliseconds timeout);

 private:
  void* display_ = nullptr;  // Display*, kept out of the header
  unsigned long begin_ = 0;  // the two message atoms
  unsigned long more_ = 0;
  std::string partial_;
};

}  // namespace e2e
