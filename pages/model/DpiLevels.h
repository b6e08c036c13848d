#pragma once
// DPI levels as the performance page shows them: a level 1 to 8 is
// L x 250 DPI, 9 to 12 are L x 500 - 2000 DPI (250 ... 2000, 2500 ... 4000),
// and the caption of a stage button.

#include <cstdint>
#include <string>
#include <string_view>

namespace pages {

inline constexpr int kMinDpiLevel = 1;
inline constexpr int kMaxDpiLevel = 12;

// The DPI of a level; the same two rules carry on outside 1 to 12, so a
// not-set level (-1) shows as a plainly wrong number rather than a real one.
// Computed in 64 bits, as a level read from a file may be any 32-bit value.
std::int64_t LevelToDpi(int level);

// "<text> <stage>\r\n<dpi>": `stageText` is the language file's DPISTAGE
// text, `stage` the stage number 1 to 4, the DPI that of `level`.
std::string DpiStageLabel(std::string_view stageText, int stage, int level);

}  // namespace pages
