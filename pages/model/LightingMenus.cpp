#include "pages/model/LightingMenus.h"

namespace pages {
namespace {

void AddDirection(PopupMenuContent& menu, const LightingTexts& texts, int direction) {
  menu.items.push_back({*texts.Direction(direction), kFirstLedDirectionCommand + unsigned(direction - 1)});
}

std::optional<int> Offset(unsigned command, unsigned first, int count) {
  if (command < first || command >= first + unsigned(count)) return std::nullopt;
  return int(command - first) + 1;
}

}  // namespace

PopupMenuContent LedModeMenu(const LightingTexts& texts) {
  PopupMenuContent menu;
  menu.background = "2menu_normal.png";
  for (int mode = 1; mode <= int(texts.modes.size()); ++mode)
    menu.items.push_back({*texts.Mode(mode), kFirstLedModeCommand + unsigned(mode - 1)});
  return menu;
}

PopupMenuContent LedDirectionMenu(std::string_view modeCaption, const LightingTexts& texts) {
  PopupMenuContent menu;
  menu.background = "3menu_normal.png";
  int first = 0;
  if (modeCaption == *texts.Mode(2)) first = 1;
  else if (modeCaption == *texts.Mode(5)) first = 3;
  if (first != 0) {
    AddDirection(menu, texts, first);
    AddDirection(menu, texts, first + 1);
  }
  return menu;
}

platform::Point MenuOriginBelow(const platform::Rect& buttonOnScreen) {
  return {buttonOnScreen.left - 1, buttonOnScreen.bottom};
}

std::optional<int> LedModeOfCommand(unsigned command) { return Offset(command, kFirstLedModeCommand, 6); }

std::optional<int> LedDirectionOfCommand(unsigned command) {
  return Offset(command, kFirstLedDirectionCommand, 4);
}

}  // namespace pages
