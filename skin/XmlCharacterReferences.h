#pragma once
// Character references in XML text: "&#65;", "&#x42;" and the named
// references of HTML 4 plus "apos".

#include <string>
#include <string_view>

namespace skin {

// Code point of a named reference (case-sensitive: "Eacute" and "eacute"
// differ), or 0 when the name is unknown.
char32_t NamedReferenceCodePoint(std::string_view name);

// Replaces every reference in UTF-8 text with its character. A reference is
// left in the text unchanged when no ';' follows within the 9 characters
// after '&', a non-ASCII character comes before the ';', the name is
// unknown, or the number is 0, a surrogate or above 0x10FFFF.
std::string DecodeCharacterReferences(std::string_view text);

}  // namespace skin
