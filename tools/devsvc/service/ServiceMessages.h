#pragma once
// The messages exchanged between the configuration program's main window and
// the device service, and the short words the stand-in prints for them.

#include <cstdint>
#include <string_view>

namespace devsvc {

// Window titles of the two ends.
inline constexpr std::string_view kServiceTitle = "BrontelMouseHid";
inline constexpr std::string_view kMainWindowTitle = "Brontel gaming mouse";

// Posted by the program to the service, each after writing what it announces.
enum ProgramMessage : std::uint32_t {
    kLightingChanged = 0x4CB,
    kAngleLiftChanged = 0x4CD,
    kPollingRateChanged = 0x4FD,
    kSettingsApplied = 0x4FF,
    kWheelLinesChanged = 0x50F,
    kDoubleClickChanged = 0x510,
    kDpiStageOrAcceleration = 0x511,
    kProfileChanged = 0x512,
    kAssignmentChanged = 0x513,
    kMacroChanged = 0x514,
    kDpiLevelChanged = 0x516,
};

// Posted by the service to the main window.
enum ServiceMessage : std::uint32_t {
    kDpiLevelsChanged = 0x4C8,
    kMouseUnplugged = 0x500,
    kServiceIgnored = 0x502,
    kDeviceChange = 0x505,
    kShowBlankPage = 0x50E,
    kServiceCommand = 0x40A,
};

// wParam of kDeviceChange: what the mouse changed by itself.
enum DeviceChangeKind : std::int64_t {
    kDeviceChangeDpiStage = 8,
    kDeviceChangeProfile = 9,
    kDeviceChangeLedMode = 10,
};

// lParam of kServiceCommand.
enum ServiceCommandKind : std::int64_t {
    kCommandResetProfile = 11,
    kCommandApply = 12,
    kCommandShowHelp = 22,
};

// wParam and lParam of kDpiStageOrAcceleration after an acceleration change.
inline constexpr std::int64_t kAccelerationMark = 255;

// What a message means, as one lower-case word with hyphens. Unknown numbers
// give "unknown". Some words depend on the parameters (0x511, 0x514, 0x505,
// 0x40A).
std::string_view MessageMeaning(std::uint32_t message, std::int64_t wParam, std::int64_t lParam);

// The lParam bit of a device-side lighting-mode change: mode 2 to 6 give bits
// 2 to 32; mode 1 gives 1, which the program reads as mode 1.
std::int64_t LedModeBit(int mode);

}  // namespace devsvc
