#pragma once
// UTF-8 text of the INI files to and from the fixed UTF-16 text fields of the
// stored records (profile Name and Exe, an assignment's macro name).

#include <cstddef>
#include <string>
#include <string_view>

namespace settings {

// Appends code point cp as UTF-8 (cp must be a scalar value: no surrogates,
// at most 0x10FFFF).
void AppendUtf8(std::string& out, char32_t cp);

// Invalid UTF-8 bytes become U+FFFD, one each.
std::u16string Utf8ToUtf16(std::string_view text);

// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// Copies at most `units - 1` UTF-16 units of `text` into the zero-filled
// field `out` of `units` units, so it is always zero-terminated; a surrogate
// pair that would be cut in half is left out whole.
void CopyToUtf16Field(std::u16string_view text, char16_t* out, std::size_t units);

// The text of a zero-terminated field of `units` units (all of it when no
// zero is found).
std::u16string_view Utf16FieldText(const char16_t* field, std::size_t units);

}  // namespace settings
