#pragma once
// Character-set names (as written in an XML declaration or an HTML meta tag)
// to Windows code pages: the IANA names and their common aliases.

#include <string_view>

namespace skin {

// The code page used when no encoding is known: windows-1252.
inline constexpr int kDefaultAnsiCodePage = 1252;
// Special value for names starting with "UTF-32" (compared exactly).
inline constexpr int kUtf32CodePage = 65005;

// Code page of a character-set name, folded to lower case (A to Z only);
// 0 when the name is not in the table.
int LookupCharsetCodePage(std::string_view name);

// As above, but a name not in the table gives kDefaultAnsiCodePage.
int CodePageOfCharset(std::string_view name);

}  // namespace skin
