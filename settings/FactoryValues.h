#pragma once
// The factory values of the settings record and the function codes that
// survive validation.

#include "settings/ButtonAssignment.h"
#include "settings/DpiInfo.h"
#include "settings/LedModeInfo.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace settings {

inline constexpr int kFactoryProfile = 0;
inline constexpr int kFactoryMouseButtons = 8;
inline constexpr int kFactoryTrayEnabled = 1;
inline constexpr int kFactoryDpiStage = 1;
inline constexpr int kFactoryPollingRate = 2;
inline constexpr int kFactoryAngleV = 0;
inline constexpr int kFactoryLiftV = 0;
inline constexpr int kFactoryLedStateOn = 1;
inline constexpr int kFactoryLedColor = 0xFF;
inline constexpr int kFactoryLedMode = 1;
inline constexpr int kFactoryAccelerationEnabled = 0;
inline constexpr int kFactoryAcceleration = 1;
inline constexpr int kFactoryMouseSensitivity = 5;
inline constexpr int kFactoryUniversalScrollEnabled = 0;
inline constexpr int kFactoryWheelScrollLines = 1;
inline constexpr int kFactoryDoubleClickSpeed = 12;

inline constexpr std::array<DpiInfo, 4> kFactoryDpiStages{
    {{0, 2, 2, 2}, {0, 4, 4, 4}, {0, 6, 6, 6}, {0, 10, 10, 10}}};

inline constexpr std::array<LedModeInfo, 6> kFactoryLedModes{
    {{0, 10, 9}, {1, 10, 9}, {0, 10, 9}, {0, 10, 9}, {3, 10, 9}, {0, 10, 9}}};

// Function code of slots 1 to 8 (index 0 to 7).
inline constexpr std::array<std::uint8_t, 8> kFactoryFunctionCodes{1, 2, 3, 10, 11, 14, 0, 0};
inline constexpr std::uint8_t kFactoryParam1 = 1;
inline constexpr std::uint8_t kFactoryParam2 = 0;

// True for the function codes that validation keeps.
bool IsValidFunctionCode(int code);

// The factory assignment of slot index `slot` (0 to 7): its function code,
// Param1 1, Param2 0, all key events 0. Slot and MacroName are left as they are.
void SetFactoryAssignment(ButtonAssignment& assignment, std::size_t slot);

}  // namespace settings
