#pragma once
// The numbers of the messages between the program's main window and the
// device service, and the parameter values both ends agree on. A leaf
// header with no dependencies: the program and the device-service stand-in
// (tools/devsvc) both take their numbers from here and nowhere else.
//
// Sections: program to service - service to main window - parameters.

#include <cstdint>

namespace external {

// ---- program to service ---------------------------------------------------------
// Each is posted after the program wrote what it announces. wParam, lParam:

inline constexpr std::uint32_t kLightingChanged = 0x4CB;          // 0, 0
inline constexpr std::uint32_t kAngleOrLiftChanged = 0x4CD;       // 0, 0: AngleV or LiftV
inline constexpr std::uint32_t kPollingRateChanged = 0x4FD;       // 0, polling code
inline constexpr std::uint32_t kSettingsApplied = 0x4FF;          // 0, 0: reload everything
inline constexpr std::uint32_t kWheelScrollLinesChanged = 0x50F;  // 0, 0
inline constexpr std::uint32_t kDoubleClickSpeedChanged = 0x510;  // 0, 0
// 0, 0 after a DPI stage was chosen; kAccelerationMark twice after an
// acceleration change.
inline constexpr std::uint32_t kDpiStageOrAccelerationChanged = 0x511;
inline constexpr std::uint32_t kProfileChanged = 0x512;     // 0, 0: current profile changed
inline constexpr std::uint32_t kAssignmentChanged = 0x513;  // current profile, button slot
inline constexpr std::uint32_t kMacroChanged = 0x514;       // MACRO_LIST slot, 1 if deleted else 0
inline constexpr std::uint32_t kDpiLevelChanged = 0x516;    // current DPI stage, 0

// ---- service to main window -----------------------------------------------------

inline constexpr std::uint32_t kDpiStagesChanged = 0x4C8;  // re-read the four DPI stages
inline constexpr std::uint32_t kMouseUnplugged = 0x500;    // mouse gone; expected once after 0x4FD
inline constexpr std::uint32_t kServiceNotice = 0x502;     // ignored by the program
inline constexpr std::uint32_t kDeviceSideChange = 0x505;  // wParam kChange..., lParam its value
inline constexpr std::uint32_t kShowBlankPage = 0x50E;     // show the blank page
inline constexpr std::uint32_t kServiceRequest = 0x40A;    // lParam kRequest...

// All the service's messages: the only numbers the main window takes from
// another process.
inline constexpr std::uint32_t kDeviceEvents[] = {kDpiStagesChanged, kMouseUnplugged, kServiceNotice,
                                                  kDeviceSideChange, kShowBlankPage,  kServiceRequest};

// ---- parameters -----------------------------------------------------------------

// wParam and lParam of kDpiStageOrAccelerationChanged after an acceleration
// change.
inline constexpr std::int64_t kAccelerationMark = 255;

// wParam of kDeviceSideChange: what the mouse changed by itself.
inline constexpr std::int64_t kChangeDpiStage = 8;  // lParam: the DPI stage
inline constexpr std::int64_t kChangeProfile = 9;   // lParam: the profile
inline constexpr std::int64_t kChangeLedMode = 10;  // lParam: the lighting mode's bit

// lParam of kServiceRequest.
inline constexpr std::int64_t kRequestProfileDefaults = 11;  // factory values, shown, not saved
inline constexpr std::int64_t kRequestApplySettings = 12;    // save and reload everything
inline constexpr std::int64_t kRequestNothing1 = 18;         // accepted, does nothing
inline constexpr std::int64_t kRequestNothing2 = 20;         // accepted, does nothing
inline constexpr std::int64_t kRequestHelp = 22;             // open the help file

}  // namespace external
