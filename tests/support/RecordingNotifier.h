#pragma once
// A device notifier for tests that keeps every message posted through it,
// in order, to compare with a table of expected messages.

#include <cstdint>
#include <ostream>
#include <vector>

#include "settings/DeviceNotifier.h"

namespace testsupport {

struct Posted {
  std::uint32_t message;
  std::int64_t wParam;
  std::int64_t lParam;
  bool operator==(const Posted&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Posted& p) {
  return out << std::hex << "0x" << p.message << std::dec << "(" << p.wParam << ", " << p.lParam << ")";
}

class RecordingNotifier : public settings::DeviceNotifier {
 public:
  void Post(std::uint32_t message, std::int64_t wParam, std::int64_t lParam) override {
    posted.push_back({message, wParam, lParam});
  }
  std::vector<Posted> posted;
};

}  // namespace testsupport
