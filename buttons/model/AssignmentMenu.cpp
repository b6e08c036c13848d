#include "buttons/model/AssignmentMenu.h"

#include "buttons/model/FunctionCodes.h"
#include "settings/MouseSettings.h"

#include <span>

namespace buttons {

namespace {

struct Entry {
  std::string_view key;
  int id;
};

constexpr Entry kAdvanced[] = {{"DPIUP", 12},     {"DPIDOWN", 13},     {"DPISWITCH", 14}, {"DPISHIFT", 15},
                               {"PROFILEUP", 23}, {"PROFILEDOWN", 24}, {"XSHOOT", 9},     {"ASSIGNKEY", 5}};
constexpr Entry kBasic[] = {{"CUT", 64},  {"COPY", 65}, {"PASTE", 66}, {"UNDO", 67}, {"SELECTALL", 68},
                            {"FIND", 69}, {"NEW", 70},  {"PRINT", 71}, {"SAVE", 72}};
constexpr Entry kAdditional[] = {{"SWAP_WINDOWS", 80}, {"CLOSE_WINDOWS", 81}, {"OPEN_EXPLORER", 83},
                                 {"RUN", 84},          {"SHOW_DESKTOP", 85},  {"LOCK_PC", 82}};
constexpr Entry kMedia[] = {{"PLAYPAUSE", 32}, {"STOP", 33},       {"PREVIOUS", 34}, {"NEXT", 35},
                            {"VOLUMEUP", 37},  {"VOLUMEDOWN", 38}, {"MUTE", 39}};

// The sub-items of a top-level item whose list depends on the moment.
enum class Dynamic { kNone, kMacros, kShift };

struct TopItem {
  Entry entry;
  std::span<const Entry> fixedSubItems;
  Dynamic dynamic;
};

// clang-format off
constexpr TopItem kTopItems[] = {
    {{"CLICK", 1}, {}, Dynamic::kNone},
    {{"MENU", 2}, {}, Dynamic::kNone},
    {{"MIDDLE", 3}, {}, Dynamic::kNone},
    {{"DBCLICK", 4}, {}, Dynamic::kNone},
    {{"BUTTON4", 10}, {}, Dynamic::kNone},
    {{"BUTTON5", 11}, {}, Dynamic::kNone},
    {{"MACROCOMMAND", kMacroCategory}, {}, Dynamic::kMacros},
    {{"ADVANCEDCOMMAND", kAdvancedCategory}, kAdvanced, Dynamic::kNone},
    {{"BASICCOMMAND", kBasicCategory}, kBasic, Dynamic::kNone},
    {{"ADDITIONALCOMMAND", kAdditionalCategory}, kAdditional, Dynamic::kNone},
    {{"MEDIACOMMAND", kMediaCategory}, kMedia, Dynamic::kNone},
    {{"SHIFT", kShiftCategory}, {}, Dynamic::kShift},
    {{"OFFBUTTON", kFunctionOff}, {}, Dynamic::kNone},
};
// clang-format on

constexpr int kMenuWidth = 157;
constexpr int kMenuHeight = 264;

AssignmentMenuSubItem LabelledSubItem(std::string_view key, int id, const TextLookup& text) {
  return {std::string(key), text(kButtonPageSection, key), id};
}

}  // namespace

std::vector<AssignmentMenuSubItem> ShiftSubItems(int currentProfile, const TextLookup& text) {
  std::vector<AssignmentMenuSubItem> items;
  for (int n = 1; n <= settings::MouseSettings::kProfiles; ++n) {
    if (n - 1 == currentProfile) continue;
    items.push_back(LabelledSubItem("SHIFT" + std::to_string(n), kFunctionShiftBase + n, text));
  }
  return items;
}

std::vector<AssignmentMenuSubItem> MacroSubItems(const std::vector<std::string>& macroNames) {
  if (macroNames.empty()) return {{"", std::string(kMacroManageText), kFunctionMacro}};
  std::vector<AssignmentMenuSubItem> items;
  for (const std::string& name : macroNames) items.push_back({"", name, kFunctionMacro});
  return items;
}

std::vector<AssignmentMenuItem> AssignmentMenuContent(int currentProfile,
                                                      const std::vector<std::string>& macroNames,
                                                      const TextLookup& text) {
  std::vector<AssignmentMenuItem> menu;
  for (const TopItem& top : kTopItems) {
    AssignmentMenuItem item{
        std::string(top.entry.key), text(kButtonPageSection, top.entry.key), top.entry.id, {}};
    switch (top.dynamic) {
      case Dynamic::kMacros: item.subItems = MacroSubItems(macroNames); break;
      case Dynamic::kShift: item.subItems = ShiftSubItems(currentProfile, text); break;
      case Dynamic::kNone:
        for (const Entry& sub : top.fixedSubItems) {
          item.subItems.push_back(LabelledSubItem(sub.key, sub.id, text));
        }
        break;
    }
    menu.push_back(std::move(item));
  }
  return menu;
}

platform::Point AssignmentMenuPosition(const platform::Rect& buttonOnScreen, int screenWidth,
                                       int screenHeight) {
  platform::Point at{buttonOnScreen.left + 1, buttonOnScreen.bottom};
  if (at.x + kMenuWidth > screenWidth) at.x -= kMenuWidth;
  if (at.y + kMenuHeight > screenHeight) at.y -= kMenuHeight;
  return at;
}

}  // namespace buttons
