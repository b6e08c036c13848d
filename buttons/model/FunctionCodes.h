#pragma once
// The function codes a button assignment can hold and the language key that
// names each one (section "BUTTONPAGE" of the language file). Codes 5 (a key)
// and 6 (a macro) are named from their data instead; see AssignmentCaptions.

#include <cstdint>
#include <string_view>

namespace buttons {

inline constexpr std::string_view kButtonPageSection = "BUTTONPAGE";

// The codes the program itself writes or treats specially.
inline constexpr std::uint8_t kFunctionNone = 0;
inline constexpr std::uint8_t kFunctionClick = 1;
inline constexpr std::uint8_t kFunctionKey = 5;
inline constexpr std::uint8_t kFunctionMacro = 6;
inline constexpr std::uint8_t kFunctionOff = 7;
inline constexpr std::uint8_t kFunctionXShoot = 9;
inline constexpr std::uint8_t kFunctionDpiShift = 15;
inline constexpr std::uint8_t kFunctionGunfire = 101;
// Code kFunctionShiftBase + n switches to profile n - 1 (n = 1 to 5).
inline constexpr std::uint8_t kFunctionShiftBase = 112;

// The "BUTTONPAGE" key naming `code`; empty for codes without a label
// (0, 25, 36, every unknown code) and for 5 and 6.
std::string_view FunctionLabelKey(int code);

}  // namespace buttons
