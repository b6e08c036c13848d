#pragma once
// UTF-8 decoding for text drawing.

#include <string>
#include <string_view>

namespace platform {

// Code points of utf8. Each ill-formed sequence (bad lead byte, missing or
// wrong continuation, overlong form, surrogate, value above U+10FFFF) gives
// one U+FFFD for its maximal ill-formed part, so no input is lost silently
// and decoding never fails.
std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace platform
