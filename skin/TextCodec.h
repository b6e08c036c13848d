#pragma once
// UTF-8, UTF-16 and code-page conversions used by the XML reader. Every text
// the skin folder hands out is UTF-8; these helpers get it there.

#include <cstdint>
#include <string>
#include <string_view>

namespace skin {

// The settings library's conversions under the names the readers use.
// Appends code point cp as UTF-8 (cp must be a scalar value: no surrogates,
// at most 0x10FFFF).
void AppendUtf8(std::string& out, char32_t cp);

// UTF-16 units (already in host order) to UTF-8; an unpaired surrogate
// becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view units);

// Copies bytes that claim to be UTF-8, replacing each invalid or truncated
// sequence (and encoded surrogates or overlong forms) with U+FFFD.
std::string SanitizeUtf8(std::string_view bytes);

// Number of UTF-16 units the UTF-8 text takes (4-byte sequences count two).
std::size_t Utf16Length(std::string_view utf8);

// Converts bytes in a Windows code page to UTF-8 through iconv. A code page
// iconv doesn't know falls back to windows-1252. Bytes that can't be
// converted become U+FFFD.
std::string CodePageToUtf8(std::string_view bytes, int codePage);

// Cuts UTF-8 text to at most maxUnits UTF-16 units without splitting a
// character.
std::string TruncateToUtf16Units(std::string_view utf8, std::size_t maxUnits);

}  // namespace skin
