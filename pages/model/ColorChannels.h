#pragma once
// The colour picker's number fields, hex field and step buttons as values:
// red, green and blue as "%d" texts, the colour value as six lower-case hex
// digits (blue, green, red), a field above 255 corrected to "255", and the
// one-step changes of a channel that stop at 0 and 255.

#include "platform/gfx/Color.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pages {

enum class ColorChannel { kRed = 0, kGreen = 1, kBlue = 2 };

// The red, green and blue number field texts of a colour.
std::array<std::string, 3> ChannelTexts(platform::ColorRef color);

// The hex field's text: "%.6x" of the colour value ("0000ff" for red).
std::string ColorHexText(platform::ColorRef color);
// The colour of a hex text of 1 to 6 hex digits in either case; none for
// anything else.
std::optional<platform::ColorRef> ParseColorHex(std::string_view text);

// The number in a number field: its leading digits (0 when there are none),
// at most 255. A field whose number was above 255 is rewritten as "255".
int TakeChannelField(std::string& text);

// The colour from the three fields after TakeChannelField on each.
platform::ColorRef ColorFromChannelFields(std::array<std::string, 3>& texts);

// One step of a channel up or down; 254 and 255 go up to 255, 1 and 0 down
// to 0. The other channels stay.
platform::ColorRef StepChannel(platform::ColorRef color, ColorChannel channel, bool up);

}  // namespace pages
