#pragma once
// Names of keys as the buttons page and the key capture dialog show them:
// fixed names for the keys that type nothing useful, and for every other key
// the character it types on the US layout with no modifier held (letters in
// upper case, digits, the punctuation keys' unshifted characters); keys that
// type nothing (the Windows keys, for instance) have an empty name.

#include <string>

namespace buttons {

// Caption name of a key assignment's key (virtual-key code).
std::string KeyName(unsigned vk);

// The same for the key capture dialog's display, which calls Num Lock "Numl".
std::string CapturedKeyName(unsigned vk);

// The character `vk` types with no modifier held, letters in upper case, as
// a one-character text; empty for keys that type no printable character.
std::string KeyCharacterText(unsigned vk);

}  // namespace buttons
