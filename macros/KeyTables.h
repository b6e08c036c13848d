#pragma once
// Keys are stored as HID usage IDs (keyboard page 0x07) but reported and
// named by Windows virtual-key codes; these tables connect the two and name
// the keys of macro entries.

#include <cstdint>
#include <string>

// Usage of the first row whose virtual-key code is vk; 0 when there is none.
uint8_t UsageOfVirtualKey(unsigned vk);

// Virtual-key code of the first row whose usage is the given one; 0 when
// there is none.
uint8_t VirtualKeyOfUsage(unsigned usage);

// Name of a key in a macro entry. Codes 1, 2 and 4 (left, right and middle
// mouse button) are named by the language file's "BUTTONPAGE" texts
// "CLICK", "MENU" and "MIDDLE"; every code without a name gives "".
std::string MacroKeyName(unsigned vk, const std::string& languageFile);
