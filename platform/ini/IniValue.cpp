#include "platform/ini/IniValue.h"

#include <array>
#include <cstring>

namespace platform {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Length of the valid UTF-8 sequence starting at text[i], or 1 when there is
// none (a stray continuation byte, an overlong or cut sequence).
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t n = 1;
  if (lead >= 0xC2 && lead <= 0xDF) n = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) n = 3;
  else if (lead >= 0xF0 && lead <= 0xF4) n = 4;
  if (n == 1 || i + n > text.size()) return 1;
  for (std::size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
  }
  const auto second = static_cast<unsigned char>(text[i + 1]);
  if (lead == 0xE0 && second < 0xA0) return 1;  // overlong
  if (lead == 0xED && second > 0x9F) return 1;  // surrogate
  if (lead == 0xF0 && second < 0x90) return 1;  // overlong
  if (lead == 0xF4 && second > 0x8F) return 1;  // beyond U+10FFFF
  return n;
}

}  // namespace

std::string_view TrimIniBlanks(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::int32_t ParseIniInt(std::string_view text) {
  text = TrimIniBlanks(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  std::uint32_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
  }
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

std::string_view CutIniCharacters(std::string_view text, std::size_t maxChars) {
  std::size_t i = 0;
  for (std::size_t chars = 0; i < text.size() && chars < maxChars; ++chars) {
    i += SequenceLength(text, i);
  }
  return text.substr(0, i);
}

std::string EncodeIniBlock(const void* data, std::size_t size) {
  // Both digits of every byte value, so each byte is one two-byte copy.
  static constexpr auto kPairs = [] {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::array<char, 512> pairs{};
    for (std::size_t b = 0; b < 256; ++b) {
      pairs[2 * b] = kDigits[b >> 4];
      pairs[2 * b + 1] = kDigits[b & 0xF];
    }
    return pairs;
  }();
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::string text(2 * (size + 1), '0');
  char* out = text.data();
  unsigned sum = 0;
  for (std::size_t i = 0; i <= size; ++i) {
    const unsigned char b = i < size ? bytes[i] : static_cast<unsigned char>(sum & 0xFF);
    sum += b;
    std::memcpy(out, &kPairs[2 * b], 2);
    out += 2;
  }
  return text;
}

bool DecodeIniBlock(std::string_view text, void* out, std::size_t size) {
  if (text.size() != 2 * (size + 1)) return false;
  auto* bytes = static_cast<unsigned char*>(out);
  unsigned sum = 0;
  for (std::size_t i = 0; i <= size; ++i) {
    const int high = HexDigit(text[2 * i]);
    const int low = HexDigit(text[2 * i + 1]);
    if (high < 0 || low < 0) return false;
    const auto b = static_cast<unsigned char>(high * 16 + low);
    if (i == size) return (sum & 0xFF) == b;
    bytes[i] = b;
    sum += b;
  }
  return false;  // not reached: the loop returns at i == size
}

}  // namespace platform
