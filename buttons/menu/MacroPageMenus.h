#pragma once
// The macro page's two popup menus as tables: the editing menu (insert,
// copy, cut, paste) and the mouse-click menu (left, right, middle button).
// Texts are "BUTTONPAGE" entries of the language file; the page tells the
// choices apart by their command identifiers.

#include <array>

#include "buttons/menu/BmpMenuContent.h"

namespace buttons {

inline constexpr int kInsertActionCommand = 40001;
inline constexpr int kCopyActionCommand = 40002;
inline constexpr int kCutActionCommand = 40003;
inline constexpr int kPasteActionCommand = 40004;
inline constexpr int kLeftClickCommand = 40015;
inline constexpr int kRightClickCommand = 40016;
inline constexpr int kMiddleClickCommand = 40017;

inline constexpr std::array<KeyedMenuItem, 4> kMacroEditMenuItems{{
    {"INSERTNEWACT", kInsertActionCommand},
    {"COPYACT", kCopyActionCommand},
    {"CUTACT", kCutActionCommand},
    {"PASTEACT", kPasteActionCommand},
}};
inline constexpr MenuPictures kMacroEditMenuPictures{"1menu_normal.png", "12menu_normal.png",
                                                     "13menu_normal.png", "14menu_normal.png"};

inline constexpr std::array<KeyedMenuItem, 3> kMouseClickMenuItems{{
    {"CLICK", kLeftClickCommand},
    {"MENU", kRightClickCommand},
    {"MIDDLE", kMiddleClickCommand},
}};
inline constexpr MenuPictures kMouseClickMenuPictures{"4menu_normal.png", "1menu_over.png", "1menu_down.png",
                                                      "1menu_normal.png"};

BmpMenuContent MacroEditBmpMenu(const TextLookup& text);
BmpMenuContent MouseClickBmpMenu(const TextLookup& text);

// The mouse button code (1 left, 2 right, 4 middle) of a mouse-click menu
// command; 0 for any other identifier.
int MouseClickButtonOfCommand(int command);

}  // namespace buttons
