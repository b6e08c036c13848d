#pragma once
// The device service as a flood test needs it: the endpoint "BrontelMouseHid"
// drained by a thread of its own, so the program's posts never wait for
// room, with each message handed to a callback on that thread at once (the
// moment it arrived is what a latency is measured to) and counted.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/os/Endpoint.h"

namespace floodtest {

class ServiceListener {
 public:
  using Clock = std::chrono::steady_clock;
  using Handler = std::function<void(const platform::os::EndpointMessage&, Clock::time_point)>;

  // Binds the endpoint (the runtime folder must be set up) and starts.
  explicit ServiceListener(Handler onMessage);
  ~ServiceListener();
  ServiceListener(const ServiceListener&) = delete;
  ServiceListener& operator=(const ServiceListener&) = delete;

  bool Bound() const { return endpoint_.has_value(); }
  // Messages of number `message` received so far.
  std::uint64_t Count(std::uint32_t message) const;

 private:
  void Run();

  std::optional<platform::os::Endpoint> endpoint_;
  Handler onMessage_;
  mutable std::mutex mutex_;
  std::map<std::uint32_t, std::uint64_t> counts_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace floodtest
