#include "macros/model/MacroListText.h"

#include "macros/KeyTables.h"
#include "skin/LanguageStrings.h"

namespace macros {

namespace {
constexpr char kSection[] = "BUTTONPAGE";

const std::string& DirectionText(MoveDirection direction, const MacroTexts& texts) {
  static const std::string none;
  switch (direction) {
    case MoveDirection::kUp: return texts.moveUp;
    case MoveDirection::kDown: return texts.moveDown;
    case MoveDirection::kLeft: return texts.moveLeft;
    case MoveDirection::kRight: return texts.moveRight;
    case MoveDirection::kNone: break;
  }
  return none;
}
}  // namespace

MacroTexts LoadMacroTexts(const std::string& languageFile) {
  const auto text = [&](const char* key) { return LookupText(languageFile, kSection, key); };
  return MacroTexts{text("MS"),     text("CLICK"),    text("MENU"),     text("MIDDLE"),
                    text("MOVEUP"), text("MOVEDOWN"), text("MOVELEFT"), text("MOVERIGHT")};
}

std::string DelayText(int ms, const MacroTexts& texts) { return std::to_string(ms) + " " + texts.ms; }

std::string MovementText(const Movement& movement, const MacroTexts& texts) {
  return DirectionText(movement.direction, texts) + " : " + std::to_string(movement.size);
}

std::string ButtonNameOf(unsigned code, const MacroTexts& texts) {
  switch (code) {
    case kLeftButton: return texts.click;
    case kRightButton: return texts.menu;
    case kMiddleButton: return texts.middle;
    default: return {};
  }
}

std::string KeyNameOf(unsigned vk, const MacroTexts& texts) {
  if (vk == kLeftButton || vk == kRightButton || vk == kMiddleButton) return ButtonNameOf(vk, texts);
  // The language file is only consulted for codes 1, 2 and 4, handled above.
  return MacroKeyName(vk, std::string());
}

int PictureOf(const MacroEntry& entry) {
  if (entry.Is(EntryKind::kKey) || entry.Is(EntryKind::kMouseButton))
    return entry.pressed() ? kPicturePress : kPictureRelease;
  if (entry.Is(EntryKind::kMovement)) return kPictureMovement;
  return kPictureNone;
}

MacroListItem ItemOf(const MacroEntry& entry, const MacroTexts& texts) {
  std::string text;
  switch (static_cast<EntryKind>(entry.kind())) {
    case EntryKind::kDelay: text = DelayText(static_cast<int>(entry.delayMs()), texts); break;
    case EntryKind::kKey: text = KeyNameOf(VirtualKeyOfUsage(entry.keyUsage()), texts); break;
    case EntryKind::kMouseButton: text = ButtonNameOf(entry.buttonCode(), texts); break;
    case EntryKind::kMovement: text = MovementText(MovementOf(entry), texts); break;
  }
  return {std::move(text), PictureOf(entry)};
}

std::string FigureText(int value) { return std::to_string(value); }

}  // namespace macros
