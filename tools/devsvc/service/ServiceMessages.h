#pragma once
// The short words the stand-in prints for the messages exchanged between
// the configuration program's main window and the device service, and the
// window titles of the two ends. The numbers themselves are the program's
// (common/ServiceMessageNumbers.h).

#include <cstdint>
#include <string_view>

#include "common/ServiceMessageNumbers.h"

namespace devsvc {

// Window titles of the two ends.
inline constexpr std::string_view kServiceTitle = "BrontelMouseHid";
inline constexpr std::string_view kMainWindowTitle = "Brontel gaming mouse";

// What a message means, as one lower-case word with hyphens. Unknown numbers
// give "unknown". Some words depend on the parameters (0x511, 0x514, 0x505,
// 0x40A).
std::string_view MessageMeaning(std::uint32_t message, std::int64_t wParam, std::int64_t lParam);

// The lParam bit of a device-side lighting-mode change: mode 2 to 6 give bits
// 2 to 32; mode 1 gives 1, which the program reads as mode 1.
std::int64_t LedModeBit(int mode);

}  // namespace devsvc
