#pragma once
// What a page handler leaves to do after it changed the working copy: which
// save to make and which message to post to the device service. Handlers
// only compute it; CommitPageChange carries it out. The message numbers are
// in common/ServiceMessageNumbers.h.

#include <cstdint>
#include <optional>

namespace pages {

enum class SaveKind {
  kNone,         // nothing is written
  kSettings,     // the whole working copy (SaveSettings)
  kPollingRate,  // only Setting/PollingRate
};

struct DeviceMessage {
  std::uint32_t message = 0;
  std::int64_t wParam = 0;
  std::int64_t lParam = 0;
  bool operator==(const DeviceMessage&) const = default;
};

struct PageChange {
  SaveKind save = SaveKind::kNone;
  std::optional<DeviceMessage> post;
  // Set with the polling-rate message: the mouse is expected to reconnect,
  // so its next unplug notice is not a real unplug.
  bool unplugExpected = false;

  static PageChange Save(DeviceMessage message) { return {SaveKind::kSettings, message, false}; }
  static PageChange SaveOnly() { return {SaveKind::kSettings, std::nullopt, false}; }
  static PageChange Nothing() { return {}; }
  bool operator==(const PageChange&) const = default;
};

}  // namespace pages
