#pragma once
// Where the settings code announces a finished write to the device service.
// The link to the service implements it; tests record the calls.

#include <cstdint>

namespace settings {

class DeviceNotifier {
 public:
  virtual ~DeviceNotifier() = default;
  // Posts one message; the service may be absent, in which case nothing happens.
  virtual void Post(std::uint32_t message, std::int64_t wParam, std::int64_t lParam) = 0;
};

}  // namespace settings
