#include "tests/flood/support/ServiceListener.h"

#include <poll.h>

namespace floodtest {

ServiceListener::ServiceListener(Handler onMessage)
    : endpoint_(platform::os::Endpoint::Bind("BrontelMouseHid")), onMessage_(std::move(onMessage)) {
  if (endpoint_) thread_ = std::thread([this] { Run(); });
}

ServiceListener::~ServiceListener() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

std::uint64_t ServiceListener::Count(std::uint32_t message) const {
  std::lock_guard lock(mutex_);
  auto it = counts_.find(message);
  return it == counts_.end() ? 0 : it->second;
}

void ServiceListener::Run() {
  while (!stop_) {
    pollfd readable{endpoint_->fd(), POLLIN, 0};
    if (::poll(&readable, 1, 5) <= 0) continue;
    while (std::optional<platform::os::EndpointMessage> m = endpoint_->ReceiveOne()) {
      const Clock::time_point now = Clock::now();
      {
        std::lock_guard lock(mutex_);
        ++counts_[m->message];
      }
      if (onMessage_) onMessage_(*m, now);
    }
  }
}

}  // namespace floodtest
