#pragma once
// What the macro list shows for each entry: its text and its picture number.
// The language texts come in from the caller, which looks them up once.

#include "macros/model/MacroEntry.h"

#include <string>

namespace macros {

// Picture numbers carried as list item values.
inline constexpr int kPicturePress = 149;
inline constexpr int kPictureRelease = 148;
inline constexpr int kPictureNone = 0;  // delays, library names
inline constexpr int kPictureMovement = 160;

// Language texts of section "BUTTONPAGE" used in the list.
struct MacroTexts {
  std::string ms;         // "MS"
  std::string click;      // "CLICK", left button
  std::string menu;       // "MENU", right button
  std::string middle;     // "MIDDLE"
  std::string moveUp;     // "MOVEUP"
  std::string moveDown;   // "MOVEDOWN"
  std::string moveLeft;   // "MOVELEFT"
  std::string moveRight;  // "MOVERIGHT"
};

// Looks the texts up in a language file.
MacroTexts LoadMacroTexts(const std::string& languageFile);

struct MacroListItem {
  std::string text;
  int picture = kPictureNone;
  bool operator==(const MacroListItem&) const = default;
};

// "%d %s" with the milliseconds and the unit text.
std::string DelayText(int ms, const MacroTexts& texts);
// The direction's text followed by " : %d" with the size.
std::string MovementText(const Movement& movement, const MacroTexts& texts);
// Name of a virtual key in an entry: the key-name table, with the mouse
// buttons 1, 2 and 4 named by the language texts.
std::string KeyNameOf(unsigned vk, const MacroTexts& texts);
// Name of a mouse-button code; codes other than 1, 2 and 4 have none.
std::string ButtonNameOf(unsigned code, const MacroTexts& texts);

// Picture number of an entry: 149 press, 148 release (keys and buttons),
// 160 movements, 0 otherwise.
int PictureOf(const MacroEntry& entry);

// The list item of a shown entry (MacroEntry::IsShown). A key is named from
// its usage turned back into a virtual key.
MacroListItem ItemOf(const MacroEntry& entry, const MacroTexts& texts);

// "%d": the figures painted under the macro list.
std::string FigureText(int value);

}  // namespace macros
