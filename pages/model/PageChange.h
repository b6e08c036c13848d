#pragma once
// What a page handler leaves to do after it changed the working copy: which
// save to make and which message to post to the device service. Handlers
// only compute it; CommitPageChange carries it out.

#include <cstdint>
#include <optional>

namespace pages {

// Messages the performance and lighting pages post to the device service.
inline constexpr std::uint32_t kLightingChanged = 0x4CB;
inline constexpr std::uint32_t kAngleOrLiftChanged = 0x4CD;
inline constexpr std::uint32_t kPollingRateChanged = 0x4FD;
inline constexpr std::uint32_t kScrollLinesChanged = 0x50F;
inline constexpr std::uint32_t kDoubleClickChanged = 0x510;
// Parameters 0, 0 after a DPI stage was chosen; 255, 255 after an
// acceleration change.
inline constexpr std::uint32_t kDpiOrAccelerationChanged = 0x511;
inline constexpr std::uint32_t kDpiLevelChanged = 0x516;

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
