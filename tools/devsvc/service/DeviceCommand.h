#pragma once
// One device-side event the stand-in can play, parsed from a command line
// such as "profile 3", "dpilevels 2 4 6 10" or "raw 0x505 9 3".
//
//   profile N            N 0..4    writes Setting/Profile, posts 0x505 9 N
//   dpi N                N 0..3    writes GROUPp/DPI and Setting/DPI, posts 0x505 8 N
//   ledmode M            M 1..6    writes Setting/LedMode, posts 0x505 10 <bit of M>
//   dpilevels A B C D    1..12     writes DPI_INFO1..4, posts 0x4C8 0 0
//   unplug                         posts 0x500 0 0
//   blank                          posts 0x50E 0 0
//   reset-profile                  posts 0x40A 0 11
//   apply                          posts 0x40A 0 12
//   help                           posts 0x40A 0 22
//   raw MSG WPARAM LPARAM          posts anything (decimal or 0x hex, sign allowed)
//   quit                           ends the running stand-in

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace devsvc {

struct DeviceCommand {
  enum class Kind { Post, Profile, Dpi, LedMode, DpiLevels, Quit };

  Kind kind = Kind::Post;
  std::uint32_t message = 0;
  std::int64_t wParam = 0;
  std::int64_t lParam = 0;
  int value = 0;                // profile, DPI stage or lighting mode
  std::array<int, 4> levels{};  // DpiLevels: level of stages 1..4
};

// The command, or a one-line error text naming what is wrong.
std::variant<DeviceCommand, std::string> ParseDeviceCommand(std::string_view line);

// The list of commands above, one per line, for usage texts.
std::string_view DeviceCommandUsage();

}  // namespace devsvc
