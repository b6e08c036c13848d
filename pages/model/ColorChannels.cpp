#include "pages/model/ColorChannels.h"

#include <cstdio>

namespace pages {
namespace {

constexpr int kShift[] = {0, 8, 16};  // red, green, blue within 0x00BBGGRR

int ChannelOf(platform::ColorRef color, ColorChannel channel) {
  return int((color >> kShift[int(channel)]) & 0xFF);
}

platform::ColorRef WithChannel(platform::ColorRef color, ColorChannel channel, int value) {
  const int shift = kShift[int(channel)];
  return (color & ~(platform::ColorRef(0xFF) << shift)) | (platform::ColorRef(value) << shift);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::array<std::string, 3> ChannelTexts(platform::ColorRef color) {
  return {std::to_string(platform::GetR(color)), std::to_string(platform::GetG(color)),
          std::to_string(platform::GetB(color))};
}

std::string ColorHexText(platform::ColorRef color) {
  char text[16];
  std::snprintf(text, sizeof text, "%.6x", unsigned(color));
  return text;
}

std::optional<platform::ColorRef> ParseColorHex(std::string_view text) {
  if (text.empty() || text.size() > 6) return std::nullopt;
  platform::ColorRef value = 0;
  for (char c : text) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + platform::ColorRef(digit);
  }
  return value;
}

int TakeChannelField(std::string& text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    if (value > 255) break;  // the rest cannot bring it back down
  }
  if (value > 255) {
    text = "255";
    value = 255;
  }
  return value;
}

platform::ColorRef ColorFromChannelFields(std::array<std::string, 3>& texts) {
  const int r = TakeChannelField(texts[0]);
  const int g = TakeChannelField(texts[1]);
  const int b = TakeChannelField(texts[2]);
  return platform::MakeColorRef(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b));
}

platform::ColorRef StepChannel(platform::ColorRef color, ColorChannel channel, bool up) {
  const int value = ChannelOf(color, channel);
  const int next = up ? (value >= 254 ? 255 : value + 1) : (value <= 1 ? 0 : value - 1);
  return WithChannel(color, channel, next);
}

}  // namespace pages
