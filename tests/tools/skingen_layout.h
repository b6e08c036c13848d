#pragma once
// What the program expects of its skin, written down independently of the
// generator's drawing tables: the control rectangles of every window, the
// menus with their pictures and item counts, the slider tracks and thumbs.
// Rectangles are (left, top, right, bottom) in window pixels.

#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/ImageCodec.h"

namespace skingentest {

using platform::Rect;

inline std::string ShippedSkins() { return std::string(BRONTEL_SOURCE_DIR) + "/skins/"; }

inline platform::Bitmap LoadShipped(const std::string& file) {
  return platform::LoadImageFile(ShippedSkins() + file);
}

// A window page and the buttons that cut their looks from its pictures.
struct PageButtons {
  const char* skinFile;
  const char* litKey;  // "Over" or "Down"
  std::vector<Rect> buttons;
};

// Buttons of the main window with a non-empty rectangle, per skin file.
inline const std::vector<PageButtons>& MainWindowButtons() {
  static const std::vector<PageButtons> kPages = {
      {"skin_main.ini", "Over",
       {{333, 9, 404, 34}, {418, 9, 489, 34}, {499, 9, 570, 34}, {366, 612, 541, 645},
        {91, 259, 219, 290}, {706, 259, 834, 290}, {91, 378, 219, 409}, {706, 378, 834, 409},
        {850, 27, 874, 51}, {814, 27, 838, 51}}},
      {"skin_button.ini", "Over",
       {{113, 127, 206, 152}, {208, 127, 301, 152}, {303, 127, 396, 152}, {398, 127, 491, 152},
        {493, 127, 586, 152}, {292, 247, 477, 268}, {292, 284, 477, 305}, {292, 321, 477, 342},
        {292, 358, 477, 379}, {292, 395, 477, 416}, {292, 432, 477, 453}, {306, 504, 434, 535},
        {780, 511, 858, 536}}},
      {"skin_advance.ini", "Down",
       {{324, 164, 429, 228}, {431, 164, 537, 228}, {539, 164, 644, 228}, {646, 167, 753, 228},
        {324, 487, 430, 531}, {432, 487, 541, 531}, {543, 487, 645, 531}, {647, 487, 753, 531},
        {779, 510, 858, 535}}},
      {"skin_color.ini", "Down",
       {{67, 171, 166, 200}, {172, 171, 271, 200}, {329, 211, 452, 231}, {329, 414, 397, 437},
        {779, 510, 858, 535}}},
      {"skin_macro.ini", "Down",
       {{93, 141, 212, 162}, {215, 139, 265, 163}, {267, 139, 317, 163}, {319, 139, 388, 163},
        {438, 139, 488, 163}, {491, 139, 568, 163}, {128, 505, 227, 529}, {244, 505, 344, 529},
        {407, 187, 580, 220}, {407, 225, 580, 246}, {407, 274, 580, 295}, {407, 308, 580, 325},
        {412, 416, 568, 437}, {412, 447, 568, 468}, {412, 476, 568, 497}, {412, 506, 568, 527},
        {426, 382, 545, 402}, {779, 510, 858, 535}}},
  };
  return kPages;
}

// A skinned dialog: every control rectangle, its buttons, its close button.
struct DialogLayout {
  const char* skinFile;
  std::vector<Rect> controls;  // buttons, fields, labels, sliders
  std::vector<Rect> buttons;   // cut from Main and Over
  Rect close;                  // empty when the dialog has none
};

inline const std::vector<DialogLayout>& Dialogs() {
  static const std::vector<DialogLayout> kDialogs = {
      // Key capture, rename and delay dialogs share skin_singlekey.ini.
      {"skin_singlekey.ini",
       {{165, 252, 269, 274}, {272, 252, 376, 274}, {362, 10, 388, 36}, {49, 128, 151, 143},
        {33, 128, 115, 153}, {20, 105, 196, 125}},
       {{165, 252, 269, 274}, {272, 252, 376, 274}, {362, 10, 388, 36}},
       {362, 10, 388, 36}},
      {"skin_gunfire.ini",
       {{167, 250, 268, 275}, {275, 250, 376, 275}, {363, 11, 388, 36}, {23, 100, 73, 113},
        {74, 100, 106, 113}, {32, 138, 54, 151}, {339, 138, 369, 151}, {216, 183, 277, 201},
        {41, 183, 107, 201}, {30, 118, 371, 133}, {111, 181, 194, 205}, {280, 181, 359, 205}},
       {{167, 250, 268, 275}, {275, 250, 376, 275}, {363, 11, 388, 36}},
       {363, 11, 388, 36}},
      {"skin_Xshoot.ini",
       {{165, 252, 269, 274}, {272, 252, 376, 274}, {364, 12, 388, 36}, {38, 83, 130, 98},
        {131, 82, 147, 99}, {38, 133, 146, 148}, {38, 183, 146, 198}, {34, 110, 132, 125},
        {34, 161, 132, 176}, {34, 225, 323, 241}, {34, 244, 323, 259}},
       {{165, 252, 269, 274}, {272, 252, 376, 274}, {364, 12, 388, 36}, {131, 82, 147, 99}},
       {364, 12, 388, 36}},
      {"skin_shift.ini",
       {{167, 250, 268, 275}, {275, 250, 376, 275}, {33, 127, 171, 152}},
       {{167, 250, 268, 275}, {275, 250, 376, 275}, {33, 127, 171, 152}},
       {}},
  };
  return kDialogs;
}

// A popup menu: its pictures (normal, over, down) and its largest item
// count. A sub-menu window is 24 n + 1 high and its items are cut from its
// pictures at the same bands.
struct MenuUse {
  const char* name;
  const char* normal;
  const char* over;
  const char* down;
  int items;
  bool subMenu;
};

inline const std::vector<MenuUse>& Menus() {
  static const std::vector<MenuUse> kMenus = {
      {"assignment", "button_menu1_normal.png", "button_menu1_over.png", "button_menu1_down.png",
       13, false},
      {"assignment sub-menu", "menu_normal.png", "menu_over.png", "menu_down.png", 20, true},
      {"lighting mode", "2menu_normal.png", "1menu_over.png", "1menu_down.png", 6, false},
      {"lighting direction", "3menu_normal.png", "1menu_over.png", "1menu_down.png", 2, false},
      {"XShoot source", "3menu_normal.png", "1menu_over.png", "1menu_down.png", 4, false},
      {"DPI-shift step", "3menu_normal.png", "1menu_over.png", "1menu_down.png", 4, false},
      {"macro editing", "1menu_normal.png", "12menu_normal.png", "13menu_normal.png", 4, false},
      {"mouse click", "4menu_normal.png", "1menu_over.png", "1menu_down.png", 3, false},
  };
  return kMenus;
}

struct SliderUse {
  const char* name;
  const char* thumb;
  Rect track;
};

inline const std::vector<SliderUse>& Sliders() {
  static const std::vector<SliderUse> kSliders = {
      {"DPI", "arrow1.png", {339, 293, 745, 307}},
      {"X DPI", "bar3.png", {339, 290, 745, 297}},
      {"Y DPI", "bar4.png", {339, 303, 745, 310}},
      {"acceleration", "arrow2.png", {358, 412, 731, 430}},
      {"lighting rate", "arrow2.png", {377, 467, 624, 486}},
      {"brightness", "arrow1.png", {325, 320, 606, 334}},
      {"rapid fire", "arrow3.png", {30, 118, 371, 133}},
  };
  return kSliders;
}

// Pixels inside r where the two pictures differ.
inline int DifferingPixels(const platform::Bitmap& a, const platform::Bitmap& b, const Rect& r) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += a.GetPixel(x, y) != b.GetPixel(x, y);
  return n;
}

}  // namespace skingentest
