#pragma once
// Conversions between INI value text and what the callers store: blank
// trimming, the leading decimal integer, the length cut of returned strings,
// and checksummed blocks (two hex digits per byte, then the byte sum mod 256).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Longest value text the string read returns, in characters.
inline constexpr std::size_t kIniMaxValueChars = 2047;

// `text` without leading and trailing blanks (space, tab, CR, VT, FF).
std::string_view TrimIniBlanks(std::string_view text);

// The decimal integer at the start of `text`: leading blanks skipped, one
// optional sign, then digits. No digits gives 0; digits past the range of
// 32 bits wrap around modulo 2^32.
std::int32_t ParseIniInt(std::string_view text);

// At most `maxChars` UTF-8 characters of `text`, never splitting one; a byte
// that does not start a valid sequence counts as one character.
std::string_view CutIniCharacters(std::string_view text, std::size_t maxChars);

// Upper-case hex of each byte followed by the checksum byte.
std::string EncodeIniBlock(const void* data, std::size_t size);

// Fills `size` bytes from a block value. False unless the text is exactly
// 2 * (size + 1) hex digits (either case) and the checksum matches; on false
// `out` may have been partly written.
bool DecodeIniBlock(std::string_view text, void* out, std::size_t size);

}  // namespace platform
